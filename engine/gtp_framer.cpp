// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/gtp_framer.h"

namespace {

bool IsEmptyLine(std::string_view text, size_t begin, size_t end) {
    return end == begin || (end == begin + 1 && text[begin] == '\r');
}

}  // namespace

void GtpFramer::Append(std::string_view bytes) {
    tail_.append(bytes);
    size_t dropped = 0;  // noise lines and taken responses at the front of tail_
    for (;;) {
        const size_t lf = tail_.find('\n', lineBegin_);
        if (lf == std::string::npos) break;
        if (inResponse_) {
            // The response runs to its first empty line.
            if (IsEmptyLine(tail_, lineBegin_, lf)) {
                ready_.push_back(tail_.substr(dropped, lf + 1 - dropped));
                inResponse_ = false;
                dropped = lf + 1;
            }
        } else if (tail_[lineBegin_] == '=' || tail_[lineBegin_] == '?') {
            inResponse_ = true;
        } else {
            dropped = lf + 1;  // a whole line of noise
        }
        lineBegin_ = lf + 1;
    }
    tail_.erase(0, dropped);
    lineBegin_ -= dropped;
}

std::optional<std::string> GtpFramer::Take() {
    if (ready_.empty()) return std::nullopt;
    std::string response = std::move(ready_.front());
    ready_.pop_front();
    return response;
}

void GtpFramer::Clear() {
    ready_.clear();
    tail_.clear();
    inResponse_ = false;
    lineBegin_ = 0;
}
