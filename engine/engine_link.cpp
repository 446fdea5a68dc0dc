// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/engine_link.h"

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "model/notation.h"

namespace {

constexpr char kStartFailedText[] = "加载程序gnogo失败!";
constexpr char kStartFailedAdvice[] =
    "在 Debian 上可以用 sudo apt install gnugo 安装 GNU Go，或在“设置 → "
    "引擎设置…”中选择另一个引擎。";
constexpr char kWriteFailedText[] = "写管道消息失败!";
constexpr char kReadFailedText[] = "读取管道消息失败!";
constexpr char kWhiteToMoveText[] =
    "现在轮到白方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。";
constexpr char kBlackToMoveText[] =
    "现在轮到黑方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。";

// How long the engine may take to leave after its answer to "quit" before it is killed.
constexpr int kQuitGraceMs = 1000;
// When the program ends, how long an idle engine may take to answer quit, and then to leave:
// the program is gone within two seconds whatever the engine does.
constexpr int kEndingWaitMs = 700;

}  // namespace

std::string EngineTimeoutText(const std::string& program, int timeoutMs) {
    const std::string name = QFileInfo(QString::fromStdString(program)).fileName().toStdString();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", timeoutMs / 1000.0);
    return "引擎“" + name + "”在规定时间（" + seconds + " 秒）内没有应答。";
}

std::string EngineLink::ReadFailureText(ReplyWait wait) const {
    // An engine still there has had its time; one that has gone or broke the protocol is told
    // as a broken pipe.
    if (channel_->IsRunning()) return EngineTimeoutText(command_.program, TimeoutOf(wait));
    return kReadFailedText;
}

EngineLink::EngineLink(CTessikDoc& doc, MessageSink& sink, EngineCommand command,
                       GtpTimeouts timeouts)
    : doc_(doc),
      sink_(sink),
      command_(std::move(command)),
      timeouts_(timeouts),
      channel_(std::make_unique<GtpChannel>()),
      random_(std::random_device{}()) {}

// The pending read goes first, because its callback captures this link; the exchange holds
// references to members and goes before them.
EngineLink::~EngineLink() {
    channel_->CancelRead();
    exchange_.reset();
}

// The observer is kept as well as passed on, since EnsureEngine hands it to the channel of each
// later start.
void EngineLink::SetCommandObserver(std::function<void(const std::string&)> observer) {
    observer_ = std::move(observer);
    channel_->SetCommandObserver(observer_);
}

// The new state is stored before the event, so a handler that asks State() sees it, and setting
// the same state again raises no event.
void EngineLink::SetState(LinkState state) {
    if (state_ == state) return;
    state_ = state;
    if (events_.stateChanged) events_.stateChanged();
}

void EngineLink::DocumentChanged() {
    if (events_.documentChanged) events_.documentChanged();
}

int EngineLink::TimeoutOf(ReplyWait wait) const {
    return wait == ReplyWait::kMove ? timeouts_.moveMs : timeouts_.commandMs;
}

// --- Play mode ---------------------------------------------------------------------------------

void EngineLink::OnTogglePlayMode() {
    if (betweenHumans_) {  // a hint or the komi under way between humans: dropped
        KillEngine();
        betweenHumans_ = false;
        state_ = LinkState::kHumanHuman;
    }
    if (state_ == LinkState::kHumanHuman) {
        SetState(LinkState::kReady);
        if (!EnsureEngine()) return;
        // Switched on with the engine's colour to move, the engine takes its turn at once (its
        // board is brought in step first); otherwise it is told the board and cleared.
        if (EngineToMove()) {
            StartExchange(UserMove::kNone, {});
            return;
        }
        commands_ = {{"clear_board\n", ReplyWait::kCommand},
                     {"komi " + doc_.GetKomi().ToString() + "\n", ReplyWait::kCommand}};
        Converse({"boardsize " + std::to_string(doc_.BoardSize()) + "\n", ReplyWait::kCommand});
        return;
    }
    const bool talking = state_ == LinkState::kThinking;
    SetState(LinkState::kHumanHuman);
    if (talking)
        KillEngine();  // it is starting or thinking: no waiting for it
    else
        StopEngine();
}

void EngineLink::OnDestroy() {
    // Between humans an engine runs only when it gave a hint.
    if (state_ == LinkState::kStartFailed) return;
    if (state_ == LinkState::kHumanHuman && !channel_->HasProcess()) return;
    const bool talking = state_ == LinkState::kThinking;
    state_ = LinkState::kLocked;  // the window is going: nobody to tell
    if (talking) {
        KillEngine();
    } else {
        // No event loop is left to finish a stop in the background, and no window to tell of
        // an engine that does not answer quit: it gets short waits, then it is killed.
        eventLoop_ = false;
        engineBoard_.Forget();
        if (channel_->IsRunning() && channel_->Write("quit\n", kEndingWaitMs))
            channel_->Read(std::min(kEndingWaitMs, timeouts_.commandMs));
        channel_->Close(kEndingWaitMs);
    }
    retiring_.clear();
}

bool EngineLink::EnsureEngine() {
    if (channel_->HasProcess()) return true;  // one that has gone is found out by its first command
    engineBoard_.Forget();
    abilities_ = {};
    channel_->SetCommandObserver(observer_);
    channel_->SetTrafficObserver(
        [this](bool sent, std::string_view bytes) { log_.Add(sent, bytes); });
    if (channel_->Start(command_)) return true;
    SetState(LinkState::kStartFailed);
    sink_.ShowMessageWithAdvice(kAppCaption, kStartFailedText, kStartFailedAdvice);
    return false;
}

// An exchange whose OnReply is still on the call stack must not be destroyed here; the flag leaves
// that to OnAsyncReply once the call has returned. The queued commands go too, or they would be
// sent to the next engine.
void EngineLink::KillEngine() {
    channel_->CancelRead();
    if (insideExchange_ > 0)
        conversationDropped_ = true;
    else
        exchange_.reset();
    commands_.clear();
    engineBoard_.Forget();
    channel_->Close(0);
}

void EngineLink::EndEngine(const std::string& text) {
    KillEngine();
    // The game stays as it is; the next move starts a fresh engine and brings it in step.
    if (state_ == LinkState::kThinking)
        SetState(betweenHumans_ ? LinkState::kHumanHuman : LinkState::kReady);
    betweenHumans_ = false;
    sink_.ShowMessage(kErrorCaption, text);
}

void EngineLink::StopEngine() {
    engineBoard_.Forget();
    if (!channel_->HasProcess()) return;  // never started, or the start failed
    if (eventLoop_) {
        RetireInBackground();
        return;
    }
    // An engine that has already ended has nobody left to say quit to.
    if (channel_->IsRunning()) {
        WritePipeMessage("quit\n");
        ReadPipeMessage(ReplyWait::kCommand);
    }
    channel_->Close(kQuitGraceMs);
}

// Moves the old channel aside and puts a new one in its place, so the next engine can start while
// the old one is still quitting. Entries already reaped are swept out at the next retirement, not
// from their own callback.
void EngineLink::RetireInBackground() {
    std::erase_if(retiring_, [](const Retiring& r) { return *r.reaped; });
    Retiring r{std::move(channel_), std::make_shared<bool>(false)};
    channel_ = std::make_unique<GtpChannel>();
    GtpChannel* old = r.channel.get();
    // The callbacks hold the channel's address and a share of the flag, not this link or the
    // vector entry. Both stay valid when retiring_ grows and moves its entries, because the
    // channel itself lives on the heap.
    auto close = [old, reaped = r.reaped](int graceMs) {
        old->CloseAsync(graceMs, [reaped] { *reaped = true; });
    };
    retiring_.push_back(std::move(r));
    // The answer to quit is not looked at: a reply or a time-out both lead to the close with its
    // grace. An engine that has ended, or cannot be written to, gets no grace.
    if (old->IsRunning() && old->Write("quit\n", timeouts_.commandMs))
        old->ReadAsync(timeouts_.commandMs,
                       [close](std::optional<std::string>) { close(kQuitGraceMs); });
    else
        close(0);
}

void EngineLink::StopThinking() {
    if (state_ != LinkState::kThinking) return;
    KillEngine();
    if (betweenHumans_) {  // the next hint starts another
        betweenHumans_ = false;
        SetState(LinkState::kHumanHuman);
        return;
    }
    SetState(LinkState::kReady);
    if (!EnsureEngine()) return;
    const auto commands = engineBoard_.StepCommands(doc_, doc_.BoardSize());
    for (size_t i = 1; i < commands.size(); ++i)
        commands_.push_back({commands[i], ReplyWait::kCommand});
    commands_.push_back({"komi " + doc_.GetKomi().ToString() + "\n", ReplyWait::kCommand});
    Converse({commands.front(), ReplyWait::kCommand});
}

// --- Channel operations for the blocking road --------------------------------------------------

bool EngineLink::WritePipeMessage(const std::string& text) {
    if (channel_->Write(text, timeouts_.commandMs)) return true;
    sink_.ShowMessage(kErrorCaption, kWriteFailedText);
    return false;
}

std::optional<std::string> EngineLink::ReadPipeMessage(ReplyWait wait) {
    auto reply = channel_->Read(TimeoutOf(wait));
    if (!reply) sink_.ShowMessage(kErrorCaption, ReadFailureText(wait));
    return reply;
}

std::optional<std::string> EngineLink::Transact(const std::string& command, ReplyWait wait) {
    if (!channel_->Write(command, timeouts_.commandMs)) {
        EndEngine(kWriteFailedText);
        return std::nullopt;
    }
    auto reply = channel_->Read(TimeoutOf(wait));
    if (!reply) {
        EndEngine(ReadFailureText(wait));
        return std::nullopt;
    }
    engineBoard_.Observe(command, reply);
    return reply;
}

// Works only from kReady and leaves the state there while it blocks. The first failed command
// stops the sequence, as Transact has then ended the engine.
void EngineLink::BringInStep() {
    if (state_ != LinkState::kReady || !EnsureEngine()) return;
    if (engineBoard_.InStepWith(doc_, doc_.BoardSize())) return;
    for (const std::string& command : engineBoard_.StepCommands(doc_, doc_.BoardSize()))
        if (!Transact(command, ReplyWait::kCommand)) return;
}

// --- The user's moves ----------------------------------------------------------------------------

std::optional<std::string> EngineLink::Click(MovePoint p) {
    if (!AcceptsClicks()) return std::nullopt;
    if (state_ == LinkState::kReady && EngineToMove()) {
        UserMoves(UserMove::kStone, p);  // answered with the message, before any test
        return std::nullopt;
    }
    if (auto refusal = doc_.TestUserStone(p.col, p.row)) return refusal;
    UserMoves(UserMove::kStone, p);
    return std::nullopt;
}

void EngineLink::Pass() {
    UserMoves(UserMove::kPass);
}

void EngineLink::DudBomb() {
    UserMoves(UserMove::kDudBomb);
}

void EngineLink::UserMoves(UserMove move, MovePoint p) {
    if (state_ == LinkState::kHumanHuman) {
        if (move == UserMove::kStone) doc_.PlayMove(p.col, p.row);
        if (move == UserMove::kPass) doc_.Pass();
        if (move == UserMove::kDudBomb) doc_.DudBomb();
        DocumentChanged();
        return;
    }
    if (state_ != LinkState::kReady) return;  // no engine to answer
    if (EngineToMove()) {
        sink_.ShowMessage(kAppCaption,
                          computerColour_ == kWhite ? kWhiteToMoveText : kBlackToMoveText);
        return;
    }
    StartExchange(move, p);
}

bool EngineLink::CanEngineMove() const {
    return state_ == LinkState::kReady && EngineToMove();
}

void EngineLink::EngineMove() {
    if (CanEngineMove()) StartExchange(UserMove::kNone, {});
}

void EngineLink::Hint() {
    if (!CanHint()) return;
    hint_.reset();
    if (state_ == LinkState::kHumanHuman) {
        betweenHumans_ = true;
        if (!EnsureEngine()) {  // no engine between humans: the mode stays as it was
            betweenHumans_ = false;
            SetState(LinkState::kHumanHuman);
            return;
        }
    }
    StartExchange(UserMove::kHint, {});
}

std::optional<EngineLink::HintAnswer> EngineLink::CurrentHint() const {
    if (!hint_ || hint_->moveCount != doc_.MoveCount() || hint_->record != doc_.Record() ||
        !(hint_->shown == doc_.Current().Shown()))
        return std::nullopt;
    return hint_->answer;
}

std::optional<std::vector<MovePoint>> EngineLink::DeadStones() {
    const bool waiting = state_ == LinkState::kReady || state_ == LinkState::kHumanHuman;
    if (!waiting || !channel_->HasProcess() || !channel_->IsRunning()) return std::nullopt;
    if (!abilities_.known) {
        const auto reply = Transact("list_commands\n", ReplyWait::kCommand);
        if (!reply) return std::nullopt;
        abilities_.Read(reply);
    }
    if (!abilities_.Offers("final_status_list")) return std::nullopt;
    const int n = doc_.BoardSize();
    if (!engineBoard_.InStepWith(doc_, n))
        for (const std::string& command : engineBoard_.StepCommands(doc_, n))
            if (!Transact(command, ReplyWait::kCommand)) return std::nullopt;
    const auto reply = Transact("final_status_list dead\n", ReplyWait::kMove);
    if (!reply || reply->rfind("=", 0) != 0) return std::nullopt;
    std::vector<MovePoint> dead;
    std::istringstream words(reply->substr(1));
    for (std::string w; words >> w;)
        if (const auto p = ParseGtpVertex(w, n)) dead.push_back(*p);
    return dead;
}

void EngineLink::KomiChanged() {
    if (!channel_->HasProcess() || !channel_->IsRunning()) return;
    const std::string komi = doc_.GetKomi().ToString();
    if (engineBoard_.Komi() == komi) return;
    if (state_ == LinkState::kHumanHuman)
        betweenHumans_ = true;
    else if (state_ != LinkState::kReady)
        return;  // told before its next move
    Converse({"komi " + komi + "\n", ReplyWait::kCommand});
}

// --- Conversations -------------------------------------------------------------------------------

void EngineLink::StartExchange(UserMove move, MovePoint userStone) {
    if (!EnsureEngine()) return;  // nothing is played when no engine can answer
    exchange_.emplace(doc_, sink_, engineBoard_, abilities_, counts_, random_);
    const size_t recordBefore = doc_.Record().size();
    const int movesBefore = doc_.MoveCount();
    const GtpRequest first = exchange_->Begin(move, userStone);
    // The user's move is drawn before the engine is asked.
    if (doc_.MoveCount() != movesBefore || doc_.Record().size() != recordBefore) DocumentChanged();
    Converse(first);
}

// An exchange reports replies to engineBoard_ itself, so only replies to fixed commands are
// observed here. The counter marks the time inside OnReply, when KillEngine must leave the
// exchange alive.
std::optional<GtpRequest> EngineLink::NextRequest(const std::optional<std::string>& reply) {
    if (exchange_) {
        ++insideExchange_;
        auto next = exchange_->OnReply(reply);
        --insideExchange_;
        return next;
    }
    engineBoard_.Observe(asked_.command, reply);
    if (commands_.empty()) return std::nullopt;
    GtpRequest next = std::move(commands_.front());
    commands_.pop_front();
    return next;
}

void EngineLink::Converse(GtpRequest first) {
    SetState(LinkState::kThinking);
    if (eventLoop_) {
        SendAsync(first);
        return;
    }
    GtpRequest request = std::move(first);
    for (;;) {
        asked_ = request;
        if (!channel_->Write(request.command, timeouts_.commandMs))
            return EndEngine(kWriteFailedText);
        const auto reply = channel_->Read(TimeoutOf(request.wait));
        if (!reply) return EndEngine(ReadFailureText(request.wait));
        const auto next = NextRequest(reply);
        if (!next) break;
        request = *next;
    }
    EndConversation();
}

void EngineLink::SendAsync(const GtpRequest& request) {
    // Stored before the write, because NextRequest needs the command to interpret the reply.
    asked_ = request;
    if (!channel_->Write(request.command, timeouts_.commandMs)) return EndEngine(kWriteFailedText);
    channel_->ReadAsync(TimeoutOf(request.wait), [this](std::optional<std::string> reply) {
        OnAsyncReply(std::move(reply));
    });
}

void EngineLink::OnAsyncReply(std::optional<std::string> reply) {
    if (!reply) return EndEngine(ReadFailureText(asked_.wait));
    const int movesBefore = doc_.MoveCount();
    const size_t recordBefore = doc_.Record().size();
    const auto next = NextRequest(reply);
    if (conversationDropped_) {  // stopped while a message of the exchange was shown
        conversationDropped_ = false;
        exchange_.reset();
        return;
    }
    if (doc_.MoveCount() != movesBefore || doc_.Record().size() != recordBefore) DocumentChanged();
    if (state_ != LinkState::kThinking) return;
    if (next)
        SendAsync(*next);
    else
        EndConversation();
}

void EngineLink::EndConversation() {
    const bool locked = exchange_ && exchange_->outcome() == EngineExchange::Outcome::kLocked;
    if (exchange_ && exchange_->outcome() == EngineExchange::Outcome::kFinished &&
        exchange_->hinting())
        hint_ =
            GivenHint{{exchange_->hint()}, doc_.Record(), doc_.MoveCount(), doc_.Current().Shown()};
    exchange_.reset();
    commands_.clear();
    const bool humans = betweenHumans_;
    betweenHumans_ = false;
    if (humans)
        SetState(LinkState::kHumanHuman);
    else
        SetState(locked ? LinkState::kLocked : LinkState::kReady);
}
