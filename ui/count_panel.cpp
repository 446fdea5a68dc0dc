// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "ui/count_panel.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/play_view.h"

// Shows the running count in a small tool window that leaves the board clickable while strings are
// marked. Follow() brings the panel in line with the view: it hides the panel when no count is
// going on, and otherwise refreshes the figures and shows it. Both buttons lead to done(), which
// passes the outcome back to the view.
CCountPanel::CCountPanel(CPlayView& view, QWidget* parent)
    : QDialog(parent, Qt::Tool), view_(view) {
    setWindowTitle(QCoreApplication::translate("CountPanel", "数子"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(
        QCoreApplication::translate("CountPanel", "点击棋串，标记为死子或取消标记。"), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    figures_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // figures_ is a member, so it is destroyed before the dialog's base class deletes its children
    // and leaves the child list by then.
    layout->addWidget(&figures_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QCoreApplication::translate("CountPanel", "确定"),
                       QDialogButtonBox::AcceptRole);
    buttons->addButton(QCoreApplication::translate("CountPanel", "取消"),
                       QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString CCountPanel::Text() const {
    return figures_.text();
}

void CCountPanel::Follow() {
    if (!view_.Counting()) {
        hide();
        return;
    }
    const AreaCount count = view_.CurrentCount();
    const CTessikDoc& doc = *view_.GetDocument();
    figures_.setText(
        QCoreApplication::translate("CountPanel", "黑方：%1 子\n白方：%2 子\n贴目：%3\n结果：%4")
            .arg(count.black)
            .arg(count.white)
            .arg(QString::fromStdString(doc.GetKomi().ToString()))
            .arg(QString::fromStdString(view_.CurrentResult())));
    // A panel already on show gets new figures but keeps its place, so one the user has moved
    // stays there.
    if (isVisible()) return;
    // Beside the window, so that the board stays in sight for the clicks.
    if (QWidget* owner = parentWidget()) {
        // The width is needed below before the panel is first shown, so the layout has to size it
        // now.
        adjustSize();
        const QRect window = owner->frameGeometry();
        const QRect screen = owner->screen()->availableGeometry();
        QPoint at(window.right() + 8, window.top() + 60);
        // With the screen's right edge at 1919, a window spanning 300 to 1800 and a panel 200
        // wide, 1808 + 200 is too far, so the panel goes to 92. If the left side has no room
        // either, its position is not set here.
        if (at.x() + width() > screen.right()) at.setX(window.left() - width() - 8);
        if (at.x() >= screen.left()) move(at);
    }
    show();
}

void CCountPanel::done(int result) {
    // The dialog is hidden before the view hears of the result, so a Follow() called from there
    // finds it closed.
    QDialog::done(result);
    // Closing the panel any way but 确定 plays on.
    view_.FinishCounting(result == QDialog::Accepted);
}
