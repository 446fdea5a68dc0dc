#include "ui/new_game_dlg.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

NewGameHook& Hook() {
    static NewGameHook hook;
    return hook;
}

}  // namespace

void SetNewGameHook(NewGameHook hook) {
    Hook() = std::move(hook);
}

std::optional<NewGameChoice> AskNewGame(QWidget* owner, const NewGameChoice& proposed) {
    if (Hook()) return Hook()(proposed);
    QDialog dialog(owner);
    dialog.setWindowTitle(QString::fromUtf8("新建棋局"));
    QComboBox size, handicap;
    for (int n : {19, 13, 9}) size.addItem(QString::fromUtf8("%1路").arg(n), n);
    size.setCurrentIndex(size.findData(proposed.boardSize));
    handicap.addItem(QString::fromUtf8("不让子"), 0);
    for (int h = 2; h <= 9; ++h) handicap.addItem(QString::fromUtf8("让%1子").arg(h), h);
    handicap.setCurrentIndex(handicap.findData(proposed.handicap));
    QLineEdit komi(QString::fromStdString(proposed.komi.ToString()));
    QLabel problem;
    problem.setStyleSheet("color: #a00000");
    auto* form = new QFormLayout;
    form->addRow(QString::fromUtf8("棋盘："), &size);
    form->addRow(QString::fromUtf8("让子："), &handicap);
    form->addRow(QString::fromUtf8("贴目（黑贴给白）："), &komi);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("取消"));
    std::optional<NewGameChoice> choice;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const auto k = Komi::Parse(komi.text().trimmed().toStdString());
        if (!k) {  // the dialog stays, with what was typed
            problem.setText(QString::fromUtf8("贴目必须是十进制数，例如 7.5、0.5 或 -3。"));
            return;
        }
        choice = NewGameChoice{size.currentData().toInt(), handicap.currentData().toInt(), *k};
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(&problem);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return choice;
}
