// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/gtp_channel.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace {

// How long a killed engine may take to be reaped; SIGKILL cannot be refused, so this is ample.
constexpr int kReapMs = 5000;

int Remaining(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

}  // namespace

GtpChannel::GtpChannel() : timer_(std::make_unique<QTimer>()), grace_(std::make_unique<QTimer>()) {
    timer_->setSingleShot(true);
    grace_->setSingleShot(true);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { FailPending(); });
}

GtpChannel::~GtpChannel() {
    Close(0);
}

bool GtpChannel::Start(const EngineCommand& command) {
    Close(0);
    auto process = std::make_unique<QProcess>();
    // The engine's diagnostics share the reply channel; the framer skips them.
    process->setProcessChannelMode(QProcess::MergedChannels);
    // The engine dies with the program, even one killed with SIGKILL: an engine that ignores
    // the end of its input would otherwise think on for ever.
    const pid_t parent = ::getpid();
    process->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);  // the program ended before the line above
    });
    QStringList arguments;
    for (const std::string& a : command.arguments) arguments << QString::fromStdString(a);
    process->start(QString::fromStdString(command.program), arguments);
    if (!process->waitForStarted()) return false;

    QProcess* p = process.get();
    QObject::connect(p, &QProcess::readyRead, p, [this] {
        Pump();
        DeliverIfReady();
    });
    QObject::connect(p, &QProcess::finished, p, [this] {
        Pump();
        DeliverIfReady();
        FailPending();
    });
    process_ = std::move(process);
    return true;
}

bool GtpChannel::IsRunning() const {
    if (!process_ || abandoned_ || process_->state() != QProcess::Running) return false;
    // While a read is pending the event loop watches the process; polling here could run the
    // read's handler from inside this query.
    if (pending_) return true;
    // Lets the process notice an exit that happened while nobody was waiting on it.
    return !process_->waitForFinished(0);
}

long long GtpChannel::ProcessId() const {
    return process_ ? process_->processId() : 0;
}

bool GtpChannel::Write(const std::string& text, int timeoutMs) {
    if (observer_) observer_(text);
    // After a failed write Qt has given up on the engine's input; later bytes would only queue.
    if (writeBroken_ || !IsRunning()) return false;
    // Output that came since the last read is not the answer to this command.
    Pump();
    if (abandoned_) return false;
    const QByteArray data = QByteArray::fromStdString(text);
    if (traffic_) traffic_(true, text);
    writeBroken_ = true;
    if (process_->write(data) != data.size()) return false;
    // Owed from here: the engine may answer while the last bytes are still on their way.
    ++owed_;
    const QDeadlineTimer deadline(timeoutMs);
    while (process_->bytesToWrite() > 0)
        if (deadline.hasExpired() || !process_->waitForBytesWritten(Remaining(deadline)))
            return false;
    writeBroken_ = false;
    return true;
}

void GtpChannel::Pump() {
    if (!process_ || abandoned_) return;
    const QByteArray bytes = process_->readAll();
    if (bytes.isEmpty()) return;
    if (traffic_) traffic_(false, std::string_view(bytes.constData(), bytes.size()));
    framer_.Append(std::string_view(bytes.constData(), bytes.size()));
    // More responses than commands waiting for one: some answer nothing.
    if (framer_.Ready() > static_cast<size_t>(owed_) || framer_.Buffered() > kMaxHeldBytes)
        Abandon();
}

void GtpChannel::Abandon() {
    abandoned_ = true;
    framer_.Clear();
    owed_ = 0;
    process_->kill();  // reaped by Close
}

std::optional<std::string> GtpChannel::TakeCurrent() {
    while (auto response = framer_.Take()) {
        if (--owed_ == 0) return response;
        // Otherwise the late answer to a command whose read already gave up.
    }
    return std::nullopt;
}

std::optional<std::string> GtpChannel::Read(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        Pump();
        if (auto response = TakeCurrent()) return response;
        if (!process_ || abandoned_ || process_->state() != QProcess::Running) return std::nullopt;
        if (deadline.hasExpired()) return std::nullopt;
        process_->waitForReadyRead(Remaining(deadline));
    }
}

void GtpChannel::ReadAsync(int timeoutMs, ReplyHandler handler) {
    pending_ = std::move(handler);
    timer_->start(timeoutMs);
    Pump();
    DeliverIfReady();
    if (pending_ && !IsRunning()) FailPending();
}

void GtpChannel::CancelRead() {
    pending_ = nullptr;
    timer_->stop();
}

void GtpChannel::DeliverIfReady() {
    if (!pending_) return;
    auto response = TakeCurrent();
    if (!response) {
        if (abandoned_) FailPending();
        return;
    }
    ReplyHandler handler = std::move(pending_);
    CancelRead();
    ++delivering_;
    handler(std::move(response));
    --delivering_;
}

void GtpChannel::FailPending() {
    if (!pending_) return;
    ReplyHandler handler = std::move(pending_);
    CancelRead();
    ++delivering_;
    handler(std::nullopt);
    --delivering_;
}

void GtpChannel::CloseAsync(int graceMs, std::function<void()> done) {
    CancelRead();
    if (!process_ || process_->state() == QProcess::NotRunning) {
        Close(0);
        done();
        return;
    }
    process_->disconnect();
    process_->closeReadChannel(QProcess::StandardOutput);
    process_->closeWriteChannel();
    // Reaped outside the process's own signal; the grace timer belongs to this channel, so
    // nothing is left to run once it is gone.
    auto finish = [this, done] {
        grace_->disconnect();
        grace_->stop();
        QTimer::singleShot(0, grace_.get(), [this, done] {
            Close(0);
            done();
        });
    };
    QObject::connect(process_.get(), &QProcess::finished, grace_.get(), finish);
    QObject::connect(grace_.get(), &QTimer::timeout, grace_.get(), finish);
    grace_->start(graceMs);
}

void GtpChannel::Close(int graceMs) {
    CancelRead();
    framer_.Clear();
    owed_ = 0;
    writeBroken_ = false;
    abandoned_ = false;
    if (!process_) return;
    process_->disconnect();
    // Nothing more is read, so an engine that writes on cannot fill memory meanwhile; the end
    // of its input tells one that missed the quit to leave.
    process_->closeReadChannel(QProcess::StandardOutput);
    process_->closeWriteChannel();
    if (process_->state() != QProcess::NotRunning && !process_->waitForFinished(graceMs)) {
        process_->kill();
        process_->waitForFinished(kReapMs);
    }
    // Closing from inside a handler that one of the process's own signals called: the object
    // must outlive that signal, so the event loop deletes it. The process is reaped already.
    if (delivering_ > 0)
        process_.release()->deleteLater();
    else
        process_.reset();
}
