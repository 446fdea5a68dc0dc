// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Autosave: after every change the game is written, at most once a second, to a file of this
// window in the user's state folder, and a clean end removes it again. A file whose program is
// gone is left from a run that did not end cleanly; the next start offers to restore it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "model/document.h"

class CMainFrame;

// $XDG_STATE_HOME/Weyra, else ~/.local/state/Weyra.
QString AutosaveFolder();

// The game as the autosave keeps it: record, move, stars set by hand, modes, file identity and
// modified flag.
QByteArray EncodeAutosave(const CTessikDoc& doc);
// The game of an autosave file put into the document; false, and the document untouched, for
// bytes that are no such game.
bool DecodeAutosave(const QByteArray& bytes, CTessikDoc& doc);

class Autosave : public QObject {
    Q_OBJECT

  public:
    explicit Autosave(const CTessikDoc& doc);
    ~Autosave() override;

    // The game may have changed: it is written now, or a second after the last write.
    void Changed();
    // The clean end: the file goes.
    void Discard();
    QString Path() const { return path_; }
    static constexpr int kMinIntervalMs = 1000;

    // The files of programs that are gone, newest first.
    static QStringList LeftOver();

  private:
    void Write();

    const CTessikDoc& doc_;
    QString path_;
    QTimer timer_;
    QElapsedTimer sinceWrite_;
};

// At start, before anything else: the newest file left over is offered (恢复 / 放弃); restored,
// it becomes the window's game. Either way that file goes; older ones wait for a later start.
void OfferRecovery(CMainFrame& frame);
