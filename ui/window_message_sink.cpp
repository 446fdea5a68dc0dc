#include "ui/window_message_sink.h"

#include "ui/message_box.h"

void WindowMessageSink::ShowMessage(const std::string& caption, const std::string& text) {
    MessageBoxRequest request;
    request.owner = caption == kAppCaption ? boardWindow_.data() : nullptr;
    request.caption = QString::fromStdString(caption);
    request.text = QString::fromStdString(text);
    ShowMessageBox(request);
}

void WindowMessageSink::ShowInformation(const std::string& text) {
    ShowMessageBox({boardWindow_.data(), QMessageBox::Information, QString::fromUtf8(kAppCaption),
                    QString::fromStdString(text), QMessageBox::Ok});
}
