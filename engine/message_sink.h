// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Where the engine bridge sends the messages the user must see. The desktop program shows them
// in message boxes; the batch tool and the tests record them.
#pragma once

#include <string>

// Caption of the engine start failures: the application title.
inline constexpr char kAppCaption[] = "Sarketon";
// Caption of the channel failures and of the engine's answers that cannot be played.
inline constexpr char kErrorCaption[] = "错误提示";

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Modal in the desktop program: returns when the user has closed the message.
    virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
    // The same with a second line of advice; the batch tool shows the text alone.
    // News that is no error, under the application title (the engine's pass).
    virtual void ShowInformation(const std::string& text) { ShowMessage(kAppCaption, text); }
    virtual void ShowMessageWithAdvice(const std::string& caption, const std::string& text,
                                       const std::string& advice) {
        (void)advice;
        ShowMessage(caption, text);
    }
};
