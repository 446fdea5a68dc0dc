// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "ui/gtp_log_window.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Often enough to follow a game, seldom enough that an engine in full flood costs little.
constexpr int kFollowMs = 250;

}  // namespace

CGtpLogWindow::CGtpLogWindow(const GtpLog& log, QWidget* parent)
    : QWidget(parent, Qt::Window), log_(log) {
    setWindowTitle(QCoreApplication::translate("GtpLog", "引擎通信记录"));
    resize(560, 420);
    text_.setReadOnly(true);
    text_.setLineWrapMode(QPlainTextEdit::NoWrap);
    text_.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);  // owned by this window
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&text_);
    follow_.setInterval(kFollowMs);
    connect(&follow_, &QTimer::timeout, this, [this] {
        if (isVisible())
            Refresh();
        else
            follow_.stop();
    });
}

void CGtpLogWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
    follow_.start();
}

void CGtpLogWindow::Refresh() {
    // The text is rebuilt whole, so an unchanged revision returns early. This also leaves the
    // user's scroll position and selection alone while the engine is quiet.
    if (log_.Revision() == shown_) return;
    shown_ = log_.Revision();
    QString text;
    for (const std::string& line : log_.Lines()) {
        text += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        text += '\n';
    }
    text_.setPlainText(text);
    // setPlainText goes back to the top, so the view is moved to the newest line.
    text_.verticalScrollBar()->setValue(text_.verticalScrollBar()->maximum());
}
