// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The panel of counting (数子): each side's points, the komi and the result under the strings
// marked dead, with 确定 (keep the result with the game) and 取消 (play on). It stays beside the
// board while the user clicks strings dead or alive.
#pragma once

#include <QDialog>
#include <QLabel>

class CPlayView;

class CCountPanel : public QDialog {
    Q_OBJECT

  public:
    CCountPanel(CPlayView& view, QWidget* parent);

    // The figures of the count as it stands; shown while counting, hidden otherwise.
    void Follow();
    QString Text() const;

  protected:
    void done(int result) override;

  private:
    CPlayView& view_;
    QLabel figures_;
};
