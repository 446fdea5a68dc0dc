// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The engine bridge's messages as message boxes: start failures belong to the board window,
// channel failures to no window, as the program has always shown them.
#pragma once

#include <QPointer>
#include <QWidget>

#include "engine/message_sink.h"
#include "ui/message_texts.h"

class WindowMessageSink : public MessageSink {
  public:
    explicit WindowMessageSink(QWidget* boardWindow) : boardWindow_(boardWindow) {}
    void ShowMessage(const std::string& caption, const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    void ShowMessageWithAdvice(const std::string& caption, const std::string& text,
                               const std::string& advice) override {
        ShowBox(caption, TranslatedMessage(text) + "\n" + TranslatedMessage(advice));
    }

  private:
    void ShowBox(const std::string& caption, const QString& text);

    QPointer<QWidget> boardWindow_;
};
