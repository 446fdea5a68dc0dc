// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "ui/engine_settings_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "model/types.h"
#include "ui/message_texts.h"

// Fills its widgets from the choice it is given and hands the edited values back on request. It
// saves nothing itself, so the caller reads Choice() and UserColour() once the dialog has been
// accepted. RunCheck gives checker_ the command as typed at that moment, accepted or not; the
// report arrives through a callback, which writes checkResult_ and enables the button again.
CEngineSettingsDlg::CEngineSettingsDlg(const EngineChoice& choice, bool givenForThisRun,
                                       QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("EngineSettings", "引擎设置"));
    commandLine_.setText(QString::fromStdString(choice.commandLine));
    commandLine_.setPlaceholderText("gnugo --mode gtp --never-resign --quiet");
    commandLine_.setMinimumWidth(360);
    // The range comes before the value because a spin box clamps a new value to the range in
    // force: a level of 0 shows as 1, and 15 shows as 10.
    level_.setRange(1, 10);
    level_.setValue(choice.gnugoLevel);
    // The colour travels as the item's data, which UserColour reads back. SetUserColour relies on
    // the order instead: Black at index 0, White at index 1.
    userColour_.addItem(QCoreApplication::translate("EngineSettings", "执黑（电脑执白）"), kBlack);
    userColour_.addItem(QCoreApplication::translate("EngineSettings", "执白（电脑执黑）"), kWhite);
    check_.setText(QCoreApplication::translate("EngineSettings", "检查"));
    checkResult_.setWordWrap(true);
    connect(&check_, &QPushButton::clicked, this, &CEngineSettingsDlg::RunCheck);

    // Owned by this dialog through its layout, as Qt's layouts are.
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("EngineSettings", "引擎命令行（空：GNU Go）："),
                 &commandLine_);
    form->addRow(
        QCoreApplication::translate("EngineSettings", "GNU Go 棋力（--level，1 最快，10 最强）："),
        &level_);
    form->addRow(QCoreApplication::translate("EngineSettings", "人机对弈时我："), &userColour_);
    form->addRow(&check_, &checkResult_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("EngineSettings", "确定"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("EngineSettings", "取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (givenForThisRun) {
        auto* note = new QLabel(QCoreApplication::translate(
            "EngineSettings",
            "本次运行的引擎由命令行选项 --engine 或环境变量 WEYRA_GTP_ENGINE 指定；"
            "这里的选择保存下来，从下次运行起使用。"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    layout->addWidget(buttons);
}

EngineChoice CEngineSettingsDlg::Choice() const {
    // Blanks around the command are dropped, so a line of nothing but spaces counts as the empty
    // command.
    return {commandLine_.text().trimmed().toStdString(), level_.value()};
}

void CEngineSettingsDlg::SetUserColour(int colour) {
    // Any value other than kWhite selects Black.
    userColour_.setCurrentIndex(colour == kWhite ? 1 : 0);
}

int CEngineSettingsDlg::UserColour() const {
    return userColour_.currentData().toInt();
}

void CEngineSettingsDlg::RunCheck() {
    // RunCheck is public, so the disabled button alone would not keep out a second call while a
    // check runs.
    if (checker_.Running()) return;
    checkResult_.setText(QCoreApplication::translate("EngineSettings", "正在检查…"));
    check_.setEnabled(false);
    checker_.Run(CommandOfChoice(Choice()), [this](const EngineCheck& check) {
        check_.setEnabled(true);
        // Both values go into one arg call, so a name that holds "%2" is not mistaken for the
        // place of the version.
        checkResult_.setText(check.ok
                                 ? QCoreApplication::translate("EngineSettings", "可以使用：%1 %2")
                                       .arg(QString::fromStdString(check.name),
                                            QString::fromStdString(check.version))
                                 : QCoreApplication::translate("EngineSettings", "不能使用：%1")
                                       .arg(TranslatedMessage(check.failure)));
    });
}
