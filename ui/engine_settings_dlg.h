// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The dialog 引擎设置: the engine's command line, GNU Go's strength, the user's colour against
// the computer, and a check that starts the command and reports its name and version or why it
// failed.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "engine/engine_settings.h"

class CEngineSettingsDlg : public QDialog {
    Q_OBJECT

  public:
    // givenForThisRun: the option or the environment variable names this run's engine.
    CEngineSettingsDlg(const EngineChoice& choice, bool givenForThisRun, QWidget* parent = nullptr);

    EngineChoice Choice() const;
    // The colour the user plays against the computer (kBlack or kWhite); Black unless set.
    void SetUserColour(int colour);
    int UserColour() const;
    QComboBox& UserColourBox() { return userColour_; }
    // The check button: the report comes from the event loop, the window answering meanwhile.
    void RunCheck();
    bool CheckRunning() const { return checker_.Running(); }
    QLineEdit& CommandLine() { return commandLine_; }
    QSpinBox& Level() { return level_; }
    QString CheckText() const { return checkResult_.text(); }

  private:
    QLineEdit commandLine_;
    QSpinBox level_;
    QComboBox userColour_;
    QPushButton check_;
    QLabel checkResult_;
    EngineChecker checker_;  // last: its report writes to the widgets above
};
