// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The toolbar's 16 x 15 pictures, drawn by the program itself.
#pragma once

#include <QIcon>
#include <QPixmap>

constexpr int kToolbarIconWidth = 16;
constexpr int kToolbarIconHeight = 15;

// The button picture of a toolbar command; a blank picture for the commands without a motif.
QPixmap ToolbarPicture(int id);
