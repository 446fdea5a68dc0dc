// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The conversation with the engine as the user may read it: every command sent and every line
// received (replies and the engine's diagnostics alike), newest last. Bounded, so that an
// engine that talks for ever cannot fill memory: old lines go, and over-long lines are cut.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

class GtpLog {
  public:
    static constexpr size_t kMaxLines = 2000;
    static constexpr size_t kMaxLineBytes = 400;

    // Bytes as they went out or came in, cut into lines here ("→ " and "← " before them).
    void Add(bool sent, std::string_view bytes);
    const std::deque<std::string>& Lines() const { return lines_; }
    // Changes with every line added, so that a window need redraw only when it moved on.
    uint64_t Revision() const { return revision_; }

  private:
    void Push(bool sent, std::string line);

    std::deque<std::string> lines_;
    std::string partial_[2];  // an unfinished line per direction
    uint64_t revision_ = 0;
};
