#include "ui/message_box.h"

#include <QAbstractButton>

namespace {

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
        {QMessageBox::Ok, "确定"},       {QMessageBox::Yes, "是(&Y)"},
        {QMessageBox::No, "否(&N)"},     {QMessageBox::Cancel, "取消"},
        {QMessageBox::Open, "恢复(&R)"}, {QMessageBox::Discard, "放弃(&D)"},
    };
    for (const auto& [button, text] : texts)
        if (QAbstractButton* b = box.button(button)) b->setText(QString::fromUtf8(text));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
