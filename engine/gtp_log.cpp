// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/gtp_log.h"

void GtpLog::Add(bool sent, std::string_view bytes) {
    std::string& partial = partial_[sent ? 1 : 0];
    for (char ch : bytes) {
        if (ch == '\n') {
            if (!partial.empty() && partial.back() == '\r') partial.pop_back();
            Push(sent, std::move(partial));
            // A moved-from string may hold anything, so it is emptied before the next line.
            partial.clear();
        } else if (partial.size() < kMaxLineBytes) {
            partial += ch;
        } else if (partial.size() == kMaxLineBytes) {
            // The mark is three bytes in UTF-8: the size goes from 400 to 403, so neither branch
            // takes further bytes before the newline.
            partial += "…";
        }
    }
}

void GtpLog::Push(bool sent, std::string line) {
    lines_.push_back((sent ? "→ " : "← ") + line);
    // Each call adds one line, so dropping one keeps the bound.
    if (lines_.size() > kMaxLines) lines_.pop_front();
    ++revision_;
}
