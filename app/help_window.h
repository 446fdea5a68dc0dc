// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The players' help document in a window of the program.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QTextBrowser>

class QKeyEvent;

// The help document beside the executable in exeDir, else in the installed data folder
// (exeDir/../share/weyra); empty when neither is there.
QString FindHelpDocument(const QString& exeDir, const QString& fileName = {});

// Where the help window opens (its frame), beside the game window's frame `game` on a screen
// whose free area is `screen`: on the side with room for it, else on the roomier side as far
// from the game as the screen allows; as tall as the game's window, all within the screen.
QRect HelpWindowPlace(const QRect& game, const QRect& screen);

// The help's pictures, drawn by the program's own artwork: "stone/VALUE/STYLE" a stone of that
// cell value and flower style on the board, "toolbar/N" the toolbar's group N (from 1),
// "button/ID" one toolbar button. `ratio` device pixels per pixel; null for an unknown name.
QImage HelpPicture(const QString& name, qreal ratio);

class CHelpWindow : public QTextBrowser {
    Q_OBJECT

  public:
    explicit CHelpWindow(QWidget* parent = nullptr);
    // Shows the document; false (and nothing shown) when it cannot be read. A window that is
    // not open yet opens beside `game`.
    bool ShowDocument(const QString& path, const QWidget* game = nullptr);
    // The document's pictures "artwork:NAME" come from HelpPicture.
    QVariant loadResource(int type, const QUrl& name) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
