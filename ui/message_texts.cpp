// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "ui/message_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace {

// Translates finished Chinese messages, which reach it as plain text with the values already
// filled in. TranslatedMessage first looks the whole text up. If that changes nothing, it tries
// the patterns made from kTemplates, takes the values out of the text and puts them into the
// translated template. The patterns are built at the first need and kept for the rest of the run.
constexpr char kContext[] = "Message";

// The templates of the texts made with values, %1 … where a value goes.
const char* const kTemplates[] = {
    QT_TRANSLATE_NOOP("Message", "%1 不是普通文件。"),
    QT_TRANSLATE_NOOP("Message", "%1 所在的文件夹不存在。"),
    QT_TRANSLATE_NOOP("Message", "没有找到 %1。"),
    QT_TRANSLATE_NOOP("Message", "对 %1 的存取被拒绝。"),
    QT_TRANSLATE_NOOP("Message", "磁盘空间不足，无法写入 %1。"),
    QT_TRANSLATE_NOOP("Message", "%1 是一个文件夹，不是文件。"),
    QT_TRANSLATE_NOOP("Message", "%1 的符号链接层数过多，可能形成了循环。"),
    QT_TRANSLATE_NOOP("Message", "文件名太长：%1"),
    QT_TRANSLATE_NOOP("Message", "访问 %1 时发生意外错误。"),
    QT_TRANSLATE_NOOP("Message", "%1 太大（超过 %2 MB），不能作为棋谱读入。"),
    QT_TRANSLATE_NOOP("Message", "%1 不是SGF棋谱文件。"),
    QT_TRANSLATE_NOOP("Message", "SGF文件 %1 不完整，棋谱没有结束。"),
    QT_TRANSLATE_NOOP("Message", "SGF文件 %1 已损坏：第 %2 字节不符合SGF格式。"),
    QT_TRANSLATE_NOOP("Message", "SGF文件 %1 第 %2 手的落子位置“%3”无法识别。"),
    QT_TRANSLATE_NOOP("Message", "SGF文件 %1 中摆放棋子的位置“%2”无法识别。"),
    QT_TRANSLATE_NOOP("Message",
                      "SGF文件 %1 用AE从棋盘上拿走棋子，本程序的棋谱无法表示，不能导入。"),
    QT_TRANSLATE_NOOP("Message",
                      "SGF文件 %1 的棋盘大小“%2”不受支持：只能导入19路、13路和9路的棋谱。"),
    QT_TRANSLATE_NOOP("Message", "SGF文件 %1 含有 %2 局棋，只导入了第一局。"),
    QT_TRANSLATE_NOOP("Message", "引擎“%1”在规定时间（%2 秒）内没有应答。"),
    QT_TRANSLATE_NOOP("Message", "无法启动“%1”"),
    QT_TRANSLATE_NOOP("Message", "“%1”在 %2 秒内没有回答 %3 命令"),
    QT_TRANSLATE_NOOP("Message", "“%1”没有回答 %2 命令就退出了，它不像 GTP 模式的引擎"),
    QT_TRANSLATE_NOOP("Message", "“%1”拒绝了 %2 命令：%3"),
};

// The fixed texts; lupdate finds them here, TranslatedMessage looks them up by their text. The
// long ones are one message written on two lines, not two messages short of a comma.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
[[maybe_unused]] const char* const kFixed[] = {
    QT_TRANSLATE_NOOP("Message", "禁手!有棋子!"),
    QT_TRANSLATE_NOOP("Message", "禁手!自提!"),
    QT_TRANSLATE_NOOP("Message", "禁手!打劫!"),
    QT_TRANSLATE_NOOP("Message", "花子禁手!紧气式提吃!"),
    QT_TRANSLATE_NOOP("Message", "花子禁手!变属性式提吃!"),
    QT_TRANSLATE_NOOP("Message", "花子禁手!彼方一气眼!"),
    QT_TRANSLATE_NOOP("Message", "花子禁手!彼方虎口!"),
    QT_TRANSLATE_NOOP("Message", "无点可下，PASS一手!"),
    QT_TRANSLATE_NOOP("Message", "读管道消息为空!"),
    QT_TRANSLATE_NOOP("Message", "加载程序gnogo失败!"),
    QT_TRANSLATE_NOOP("Message",
                      "在 Debian 上可以用 sudo apt install gnugo 安装 GNU Go，或在“设置 → "
                      "引擎设置…”中选择另一个引擎。"),
    QT_TRANSLATE_NOOP("Message", "写管道消息失败!"),
    QT_TRANSLATE_NOOP("Message", "读取管道消息失败!"),
    QT_TRANSLATE_NOOP("Message",
                      "现在轮到白方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。"),
    QT_TRANSLATE_NOOP("Message",
                      "现在轮到黑方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。"),
    QT_TRANSLATE_NOOP("Message", "错误提示"),
    QT_TRANSLATE_NOOP("Message", "非预期的文件格式。"),
    QT_TRANSLATE_NOOP("Message", "没有给出文件名。"),
    QT_TRANSLATE_NOOP("Message", "剪贴板中的文字"),
    QT_TRANSLATE_NOOP("Message",
                      "棋谱文件（.wyr）只保存着法和棋盘大小，不保存对局信息和评论；要保留它们，"
                      "请另存为SGF文件。"),
};
// NOLINTEND(bugprone-suspicious-missing-comma)

struct Pattern {
    // The untranslated template, kept because it is the key under which its translation is looked
    // up.
    const char* source;
    QRegularExpression match;
};

// Turns each template into an anchored expression with one group for each place of a value: "没有找到
// %1。" matches "没有找到 a.sgf。" and captures "a.sgf". Groups count from left to right, while
// TranslatedMessage asks for them by the number after the percent sign, so a template must number
// its values in reading order: %1, then %2, then %3. A translation may place them in another
// order.
const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> made;
        static const QRegularExpression value(QStringLiteral("%[1-9]"));
        for (const char* source : kTemplates) {
            const QString text = QString::fromUtf8(source);
            QString expression = QStringLiteral("^");
            qsizetype from = 0;
            for (auto it = value.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                // The fixed words between two values are escaped, since a full stop or a bracket
                // in them would otherwise act as expression syntax.
                expression += QRegularExpression::escape(text.mid(from, m.capturedStart() - from));
                expression += QStringLiteral("(.*)");
                from = m.capturedEnd();
            }
            // The anchors make the template account for the whole text; without them it could
            // match inside a longer message, and the rest would be lost.
            expression += QRegularExpression::escape(text.mid(from)) + QStringLiteral("$");
            // The option lets a value span several lines, as the dot would otherwise stop at a
            // line break.
            made.push_back(
                {source,
                 QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption)});
        }
        return made;
    }();
    return patterns;
}

}  // namespace

QString TranslatedMessage(const std::string& text) {
    const QString translated = QCoreApplication::translate(kContext, text.c_str());
    // translate() returns its source when it finds no translation, so an unchanged text means
    // either a message with values in it or one without a translation.
    if (translated != QString::fromStdString(text)) return translated;
    const QString whole = QString::fromStdString(text);
    // The first template that matches wins, so the order of kTemplates matters if a text could fit
    // two of them.
    for (const Pattern& p : Patterns()) {
        const auto m = p.match.match(whole);
        if (!m.hasMatch()) continue;
        // Filled in one pass, so that a value holding "%2" stays as it is; a value that is
        // itself a fixed text (the clipboard's name) is translated too.
        static const QRegularExpression value(QStringLiteral("%([1-9])"));
        const QString translatedTemplate = QCoreApplication::translate(kContext, p.source);
        QString result;
        qsizetype from = 0;
        for (auto it = value.globalMatch(translatedTemplate); it.hasNext();) {
            const auto v = it.next();
            result += translatedTemplate.mid(from, v.capturedStart() - from);
            // The number is read from the translation, so a template translated as "%2 … %1" still
            // gets the right value in each place.
            result +=
                QCoreApplication::translate(kContext, m.captured(v.captured(1).toInt()).toUtf8());
            from = v.capturedEnd();
        }
        // The words after the last value; with no value in the translation, this is all of it.
        return result + translatedTemplate.mid(from);
    }
    return whole;
}
