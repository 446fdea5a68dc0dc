// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The help's list of the menus' commands, Chinese and English, is the command table's: every
// menu with all its commands in the menu's order, no more.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include "app/command_table.h"
#include "app/language.h"

namespace {

// A menu text as the help names it: without its key hint, mnemonic and the dots of a dialog.
QString PlainName(const char* text) {
    QString name = QCoreApplication::translate("Command", text);
    name = name.left(name.indexOf(QLatin1Char('\t')));
    name.remove(QRegularExpression(QStringLiteral("\\s*\\(&[^)]*\\)")));
    name.remove(QLatin1Char('&'));
    name.remove(QRegularExpression(QStringLiteral("(\\.\\.\\.|…)$")));
    return name.trimmed();
}

// The rows of the help's table of menus: the menu's name, then its commands as written.
std::vector<std::pair<QString, QStringList>> HelpMenus(const QString& document,
                                                       const QString& between) {
    QFile file(QStringLiteral(WEYRA_SOURCE_DIR "/resources/") + document);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(file.readAll());
    const qsizetype start = html.indexOf(QStringLiteral("<h2 id=\"menus\">"));
    const qsizetype end = html.indexOf(QStringLiteral("</table>"), start);
    if (start < 0 || end < 0) return {};
    const QString table = html.mid(start, end - start);
    std::vector<std::pair<QString, QStringList>> menus;
    static const QRegularExpression row(
        QStringLiteral("<tr><td>([^<]*)</td><td>([^<]*)</td></tr>"));
    for (const QRegularExpressionMatch& m : row.globalMatch(table)) {
        QStringList items = m.captured(2).split(between);
        // A remark in brackets after a command is no part of its name.
        for (QString& item : items)
            item.remove(QRegularExpression(QStringLiteral("\\s*[（(][^（(]*[）)]$")));
        menus.emplace_back(m.captured(1), items);
    }
    return menus;
}

// Whether the help's item names these commands of one group, written as "A / B / C": the first
// part begins the first name, the last ends the last, each is part of its own.
bool NamesGroup(const QString& item, const QStringList& names) {
    const QStringList parts = item.split(QLatin1Char('/'));
    if (parts.size() < 2 || parts.size() != names.size()) return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        if (part.isEmpty() || !names[i].contains(part)) return false;
        if (i == 0 && !names[i].startsWith(part)) return false;
        if (i == parts.size() - 1 && !names[i].endsWith(part)) return false;
    }
    return true;
}

void ExpectHelpListsTheTable(const QString& document, const QString& between) {
    const std::vector<std::pair<QString, QStringList>> help = HelpMenus(document, between);
    const std::vector<Menu> menus{Menu::kFile,     Menu::kEdit, Menu::kFunctions, Menu::kReplay,
                                  Menu::kSettings, Menu::kView, Menu::kHelp};
    ASSERT_EQ(help.size(), menus.size()) << document.toStdString();
    for (size_t m = 0; m < menus.size(); ++m) {
        EXPECT_EQ(help[m].first, PlainName(MenuTitle(menus[m]))) << document.toStdString();
        std::vector<const Command*> rows;
        for (const Command& c : Commands())
            if (c.menu == menus[m]) rows.push_back(&c);
        size_t next = 0;
        for (const QString& item : help[m].second) {
            const std::string where = document.toStdString() + ", " + help[m].first.toStdString() +
                                      ": " + item.toStdString();
            ASSERT_LT(next, rows.size()) << where << " is no command of the menu";
            if (PlainName(rows[next]->text) == item) {
                ++next;
                continue;
            }
            // One item for the consecutive commands of an exclusive group.
            QStringList names;
            for (size_t k = next; k < rows.size() && rows[next]->group != ExclusiveGroup::kNone &&
                                  rows[k]->group == rows[next]->group;
                 ++k)
                names << PlainName(rows[k]->text);
            ASSERT_TRUE(NamesGroup(item, names))
                << where << " where the menu has " << PlainName(rows[next]->text).toStdString();
            next += names.size();
        }
        EXPECT_EQ(next, rows.size())
            << document.toStdString() << ", " << help[m].first.toStdString() << " lacks "
            << PlainName(rows[next]->text).toStdString();  // streamed on a failure only
    }
}

TEST(HelpCommandsTest, TheChineseHelpListsEveryMenuCommand) {
    ExpectHelpListsTheTable(QStringLiteral("weyra-help.html"), QStringLiteral("、"));
}

TEST(HelpCommandsTest, TheEnglishHelpListsEveryMenuCommandAsTranslated) {
    QTranslator english;
    ASSERT_TRUE(LoadEnglish(english, TranslationsFolder(WEYRA_TRANSLATIONS_FOLDER)));
    QCoreApplication::installTranslator(&english);
    ExpectHelpListsTheTable(QStringLiteral("weyra-help.en.html"), QStringLiteral(", "));
    QCoreApplication::removeTranslator(&english);
}

}  // namespace
