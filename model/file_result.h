// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Outcome of a file command: success, or the text the user is shown.
#pragma once

#include <string>

struct FileResult {
    bool ok = true;
    std::string message;  // empty on success
    std::string notice;   // on success, something the user is told all the same

    static FileResult Ok() { return {}; }
    static FileResult Fail(std::string text) { return {false, std::move(text), {}}; }
};
