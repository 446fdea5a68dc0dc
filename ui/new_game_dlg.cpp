// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "ui/new_game_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Asks for the settings of a new game, through the hook if one is set, otherwise in a dialog built
// afresh for each call and filled from the proposal. The OK button does not close the dialog
// directly: its handler parses the komi first, and only a valid one stores the choice and accepts.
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
    dialog.setWindowTitle(QCoreApplication::translate("NewGame", "新建棋局"));
    // These widgets live on the stack but become children of the dialog through its layout. They
    // must be declared after it: they are then destroyed first and leave its list of children,
    // which it would otherwise delete itself.
    QComboBox size, handicap;
    for (int n : {19, 13, 9})
        size.addItem(QCoreApplication::translate("NewGame", "%1路").arg(n), n);
    // The proposed size must be one of those listed; findData gives -1 for any other, which leaves
    // nothing selected.
    size.setCurrentIndex(size.findData(proposed.boardSize));
    handicap.addItem(QCoreApplication::translate("NewGame", "不让子"), 0);
    // The number of stones is the item's data, not its index: 2 stones stand at index 1, and there
    // is no entry for 1.
    for (int h = 2; h <= 9; ++h)
        handicap.addItem(QCoreApplication::translate("NewGame", "让%1子").arg(h), h);
    handicap.setCurrentIndex(handicap.findData(proposed.handicap));
    QLineEdit komi(QString::fromStdString(proposed.komi.ToString()));
    QLabel problem;
    problem.setStyleSheet("color: #a00000");
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("NewGame", "棋盘："), &size);
    form->addRow(QCoreApplication::translate("NewGame", "让子："), &handicap);
    form->addRow(QCoreApplication::translate("NewGame", "贴目（黑贴给白）："), &komi);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("NewGame", "确定"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("NewGame", "取消"));
    std::optional<NewGameChoice> choice;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const auto k = Komi::Parse(komi.text().trimmed().toStdString());
        if (!k) {  // the dialog stays, with what was typed
            problem.setText(QCoreApplication::translate(
                "NewGame", "贴目必须是十进制数，例如 7.5、0.5 或 -3。"));
            return;
        }
        // Stored before accept(), so an accepted dialog always comes with a choice.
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
