// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Cuts the engine's output into GTP responses. A response starts with a line that begins with
// '=' or '?' and ends at the next empty line; lines before it (diagnostics on the merged
// standard error) are dropped, bytes after it are kept for the next response.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

class GtpFramer {
  public:
    // Frames as the bytes come, looking at each byte once, so that only the unfinished line or
    // response stays held: a flood shows in Buffered, however the engine writes it.
    void Append(std::string_view bytes);
    // The next complete response, its line ends as the engine wrote them (LF or CR LF).
    std::optional<std::string> Take();
    size_t Ready() const { return ready_.size(); }  // complete responses not taken yet
    void Clear();
    size_t Buffered() const { return tail_.size(); }  // bytes of no complete response yet

  private:
    std::deque<std::string> ready_;
    std::string tail_;         // an unfinished noise line, or a response from its first byte
    bool inResponse_ = false;  // tail_ holds a response's complete first line
    size_t lineBegin_ = 0;     // where in tail_ the line being read begins
};
