// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The dialog 棋局信息: players and their ranks, komi, result, date, event, the game's name and
// its comment, as the game keeps them and SGF writes them.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

#include "model/counting.h"
#include "model/game_info.h"

class CGameInfoDlg : public QDialog {
    Q_OBJECT

  public:
    CGameInfoDlg(const GameInfo& info, const Komi& komi, QWidget* parent = nullptr);

    // The fields as edited; the move comments stay as they were given.
    GameInfo Info() const;
    // The komi typed, or nothing when it is no decimal number.
    std::optional<Komi> KomiValue() const;

    QLineEdit& BlackPlayer() { return blackPlayer_; }
    QLineEdit& WhitePlayer() { return whitePlayer_; }
    QLineEdit& KomiField() { return komi_; }
    QPlainTextEdit& Comment() { return comment_; }

  protected:
    void done(int result) override;

  private:
    GameInfo given_;
    QLineEdit blackPlayer_, blackRank_, whitePlayer_, whiteRank_, komi_, result_, date_, event_,
        gameName_;
    QPlainTextEdit comment_;
};

// "黑 X 对 白 Y" with the players that are set, ranks after the names; empty with none.
QString PlayersText(const GameInfo& info);
