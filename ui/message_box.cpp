// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "ui/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace {

// Answers a request through the hook if one is set, otherwise through a modal QMessageBox whose
// buttons are relabelled before it is shown. The hook is a function-local static, shared by all
// callers and empty until SetMessageBoxHook fills it; setting an empty function brings the real
// boxes back.
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) {
    Hook() = std::move(hook);
}

QMessageBox::StandardButton ShowMessageBox(const MessageBoxRequest& request) {
    if (Hook()) return Hook()(request);
    QMessageBox box(request.icon, request.caption, request.text, request.buttons, request.owner);
    // The texts of the buttons the program uses, whether or not Qt's own translations are there.
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBox", "确定")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBox", "是(&Y)")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("MessageBox", "否(&N)")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("MessageBox", "取消")},
        {QMessageBox::Open, QT_TRANSLATE_NOOP("MessageBox", "恢复(&R)")},
        {QMessageBox::Discard, QT_TRANSLATE_NOOP("MessageBox", "放弃(&D)")},
    };
    // box.button() gives null for a button the request did not ask for, so the table may list more
    // buttons than the box has.
    for (const auto& [button, text] : texts)
        if (QAbstractButton* b = box.button(button))
            b->setText(QCoreApplication::translate("MessageBox", text));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
