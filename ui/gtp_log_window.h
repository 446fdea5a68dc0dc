// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The window 引擎通信记录: the conversation with the engine, newest last, for users who wire up
// their own engines. It follows the log while it is shown.
#pragma once

#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "engine/gtp_log.h"

class CGtpLogWindow : public QWidget {
    Q_OBJECT

  public:
    explicit CGtpLogWindow(const GtpLog& log, QWidget* parent = nullptr);
    // Brings the text up to date with the log.
    void Refresh();
    QString Text() const { return text_.toPlainText(); }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const GtpLog& log_;
    QPlainTextEdit text_;
    QTimer follow_;
    uint64_t shown_ = UINT64_MAX;
};
