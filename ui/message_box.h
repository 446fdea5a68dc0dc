// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Every message box of the program goes through here, so that tests can answer them instead of
// a user (a modal box would block a test for ever).
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

struct MessageBoxRequest {
    QWidget* owner = nullptr;  // none: the box belongs to no window
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// Shows the box modally and answers the button pressed (with Chinese button texts; Open and
// Discard read 恢复 and 放弃).
QMessageBox::StandardButton ShowMessageBox(const MessageBoxRequest& request);

// While a hook is set, it answers every box in place of the user.
using MessageBoxHook = std::function<QMessageBox::StandardButton(const MessageBoxRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);
