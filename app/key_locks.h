// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The state of the Caps Lock, Num Lock and Scroll Lock keys for the status bar's indicators.
// Known on an X11 display; elsewhere all three read as off.
#pragma once

#include <functional>

class QObject;

struct KeyLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

KeyLocks CurrentKeyLocks();

// Calls changed whenever the locks may have changed (a key, the window coming to the front),
// for as long as owner lives.
void WatchKeyLocks(QObject* owner, std::function<void()> changed);
