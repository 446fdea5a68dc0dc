// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The window's languages: with the English translation loaded no text the window shows holds a
// Chinese character, every marked text has its translation, and the texts the game gives in
// Chinese are translated where they are shown; under Chinese no translation is loaded.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QXmlStreamReader>
#include <set>

#include "app/about_dlg.h"
#include "app/command_table.h"
#include "app/help_window.h"
#include "app/language.h"
#include "app/recent_files.h"
#include "commands/command_ids.h"
#include "tests/app_test_util.h"
#include "ui/engine_settings_dlg.h"
#include "ui/game_info_dlg.h"
#include "ui/message_texts.h"

namespace {

// Goes through the text by UTF-16 unit and stops at the first hit, so an empty text gives false.
// Characters beyond the basic plane arrive as surrogates (0xd800 to 0xdfff), which lie in none of
// the ranges and do not count. Curly quotes such as “ (0x201c) do not count either, so English
// texts may use them.
bool HasHan(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // CJK ideographs, and the CJK and full-width punctuation that goes with them (，：（）).
        if ((u >= 0x3400 && u <= 0x9fff) || (u >= 0x3000 && u <= 0x303f) ||
            (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    return false;
}

// Every text of the widget and its children a user can see: titles, labels, buttons, list
// entries, the texts of their actions.
QStringList ChineseTexts(const QWidget& top) {
    // The offending texts themselves are collected, not just a flag, so a comparison with an empty
    // list prints them when it fails.
    QStringList found;
    const auto add = [&found](const QString& text) {
        if (HasHan(text)) found << text;
    };
    // findChildren returns descendants at any depth but not the widget it is called on, so the top
    // widget goes in by hand.
    QList<const QWidget*> widgets{&top};
    for (const QWidget* w : top.findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        add(w->windowTitle());
        add(w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w)) add(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) add(button->text());
        if (const auto* line = qobject_cast<const QLineEdit*>(w)) add(line->placeholderText());
        // The entries come from the box itself, so those not currently selected are checked
        // without opening the list.
        if (const auto* box = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) add(box->itemText(i));
        // An action without a tooltip of its own reports its text there, so one Chinese text can
        // be listed twice.
        for (const QAction* a : w->actions()) {
            add(a->text());
            add(a->toolTip());
            add(a->statusTip());
        }
    }
    return found;
}

// Runs each test on a 9 x 9 window built in English. The translator goes in before the frame is
// made, so that texts taken during construction are already translated; TearDown undoes this in
// the opposite order. Texts compared here are therefore the English ones unless a test changes the
// language.
class EnglishTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body but still call TearDown, which
        // copes with a frame that was not made.
        ASSERT_TRUE(LoadEnglish(english, TranslationsFolder(WEYRA_TRANSLATIONS_FOLDER)));
        QCoreApplication::installTranslator(&english);
        frame = MakeFrame(9);
    }
    void TearDown() override {
        frame.reset();
        QCoreApplication::removeTranslator(&english);
        // The run's language outlives the fixture and HelpInTheRunsLanguage sets it to English, so
        // it is put back for the tests that follow in the same process.
        SetRunLanguage(Language::kChinese);
    }
    void Trigger(int id) { frame->Action(id)->trigger(); }
    // Gives two entries for each box shown so far, caption then text, so a search through the
    // result covers the titles as well.
    QStringList BoxTexts() const {
        QStringList texts;
        for (const ShownBox& box : dialogs.boxes)
            texts << QString::fromStdString(box.caption) << QString::fromStdString(box.text);
        return texts;
    }

    QTranslator english;
    DialogAnswers dialogs;
    std::unique_ptr<CMainFrame> frame;
};

// Takes the list of texts from the .ts source but asks the installed translator for each, so a
// translation that is in the source and not in the loaded file shows up too: translate() then
// returns the Chinese source text.
TEST_F(EnglishTest, EveryMarkedTextHasItsTranslation) {
    QFile ts(QStringLiteral(WEYRA_SOURCE_DIR "/translations/weyra_en.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context, source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // A context's name precedes its messages and a message's source precedes its translation,
        // so both variables hold the right values when a translation element is reached.
        // readElementText() moves on to the closing tag, which has the same name, so the tests
        // below still compare correctly.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() != QLatin1String("translation")) continue;
        ++messages;
        // The attributes are available only while the reader stands on the start element, so they
        // are read before anything moves it on.
        const bool unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
        const QString shown = QCoreApplication::translate(context.toUtf8(), source.toUtf8());
        EXPECT_FALSE(unfinished || HasHan(shown) || shown.isEmpty())
            << context.toStdString() << ": " << shown.toStdString();
    }
    // atEnd() is also true after a parse error, so a damaged file would end the loop early and
    // leave its remaining messages unchecked.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Without this a file holding no translation element would pass.
    EXPECT_GT(messages, 0);
}

TEST_F(EnglishTest, WindowMenusToolbarAndStatusBar) {
    // Goes through the command table directly, so commands that appear in no menu or toolbar are
    // covered as well.
    for (const Command& c : Commands())
        for (const char* text : {c.text, c.prompt, c.tooltip})
            EXPECT_FALSE(HasHan(QCoreApplication::translate("Command", text))) << text;
    EXPECT_EQ(ChineseTexts(*frame), QStringList());
    for (const QAction* top : frame->menuBar()->actions()) {
        EXPECT_FALSE(HasHan(top->text())) << top->text().toStdString();
        // Each entry of the menu bar has to own a menu, since its items are read through it.
        for (const QAction* item : top->menu()->actions()) EXPECT_FALSE(HasHan(item->text()));
    }
    EXPECT_EQ(frame->MessagePane().text(), QStringLiteral("Ready"));

    // The panes and the board's status line in every state they show: white and then a flower
    // to move, manual captures and stars, the board's own notation and GTP's.
    ClickPoint(*frame, 2, 2);
    // Black has just played at (2, 2), so the pane names the other side; the dud bomb below then
    // makes the next stone a flower.
    EXPECT_EQ(frame->SidePane().text(), QStringLiteral("White"));
    Trigger(kDudBomb);
    EXPECT_EQ(frame->SidePane().text(), QStringLiteral("Flower"));
    Trigger(kToggleCaptureMode);
    Trigger(kToggleManualStars);
    for (int labels : {kCoordinatesOwn, kCoordinatesGtp}) {
        Trigger(labels);
        EXPECT_FALSE(HasHan(frame->View().MoveText())) << frame->View().MoveText().toStdString();
        EXPECT_EQ(ChineseTexts(*frame), QStringList());
    }
    // The loop ended with kCoordinatesGtp, so this text is in GTP's notation; swapping the loop's
    // values would break the check.
    EXPECT_TRUE(frame->View().MoveText().startsWith(QStringLiteral("F2.")))
        << frame->View().MoveText().toStdString();
}

TEST_F(EnglishTest, RefusalsAndMessages) {
    // A refusal in a box and in the status bar, the engine that cannot start, a missing file,
    // an SGF text that is none, the question to save.
    ClickPoint(*frame, 4, 4);
    // The first click places a stone and shows no box; the second, on the same point, is refused.
    // Exactly one box is therefore expected, and the assertion on the count guards the index that
    // follows.
    ClickPoint(*frame, 4, 4);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Forbidden! A stone is already there!");
    frame->View().SetRefusalFeedback(CPlayView::RefusalFeedback::kStatusBar);
    ClickPoint(*frame, 4, 4);
    EXPECT_FALSE(HasHan(frame->statusBar()->currentMessage()));
    // An empty message holds no Chinese character, so the check above alone would pass if nothing
    // were shown.
    EXPECT_FALSE(frame->statusBar()->currentMessage().isEmpty());
    Trigger(kTogglePlayMode);
    // The engine's failure arrives through the event loop, so the test waits for it before going
    // on to the other messages.
    WaitForEngine(*frame);
    EXPECT_FALSE(frame->OpenFromCommandLine(QStringLiteral("/nonexistent/game.wyr")));
    // The answer must be queued before New is triggered, because the question about the modified
    // game is asked inside that call.
    dialogs.answers.push_back(QMessageBox::Cancel);
    Trigger(kFileNew);
    // At least the refusal, the engine's failure, the missing file and the question to save. The
    // count ensures that the search below has these texts to look through.
    ASSERT_GE(dialogs.boxes.size(), 4u);
    EXPECT_EQ(BoxTexts().filter(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}]"))),
              QStringList());
}

// Uses no fixture, because the second half needs the translator gone: it installs and removes its
// own around the first loop.
TEST(TranslatedMessage, FixedTextsTemplatesAndOthers) {
    QTranslator english;
    ASSERT_TRUE(LoadEnglish(english, TranslationsFolder(WEYRA_TRANSLATIONS_FOLDER)));
    QCoreApplication::installTranslator(&english);
    // Each pair is the game's text and its English form. In the move 7 case the English puts “zz”
    // before the 7, and the path holds "%2": filling in the values one after another would replace
    // that part of the path with a later value.
    const std::pair<const char*, const char*> cases[] = {
        {"禁手!打劫!", "Forbidden! Ko!"},
        {"花子禁手!彼方虎口!", "Forbidden flower! The opponent's tiger's mouth!"},
        {"SGF文件 /tmp/a b.sgf 含有 3 局棋，只导入了第一局。",
         "The SGF file /tmp/a b.sgf holds 3 games; only the first was imported."},
        // Values change places, a value holding a placeholder stays as it is.
        {"SGF文件 /tmp/%2.sgf 第 7 手的落子位置“zz”无法识别。",
         "The SGF file /tmp/%2.sgf: the point “zz” of move 7 is not understood."},
        // A value that is itself a text of the program.
        {"SGF文件 剪贴板中的文字 不完整，棋谱没有结束。",
         "The SGF file the clipboard's text is incomplete: the record does not end."},
        {"引擎“gnugo”在规定时间（1.5 秒）内没有应答。",
         "The engine “gnugo” did not answer within its time (1.5 s)."},
        // Not a text of the program: as it is.
        {"SGF文件 x 什么", "SGF文件 x 什么"},
        {"", ""},
    };
    for (const auto& [given, shown] : cases)
        EXPECT_EQ(TranslatedMessage(given), QString::fromUtf8(shown)) << given;
    // The same table is used again, now with the left column as the expected result.
    QCoreApplication::removeTranslator(&english);
    // Without the translation every text is as the game gave it.
    for (const auto& [given, shown] : cases)
        EXPECT_EQ(TranslatedMessage(given), QString::fromUtf8(given)) << given;
}

TEST_F(EnglishTest, Dialogs) {
    // The dialogs up to the count panel are only constructed, not run; their texts are set by
    // then.
    CEngineSettingsDlg engine(EngineChoice{}, true);
    EXPECT_EQ(ChineseTexts(engine), QStringList());
    CGameInfoDlg info(GameInfo{}, Komi::Default());
    EXPECT_EQ(ChineseTexts(info), QStringList());
    CAboutDlg about;
    EXPECT_EQ(ChineseTexts(about), QStringList());

    ClickPoint(*frame, 2, 2);
    Trigger(kCount);
    ASSERT_TRUE(frame->CountPanel().isVisible());
    EXPECT_EQ(ChineseTexts(frame->CountPanel()), QStringList());
    EXPECT_FALSE(HasHan(frame->CountPanel().Text()));
    // Closes the panel so that it is out of the way when the new game dialog runs.
    frame->CountPanel().reject();

    // The new game dialog, as the user sees it.
    SetNewGameHook(nullptr);
    // Stays in place if no dialog appears, which makes the final comparison with an empty list
    // fail.
    QStringList newGame{QStringLiteral("not shown")};
    // AskNewGame blocks in the dialog's own event loop, so the inspection is queued beforehand and
    // runs once that loop turns. The reject() is needed for the call to return.
    QTimer::singleShot(0, [&newGame] {
        if (QWidget* shown = QApplication::activeModalWidget()) {
            newGame = ChineseTexts(*shown);
            qobject_cast<QDialog*>(shown)->reject();
        }
    });
    // A rejected dialog yields no choice.
    EXPECT_FALSE(AskNewGame(frame.get(), NewGameChoice{}));
    EXPECT_EQ(newGame, QStringList());
}

TEST_F(EnglishTest, HelpInTheRunsLanguage) {
    frame->SetHelpFolder(WEYRA_HELP_FOLDER);
    // The help document follows the run's language rather than the installed translator, so SetUp
    // alone is not enough.
    SetRunLanguage(Language::kEnglish);
    frame->Action(kHelpDocument)->trigger();
    ASSERT_NE(frame->HelpWindow(), nullptr);
    EXPECT_EQ(ChineseTexts(*frame->HelpWindow()), QStringList());
    const QString text = frame->HelpWindow()->toPlainText();
    for (const char* words : {"dud bomb", "Forbidden! Ko!", "holographic", "bottom layer"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words), Qt::CaseInsensitive)) << words;
    // The same pictures as the Chinese document, drawn by the program.
    const auto pictures = [](const char* document) {
        QFile file(QStringLiteral(WEYRA_SOURCE_DIR "/resources/") + document);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << document;
        static const QRegularExpression image(QStringLiteral("src=\"(artwork:[^\"]+)\""));
        // A set, so the order of the pictures and repeated uses of one do not matter.
        std::set<QString> names;
        for (auto it = image.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
            names.insert(it.next().captured(1));
        return names;
    };
    EXPECT_EQ(pictures("weyra-help.en.html"), pictures("weyra-help.html"));
    // Without the English document the Chinese one is shown.
    QTemporaryDir chineseOnly;
    ASSERT_TRUE(QFile::copy(QStringLiteral(WEYRA_SOURCE_DIR "/resources/weyra-help.html"),
                            chineseOnly.filePath("weyra-help.html")));
    // The run's language is still English here, so the Chinese text below can come only from the
    // fallback.
    frame->SetHelpFolder(chineseOnly.path());
    frame->Action(kHelpDocument)->trigger();
    EXPECT_TRUE(frame->HelpWindow()->toPlainText().contains(QString::fromUtf8("禁手!打劫!")));
}

// An explicit choice wins over the system's locale. With kSystem both zh locales give Chinese, and
// the others, "C" included, give English.
TEST(Language, FollowsTheSystemOrTheChoice) {
    const std::tuple<Language, const char*, Language> cases[] = {
        {Language::kSystem, "zh_CN", Language::kChinese},
        {Language::kSystem, "zh_TW", Language::kChinese},
        {Language::kSystem, "en_US", Language::kEnglish},
        {Language::kSystem, "de_DE", Language::kEnglish},
        {Language::kSystem, "C", Language::kEnglish},
        {Language::kChinese, "en_US", Language::kChinese},
        {Language::kEnglish, "zh_CN", Language::kEnglish},
    };
    for (const auto& [chosen, system, run] : cases)
        EXPECT_EQ(RunLanguage(chosen, QLocale(QString::fromLatin1(system))), run) << system;
}

TEST(Language, ChineseLoadsNoTranslationOfTheProgram) {
    QTranslator own, qt;
    // The returned value is the language really in use, which can differ from the one asked for,
    // as the last case shows. Only the program's own translator has to stay empty; Qt's is a
    // separate one and is removed further down.
    EXPECT_EQ(InstallTranslations(Language::kChinese, TranslationsFolder(WEYRA_TRANSLATIONS_FOLDER),
                                  own, qt),
              Language::kChinese);
    EXPECT_TRUE(own.isEmpty());
    EXPECT_EQ(RunLanguageNow(), Language::kChinese);
    EXPECT_EQ(IdleText(), QString::fromUtf8("就绪"));
    EXPECT_EQ(
        MainFrameTitle(),
        QString::fromUtf8("Korvel三色围棋Weyra3.0  …… Korvel围棋Sarketon打谱及人机对弈软件 ……"));
    EXPECT_EQ(TranslatedMessage("禁手!打劫!"), QString::fromUtf8("禁手!打劫!"));
    QCoreApplication::removeTranslator(&qt);

    // English without its file falls back to Chinese.
    EXPECT_EQ(InstallTranslations(Language::kEnglish, QString(), own, qt), Language::kChinese);
    EXPECT_EQ(IdleText(), QString::fromUtf8("就绪"));
}

TEST(Language, ChoiceKeptForTheNextStart) {
    DialogAnswers dialogs;
    auto frame = MakeFrame(9);
    // Holds only while the settings have no "ui/language" entry, which is why the test removes its
    // last value at the end.
    EXPECT_EQ(ChosenLanguage(), Language::kSystem);
    EXPECT_TRUE(frame->Action(kLanguageSystem)->isChecked());
    frame->Action(kLanguageEnglish)->trigger();
    EXPECT_EQ(ChosenLanguage(), Language::kEnglish);
    EXPECT_EQ(ProgramSettings()->value("ui/language").toString(), QStringLiteral("en"));
    EXPECT_TRUE(frame->Action(kLanguageEnglish)->isChecked());
    // One choice gives one notice, in Chinese because this run has no translation installed.
    ASSERT_EQ(dialogs.Texts(), std::vector<std::string>{"新的语言从下次启动起生效。"});
    EXPECT_EQ(frame->MessagePane().text(), QString::fromUtf8("就绪"));  // this run stays as it was
    frame->Action(kLanguageChinese)->trigger();
    EXPECT_EQ(ChosenLanguage(), Language::kChinese);
    frame->Action(kLanguageSystem)->trigger();
    EXPECT_EQ(ChosenLanguage(), Language::kSystem);
    // Following the system is stored as the absence of the entry, not as a value of its own.
    EXPECT_FALSE(ProgramSettings()->contains("ui/language"));
    // A value no version wrote follows the system.
    ProgramSettings()->setValue("ui/language", "fr");
    EXPECT_EQ(ChosenLanguage(), Language::kSystem);
    ProgramSettings()->remove("ui/language");
}

}  // namespace
