// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "ui/game_info_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/message_sink.h"
#include "ui/message_box.h"

namespace {

// Shows a game's details in line edits and builds a new GameInfo from them on request; the game
// itself is not touched here. The constructor copies the given info, fills the fields and lays out
// the rows, and Info() overlays the edited texts on that copy. Komi travels separately, as text
// that KomiValue() parses anew at each call, and done() uses that parse to decide whether the
// dialog may close. PlayersText is independent of the dialog and needs only a GameInfo.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string S(const QLineEdit& field) {
    return field.text().trimmed().toStdString();
}

QString Player(const std::string& name, const std::string& rank) {
    return rank.empty() ? Q(name) : Q(name) + " " + Q(rank);
}

}  // namespace

// The names decide, not the ranks: with both names empty the result is empty even if a rank is
// set, and a missing name becomes "？" without its rank. Black "A" of rank "3d" against an unnamed
// White gives "黑 A 3d 对 白 ？".
QString PlayersText(const GameInfo& info) {
    if (info.blackPlayer.empty() && info.whitePlayer.empty()) return {};
    const QString black = info.blackPlayer.empty() ? QString::fromUtf8("？")
                                                   : Player(info.blackPlayer, info.blackRank);
    const QString white = info.whitePlayer.empty() ? QString::fromUtf8("？")
                                                   : Player(info.whitePlayer, info.whiteRank);
    return QCoreApplication::translate("GameInfo", "黑 %1 对 白 %2").arg(black, white);
}

CGameInfoDlg::CGameInfoDlg(const GameInfo& info, const Komi& komi, QWidget* parent)
    : QDialog(parent), given_(info) {
    setWindowTitle(QCoreApplication::translate("GameInfo", "棋局信息"));
    auto* form = new QFormLayout;
    // The order here is the order of the rows. The labels are only marked for translation at this
    // point and are looked up in the loop below; the string pointers refer to the caller's info,
    // so the table must not outlive the constructor.
    const std::pair<QLineEdit*, std::pair<const char*, const std::string*>> fields[] = {
        {&blackPlayer_, {QT_TRANSLATE_NOOP("GameInfo", "黑方(&B)："), &info.blackPlayer}},
        {&blackRank_, {QT_TRANSLATE_NOOP("GameInfo", "黑方段位："), &info.blackRank}},
        {&whitePlayer_, {QT_TRANSLATE_NOOP("GameInfo", "白方(&W)："), &info.whitePlayer}},
        {&whiteRank_, {QT_TRANSLATE_NOOP("GameInfo", "白方段位："), &info.whiteRank}},
        {&result_, {QT_TRANSLATE_NOOP("GameInfo", "结果(&R)："), &info.result}},
        {&date_, {QT_TRANSLATE_NOOP("GameInfo", "日期(&D)："), &info.date}},
        {&event_, {QT_TRANSLATE_NOOP("GameInfo", "赛事(&E)："), &info.event}},
        {&gameName_, {QT_TRANSLATE_NOOP("GameInfo", "棋局名称(&N)："), &info.gameName}},
    };
    for (const auto& [field, label] : fields) {
        field->setText(Q(*label.second));
        form->addRow(QCoreApplication::translate("GameInfo", label.first), field);
        // Komi is not part of GameInfo and so has no entry in the table; its row is slipped in
        // after White's rank.
        if (field == &whiteRank_) {
            komi_.setText(Q(komi.ToString()));
            form->addRow(QCoreApplication::translate("GameInfo", "贴目(&K)："), &komi_);
        }
    }
    comment_.setPlainText(Q(info.comment));
    form->addRow(QCoreApplication::translate("GameInfo", "评论(&C)："), &comment_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("GameInfo", "确定"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("GameInfo", "取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

GameInfo CGameInfoDlg::Info() const {
    GameInfo info = given_;
    info.blackPlayer = S(blackPlayer_);
    info.blackRank = S(blackRank_);
    info.whitePlayer = S(whitePlayer_);
    info.whiteRank = S(whiteRank_);
    info.result = S(result_);
    info.date = S(date_);
    info.event = S(event_);
    info.gameName = S(gameName_);
    // Unlike the single-line fields, the comment is not trimmed, so its blank lines and
    // indentation survive.
    info.comment = comment_.toPlainText().toStdString();
    return info;
}

std::optional<Komi> CGameInfoDlg::KomiValue() const {
    return Komi::Parse(S(komi_));
}

// Both accept() and reject() end here, so one check covers every way of accepting, and cancelling
// is never held up by a bad komi.
void CGameInfoDlg::done(int result) {
    // A komi that is no number keeps the dialog open, with the reason.
    if (result == QDialog::Accepted && !KomiValue()) {
        ShowMessageBox(
            {this, QMessageBox::Warning, QString::fromUtf8(kAppCaption),
             QCoreApplication::translate("GameInfo", "贴目应是一个数，例如 7.5、6.5 或 0。"),
             QMessageBox::Ok});
        komi_.setFocus();
        return;
    }
    QDialog::done(result);
}
