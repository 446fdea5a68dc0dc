// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The dialog of 新建: board size, handicap stones and komi of the new game, behind a seam so
// that tests can answer it.
#pragma once

#include <functional>
#include <optional>

#include "model/counting.h"

class QWidget;

struct NewGameChoice {
    int boardSize = 9;
    int handicap = 0;  // 0, or 2 to 9
    Komi komi = Komi::Default();
    friend bool operator==(const NewGameChoice&, const NewGameChoice&) = default;
};

// The user's choice, or nothing when the dialog was cancelled. A komi that is no decimal number
// is refused in the dialog with a message, and the dialog stays open.
std::optional<NewGameChoice> AskNewGame(QWidget* owner, const NewGameChoice& proposed);

using NewGameHook = std::function<std::optional<NewGameChoice>(const NewGameChoice&)>;
void SetNewGameHook(NewGameHook hook);
