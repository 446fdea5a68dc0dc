// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The program's icon: a flower stone of the board's artwork on a square of its wood.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

// The sizes the icon is drawn at, for the window, the About box and the desktop's icon theme.
inline constexpr std::array<int, 6> kWeyraIconSizes{16, 32, 48, 64, 128, 256};

// The icon at every size of kWeyraIconSizes, drawn on first use.
QIcon WeyraIcon();
// The icon drawn for px x px (premultiplied ARGB, transparent outside the rounded square).
QImage WeyraIconImage(int px);
