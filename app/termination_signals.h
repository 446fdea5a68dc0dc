// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C in the terminal) end the desktop program
// the way closing its window does, from the event loop: the handler itself only writes the
// signal's number to a pipe that the event loop watches.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class TerminationSignals : public QObject {
  public:
    // onSignal runs from the event loop once for each signal that arrives. One object at a time.
    explicit TerminationSignals(std::function<void(int signal)> onSignal);
    ~TerminationSignals() override;  // the signals' default actions again
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    bool Installed() const { return notifier_ != nullptr; }

  private:
    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};
