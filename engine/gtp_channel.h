// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The engine process and the byte channel to it: commands go to its standard input, replies
// (with its standard error merged in) come back framed into GTP responses. No messages here:
// callers decide what the user is told.
//
// An engine that breaks the protocol, by writing more than kMaxHeldBytes without ending a
// response or by sending more responses than it was sent commands, is killed: nothing it says
// can be matched to a command any more, and it would go on filling memory. From then until
// Close every read and write fails as with an engine that has ended.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine_command.h"
#include "engine/gtp_framer.h"

class QProcess;
class QTimer;

class GtpChannel {
  public:
    using ReplyHandler = std::function<void(std::optional<std::string> reply)>;

    // Far beyond any response; diagnostic lines are dropped as they end and do not count.
    static constexpr size_t kMaxHeldBytes = 1 << 20;

    GtpChannel();
    ~GtpChannel();  // kills and reaps a process still there
    GtpChannel(const GtpChannel&) = delete;
    GtpChannel& operator=(const GtpChannel&) = delete;

    // Starts the engine; false when it cannot be started (then there is nothing to close).
    bool Start(const EngineCommand& command);
    // True from a successful Start to Close, even when the process has ended or was killed.
    bool HasProcess() const { return static_cast<bool>(process_); }
    bool IsRunning() const;
    long long ProcessId() const;  // 0 without a process

    // Writes the whole text; false when the engine is not there to take it.
    bool Write(const std::string& text, int timeoutMs);

    // Blocks until the response to the latest command is complete, the engine has ended or the
    // time-out has passed; nullopt in the last two cases. A response that arrives after its read
    // gave up is dropped when it arrives, so later reads stay in step with their commands.
    std::optional<std::string> Read(int timeoutMs);

    // The same without blocking: the handler runs from the event loop with the response or
    // nullopt. One read at a time; CancelRead drops a pending one without calling it.
    void ReadAsync(int timeoutMs, ReplyHandler handler);
    void CancelRead();

    // Waits up to graceMs for the process to leave, kills it if it is still there, reaps it.
    void Close(int graceMs);
    // The same from the event loop: done runs once the process is reaped. The channel must
    // live until then (destroying it kills and reaps at once).
    void CloseAsync(int graceMs, std::function<void()> done);

    // Sees every command written (tests look at the conversation with the real engine).
    void SetCommandObserver(std::function<void(const std::string&)> observer) {
        observer_ = std::move(observer);
    }
    // Sees every byte written (sent true) and read, for the log the user may read.
    void SetTrafficObserver(std::function<void(bool sent, std::string_view bytes)> observer) {
        traffic_ = std::move(observer);
    }

  private:
    void Pump();
    void Abandon();
    std::optional<std::string> TakeCurrent();
    void DeliverIfReady();
    void FailPending();

    std::unique_ptr<QProcess> process_;
    std::unique_ptr<QTimer> timer_;
    std::unique_ptr<QTimer> grace_;
    GtpFramer framer_;
    int owed_ = 0;  // responses still to come for the commands written
    bool writeBroken_ = false;
    bool abandoned_ = false;
    ReplyHandler pending_;
    int delivering_ = 0;
    std::function<void(const std::string&)> observer_;
    std::function<void(bool, std::string_view)> traffic_;
};
