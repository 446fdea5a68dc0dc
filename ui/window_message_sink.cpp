// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "ui/window_message_sink.h"

#include "ui/message_box.h"
#include "ui/message_texts.h"

void WindowMessageSink::ShowMessage(const std::string& caption, const std::string& text) {
    ShowBox(caption, TranslatedMessage(text));
}

// The caption comes untranslated, the text already translated, since a message with advice joins
// two separately translated parts.
void WindowMessageSink::ShowBox(const std::string& caption, const QString& text) {
    MessageBoxRequest request;
    // The untranslated caption picks the owner; the QPointer gives null once the board window is
    // destroyed.
    request.owner = caption == kAppCaption ? boardWindow_.data() : nullptr;
    request.caption = TranslatedMessage(caption);
    request.text = text;
    ShowMessageBox(request);
}

void WindowMessageSink::ShowInformation(const std::string& text) {
    // Filled by position, so the values must follow the member order of MessageBoxRequest.
    ShowMessageBox({boardWindow_.data(), QMessageBox::Information, QString::fromUtf8(kAppCaption),
                    TranslatedMessage(text), QMessageBox::Ok});
}
