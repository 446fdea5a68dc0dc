// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Shared pieces of the engine tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/message_sink.h"

// Keeps every message the bridge shows, caption and text.
class RecordingSink : public MessageSink {
  public:
    void ShowMessage(const std::string& caption, const std::string& text) override {
        messages.emplace_back(caption, text);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& m : messages) texts.push_back(m.second);
        return texts;
    }
    std::vector<std::pair<std::string, std::string>> messages;
};
