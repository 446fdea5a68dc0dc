// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/command_table.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <map>

#include "app/language.h"
#include "app/main_frame.h"
#include "app/recent_files.h"
#include "commands/command_ids.h"
#include "weyra_version.h"

namespace {

// A named function because three rows share it: one step back, ten steps back and go to start.
// They are therefore enabled and grey together, and ten back stays available when fewer than ten
// moves are left.
bool CanStepBack(const CMainFrame& f) {
    return f.Document().CanStepBack();
}
// The counterpart for one step forward, ten steps forward and go to end; the document alone
// decides, and the engine is kept out by the rows' changesGame flag.
bool CanStepForward(const CMainFrame& f) {
    return f.Document().CanStepForward();
}

}  // namespace

// The table is built on the first call and the same vector is returned afterwards. FindHandler
// keeps pointers to its rows, so it must stay one const object that is never copied, sorted or
// grown after it is built. The lambdas capture nothing, as only such lambdas convert to the plain
// function pointers of CommandHandler; whatever a row needs must come from the frame it is given.
const std::vector<CommandHandler>& CommandHandlers() {
    // Designated initialisers must follow the order of the struct: id, run, changesGame, enabled,
    // checked. A field left out keeps its default, so a row without changesGame is not held back
    // by the engine's answer, and one without enabled adds no condition. A new row that alters the
    // record, the position or the board size needs changesGame set here, as nothing derives it
    // from the method called.
    static const std::vector<CommandHandler> handlers{
        // 文件(&F)
        {.id = kFileNew, .run = [](CMainFrame& f) { f.OnFileNew(); }, .changesGame = true},
        {.id = kFileOpen, .run = [](CMainFrame& f) { f.OnFileOpen(); }, .changesGame = true},
        {.id = kImportSgf, .run = [](CMainFrame& f) { f.OnImportSgf(); }, .changesGame = true},
        {.id = kFileSave,
         .run = [](CMainFrame& f) { f.OnFileSave(); },
         .enabled = [](const CMainFrame& f) { return f.Document().CanSave(); }},
        {.id = kFileSaveAs, .run = [](CMainFrame& f) { f.OnFileSaveAs(); }},
        {.id = kSaveAsSgf, .run = [](CMainFrame& f) { f.OnSaveAsSgf(); }},
        {.id = kExportPicture, .run = [](CMainFrame& f) { f.OnExportPicture(); }},
        {.id = kGameInfo, .run = [](CMainFrame& f) { f.OnGameInfo(); }, .changesGame = true},
        {.id = kFilePrint, .run = [](CMainFrame& f) { f.OnFilePrint(); }},
        {.id = kFilePrintPreview, .run = [](CMainFrame& f) { f.OnFilePrintPreview(); }},
        {.id = kFilePrintSetup, .run = [](CMainFrame& f) { f.OnFilePrintSetup(); }},
        {.id = kFileRecent,
         .run = [](CMainFrame&) {},  // its submenu opens the files
         .changesGame = true,
         .enabled = [](const CMainFrame&) { return !RecentFiles::List().isEmpty(); }},
        {.id = kAppExit, .run = [](CMainFrame& f) { f.close(); }},

        // 编辑(&E)
        {.id = kEditUndo,
         .run = [](CMainFrame& f) { f.OnEditUndo(); },
         .changesGame = true,
         .enabled = [](const CMainFrame& f) { return f.History().CanUndo(); }},
        {.id = kEditRedo,
         .run = [](CMainFrame& f) { f.OnEditRedo(); },
         .changesGame = true,
         .enabled = [](const CMainFrame& f) { return f.History().CanRedo(); }},
        {.id = kEditCopy, .run = [](CMainFrame& f) { f.OnEditCopy(); }},
        {.id = kEditPaste, .run = [](CMainFrame& f) { f.OnEditPaste(); }, .changesGame = true},

        // 功能(&G)
        {.id = kPass, .run = [](CMainFrame& f) { f.View().OnPass(); }, .changesGame = true},
        {.id = kDudBomb, .run = [](CMainFrame& f) { f.View().OnDudBomb(); }, .changesGame = true},
        {.id = kClearAllStars,
         .run = [](CMainFrame& f) { f.View().OnClearAllStars(); },
         .changesGame = true},
        {.id = kCount,
         .run = [](CMainFrame& f) { f.View().OnCount(); },
         .enabled =
             [](const CMainFrame& f) {
                 // This row does not set changesGame, so it must ask about the engine itself. All
                 // three have to be false: no count already running, no engine at work and no
                 // preparation in steps under way.
                 return !f.View().Counting() && !f.View().EngineBusy() &&
                        !f.View().PreparingInSteps();
             }},

        // 打谱(&D)
        {.id = kStepBack,
         .run = [](CMainFrame& f) { f.View().OnStepBack(); },
         .changesGame = true,
         .enabled = CanStepBack},
        {.id = kStepForward,
         .run = [](CMainFrame& f) { f.View().OnStepForward(); },
         .changesGame = true,
         .enabled = CanStepForward},
        {.id = kStepBackTen,
         .run = [](CMainFrame& f) { f.View().OnStepBackTen(); },
         .changesGame = true,
         .enabled = CanStepBack},
        {.id = kStepForwardTen,
         .run = [](CMainFrame& f) { f.View().OnStepForwardTen(); },
         .changesGame = true,
         .enabled = CanStepForward},
        {.id = kGoToStart,
         .run = [](CMainFrame& f) { f.View().OnGoToStart(); },
         .changesGame = true,
         .enabled = CanStepBack},
        {.id = kGoToEnd,
         .run = [](CMainFrame& f) { f.View().OnGoToEnd(); },
         .changesGame = true,
         .enabled = CanStepForward},

        // 设置(&S)
        {.id = kTogglePlayMode,
         .run = [](CMainFrame& f) { f.View().OnTogglePlayMode(); },
         .checked = [](const CMainFrame& f) { return f.View().Engine().ComputerMode(); }},
        {.id = kEngineMove,
         .run = [](CMainFrame& f) { f.View().OnEngineMove(); },
         .changesGame = true,
         .enabled = [](const CMainFrame& f) { return f.View().Engine().CanEngineMove(); }},
        {.id = kHint,
         .run = [](CMainFrame& f) { f.View().OnHint(); },
         .enabled =
             [](const CMainFrame& f) {
                 // The engine side has its own test for a hint; the preparation in steps belongs
                 // to the view and is asked for separately. Either one alone greys the command.
                 return f.View().Engine().CanHint() && !f.View().PreparingInSteps();
             }},
        {.id = kStopThinking,
         .run = [](CMainFrame& f) { f.View().OnStopThinking(); },
         .enabled = [](const CMainFrame& f) { return f.View().Engine().CanStopThinking(); }},
        {.id = kEngineSettings, .run = [](CMainFrame& f) { f.OnEngineSettings(); }},
        {.id = kToggleLayerDisplay,
         .run = [](CMainFrame& f) { f.View().OnToggleLayerDisplay(); },
         .checked = [](const CMainFrame& f) { return f.View().ShowsBottomLayer(); }},
        {.id = kToggleCaptureMode,
         .run = [](CMainFrame& f) { f.View().OnToggleCaptureMode(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().ManualCapture(); }},
        {.id = kToggleManualStars,
         .run = [](CMainFrame& f) { f.View().OnToggleManualStars(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().ManualStars() != 0; }},
        {.id = kBoard19,
         .run = [](CMainFrame& f) { f.View().OnBoard19(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().BoardSize() == 19; }},
        {.id = kBoard13,
         .run = [](CMainFrame& f) { f.View().OnBoard13(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().BoardSize() == 13; }},
        {.id = kBoard9,
         .run = [](CMainFrame& f) { f.View().OnBoard9(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().BoardSize() == 9; }},
        {.id = kRefusalDialog,
         .run =
             [](CMainFrame& f) {
                 // This row and the next write the same single setting with different values, so
                 // choosing one takes the check mark from the other without any code to clear it.
                 f.View().SetRefusalFeedback(CPlayView::RefusalFeedback::kDialog);
             },
         .checked =
             [](const CMainFrame& f) {
                 // Read from the view each time it is asked, with no copy kept in the table, so
                 // the mark also follows a setting changed from elsewhere.
                 return f.View().GetRefusalFeedback() == CPlayView::RefusalFeedback::kDialog;
             }},
        {.id = kRefusalStatusBar,
         .run =
             [](CMainFrame& f) {
                 // Sets the fixed value and does not flip the old one: choosing the entry that is
                 // already marked changes nothing.
                 f.View().SetRefusalFeedback(CPlayView::RefusalFeedback::kStatusBar);
             },
         .checked =
             [](const CMainFrame& f) {
                 // Must name the same value as the run function above, or the mark would land on
                 // the wrong entry of the pair.
                 return f.View().GetRefusalFeedback() == CPlayView::RefusalFeedback::kStatusBar;
             }},
        {.id = kToggleFlowerStyle,
         .run = [](CMainFrame& f) { f.View().OnToggleFlowerStyle(); },
         .checked = [](const CMainFrame& f) { return f.View().flowerStyle == 1; }},
        // The choice kept for the next start; the check mark shows the choice, not the run's.
        {.id = kLanguageChinese,
         .run = [](CMainFrame& f) { f.OnChooseLanguage(Language::kChinese); },
         .checked = [](const CMainFrame&) { return ChosenLanguage() == Language::kChinese; }},
        {.id = kLanguageEnglish,
         .run = [](CMainFrame& f) { f.OnChooseLanguage(Language::kEnglish); },
         .checked = [](const CMainFrame&) { return ChosenLanguage() == Language::kEnglish; }},
        {.id = kLanguageSystem,
         .run = [](CMainFrame& f) { f.OnChooseLanguage(Language::kSystem); },
         .checked = [](const CMainFrame&) { return ChosenLanguage() == Language::kSystem; }},

        // 查看(&V)
        {.id = kShowNoNumbers,
         .run = [](CMainFrame& f) { f.View().OnShowNoNumbers(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kNone; }},
        {.id = kShowLastNumber,
         .run = [](CMainFrame& f) { f.View().OnShowLastNumber(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kLast; }},
        {.id = kShowLastTenNumbers,
         .run = [](CMainFrame& f) { f.View().OnShowLastTenNumbers(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kLastTen; }},
        {.id = kShowAllNumbers,
         .run = [](CMainFrame& f) { f.View().OnShowAllNumbers(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kAll; }},
        {.id = kCoordinatesOwn,
         .run =
             [](CMainFrame& f) {
                 // The setter comes first, so that the update after it already finds the new
                 // labels.
                 f.View().SetBoardLabels(BoardLabels::kOwn);
                 // The row calls two view methods where its neighbours call one On... method, so
                 // the update has to be asked for here. It is the same call that OnEditPaste makes
                 // after it has filled the document.
                 f.View().UpdateAfterChange();
             },
         .checked =
             [](const CMainFrame& f) { return f.View().GetBoardLabels() == BoardLabels::kOwn; }},
        {.id = kCoordinatesGtp,
         .run =
             [](CMainFrame& f) {
                 // The other value of the same setting, in the same order: first the labels, then
                 // the update. A further label style would need a row of this shape with its own
                 // value in both run and checked.
                 f.View().SetBoardLabels(BoardLabels::kGtp);
                 f.View().UpdateAfterChange();
             },
         .checked =
             [](const CMainFrame& f) { return f.View().GetBoardLabels() == BoardLabels::kGtp; }},
        {.id = kViewGtpLog, .run = [](CMainFrame& f) { f.OnGtpLog(); }},
        {.id = kViewToolbar,
         .run = [](CMainFrame& f) { f.ToolBar().setVisible(!f.ToolBar().isVisibleTo(&f)); },
         .checked = [](const CMainFrame& f) { return f.ToolBar().isVisibleTo(&f); }},
        {.id = kViewStatusBar,
         .run = [](CMainFrame& f) { f.statusBar()->setVisible(!f.statusBar()->isVisibleTo(&f)); },
         .checked = [](const CMainFrame& f) { return f.statusBar()->isVisibleTo(&f); }},

        // 帮助(&H)
        {.id = kHelpDocument, .run = [](CMainFrame& f) { f.OnHelp(); }},
        {.id = kAppAbout, .run = [](CMainFrame& f) { f.OnAppAbout(); }},

        // The right-click modes, on the toolbar only.
        {.id = kRightDeleteString,
         .run = [](CMainFrame& f) { f.View().OnRightDeleteString(); },
         .checked =
             [](const CMainFrame& f) {
                 // The five rows from here on compare one mode of the view with five different
                 // values, so at most one toolbar button looks pressed at a time.
                 return f.View().RightMode() == RightClickMode::kDeleteString;
             }},
        {.id = kRightAddBlackStar,
         .run = [](CMainFrame& f) { f.View().OnRightAddBlackStar(); },
         .checked =
             [](const CMainFrame& f) {
                 // Black and white stars are two modes, not one mode with a colour beside it, so
                 // each has its own row and its own value to compare.
                 return f.View().RightMode() == RightClickMode::kAddBlackStar;
             }},
        {.id = kRightAddWhiteStar,
         .run = [](CMainFrame& f) { f.View().OnRightAddWhiteStar(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kAddWhiteStar;
             }},
        {.id = kRightDeleteStars,
         .run = [](CMainFrame& f) { f.View().OnRightDeleteStars(); },
         .checked =
             [](const CMainFrame& f) {
                 // Easily confused with kDeleteStone in the next row: the two names differ by a
                 // few letters, and a swap would still compile.
                 return f.View().RightMode() == RightClickMode::kDeleteStars;
             }},
        {.id = kRightDeleteStone,
         .run = [](CMainFrame& f) { f.View().OnRightDeleteStone(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kDeleteStone;
             }},

    };
    // Returned by reference; a caller that copies the vector gets rows at other addresses than
    // those FindHandler hands out.
    return handlers;
}

// Finds the row by command id without walking the table. Null is an ordinary answer, for a command
// with no handler row, so callers must test it before they use run, enabled or checked.
const CommandHandler* FindHandler(int id) {
    // The index is filled once, by a lambda called on the spot, which lets the map itself be
    // const. It calls CommandHandlers(), so the table exists before the first pointer into it is
    // taken.
    static const std::map<int, const CommandHandler*> byId = [] {
        std::map<int, const CommandHandler*> rows;
        // The loop variable has to be a reference: with a copy, every entry would point to a local
        // that is gone after the loop. Ids must be unique in the table, since for two rows with
        // one id the later would replace the earlier.
        for (const CommandHandler& h : CommandHandlers()) rows[h.id] = &h;
        return rows;
    }();
    // The map is const, so it is searched with find; the subscript operator would not compile
    // here, and on a map that can change it would add an empty row for each unknown id.
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

// Turns the key texts of a command into shortcuts in the order they are listed, which keeps the
// menu's key first. A command without keys gives an empty list.
QList<QKeySequence> CommandKeys(const Command& command) {
    QList<QKeySequence> keys;
    // PortableText reads names such as Ctrl+S the same way on each platform and in each language.
    // The native format would expect the words of the user's own system. The texts must be
    // Latin-1.
    for (const char* key : command.keys)
        keys.push_back(
            QKeySequence::fromString(QString::fromLatin1(key), QKeySequence::PortableText));
    return keys;
}

// Translated anew at each call and not held in a constant, because the translation is loaded only
// after static initialisation. The version is put in after the lookup, so a translated title has
// to keep its %1.
QString MainFrameTitle() {
    return QCoreApplication::translate(
               "Command", "Korvel三色围棋Weyra%1  …… Korvel围棋Sarketon打谱及人机对弈软件 ……")
        .arg(kWeyraShownVersion);
}
// Looked up under the context "Command" like the other texts here; the context and the source text
// together are the key, so changing either loses the existing translation.
QString IdleText() {
    return QCoreApplication::translate("Command", "就绪");
}
QString EngineBusyText() {
    return QCoreApplication::translate("Command", "引擎思考中…");
}
// Not passed through translate, so the caption is the same in each language, unlike the three
// texts above.
QString AppCaption() {
    return QStringLiteral("Sarketon");
}
