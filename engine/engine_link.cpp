#include "engine/engine_link.h"

namespace {

constexpr char kStartFailedText[] = "加载程序gnogo失败!";
constexpr char kWriteFailedText[] = "写管道消息失败!";
constexpr char kReadFailedText[] = "读取管道消息失败!";

// How long the engine may take to leave after its answer to "quit" before it is killed.
constexpr int kQuitGraceMs = 1000;

}  // namespace

EngineLink::EngineLink(CTessikDoc& doc, MessageSink& sink, EngineCommand command,
                       GtpTimeouts timeouts)
    : doc_(doc),
      sink_(sink),
      command_(std::move(command)),
      timeouts_(timeouts),
      random_(std::random_device{}()) {}

EngineLink::~EngineLink() {
    channel_.CancelRead();
    exchange_.reset();
}

void EngineLink::OnTogglePlayMode() {
    if (state_ == LinkState::kHumanHuman) {
        state_ = StartEngine() ? LinkState::kReady : LinkState::kStartFailed;
    } else {
        state_ = LinkState::kHumanHuman;
        StopEngine();
    }
}

void EngineLink::OnDestroy() {
    if (state_ == LinkState::kHumanHuman || state_ == LinkState::kStartFailed) return;
    state_ = LinkState::kLocked;
    StopEngine();
}

int EngineLink::TimeoutOf(ReplyWait wait) const {
    return wait == ReplyWait::kMove ? timeouts_.moveMs : timeouts_.commandMs;
}

bool EngineLink::StartEngine() {
    engineBoardSize_ = doc_.BoardSize();
    if (!channel_.Start(command_)) {
        sink_.ShowMessage(kAppCaption, kStartFailedText);
        return false;
    }
    // Failures here are reported by the channel operations and do not undo the start.
    WritePipeMessage("boardsize " + std::to_string(engineBoardSize_) + "\n");
    ReadPipeMessage(ReplyWait::kCommand);
    WritePipeMessage("clear_board\n");
    ReadPipeMessage(ReplyWait::kCommand);
    return true;
}

void EngineLink::StopEngine() {
    if (exchange_) {
        channel_.CancelRead();
        // Inside the exchange's own call (a message shown from it) it must finish that call first.
        if (insideExchange_ > 0)
            exchangeCancelled_ = true;
        else
            exchange_.reset();
    }
    if (!channel_.HasProcess()) return;  // never started, or the start failed
    // An engine that has already ended has nobody left to say quit to.
    if (channel_.IsRunning()) {
        WritePipeMessage("quit\n");
        ReadPipeMessage(ReplyWait::kCommand);
    }
    channel_.Close(kQuitGraceMs);
}

bool EngineLink::WritePipeMessage(const std::string& text) {
    if (channel_.Write(text, timeouts_.commandMs)) return true;
    sink_.ShowMessage(kErrorCaption, kWriteFailedText);
    return false;
}

std::optional<std::string> EngineLink::ReadPipeMessage(ReplyWait wait) {
    auto reply = channel_.Read(TimeoutOf(wait));
    if (!reply) sink_.ShowMessage(kErrorCaption, kReadFailedText);
    return reply;
}

std::optional<std::string> EngineLink::Click(MovePoint p) {
    if (!AcceptsClicks()) return std::nullopt;
    if (auto refusal = doc_.TestUserStone(p.col, p.row)) return refusal;
    if (state_ == LinkState::kHumanHuman) {
        doc_.PlayMove(p.col, p.row);
        if (events_.documentChanged) events_.documentChanged();
        return std::nullopt;
    }
    if (eventLoop_)
        BeginExchange(p);
    else
        RunExchange(p);
    return std::nullopt;
}

void EngineLink::SettleAfter(EngineExchange::Outcome outcome) {
    state_ = outcome == EngineExchange::Outcome::kFinished ? LinkState::kReady : LinkState::kLocked;
}

void EngineLink::RunExchange(MovePoint userStone) {
    state_ = LinkState::kThinking;
    EngineExchange exchange(doc_, sink_, engineBoardSize_, random_);
    GtpRequest request = exchange.Begin(userStone);
    for (;;) {
        WritePipeMessage(request.command);  // a failed write shows up again as a failed read
        const auto reply = ReadPipeMessage(request.wait);
        const auto next = exchange.OnReply(reply);
        if (!next) break;
        request = *next;
    }
    SettleAfter(exchange.outcome());
}

void EngineLink::BeginExchange(MovePoint userStone) {
    state_ = LinkState::kThinking;
    exchangeCancelled_ = false;
    exchange_.emplace(doc_, sink_, engineBoardSize_, random_);
    const GtpRequest first = exchange_->Begin(userStone);
    // The user's stone is drawn before the engine is asked.
    if (events_.documentChanged) events_.documentChanged();
    if (exchange_) SendAsync(first);
}

void EngineLink::SendAsync(const GtpRequest& request) {
    WritePipeMessage(request.command);
    if (!exchange_ || exchangeCancelled_) return;  // stopped while the failure was shown
    channel_.ReadAsync(TimeoutOf(request.wait), [this](std::optional<std::string> reply) {
        OnAsyncReply(std::move(reply));
    });
}

void EngineLink::OnAsyncReply(std::optional<std::string> reply) {
    if (!reply) sink_.ShowMessage(kErrorCaption, kReadFailedText);
    if (!exchange_) return;  // stopped while the failure was shown
    const int movesBefore = doc_.m_nMoveCount;
    const size_t recordBefore = doc_.m_moveList.size();
    ++insideExchange_;
    const auto next = exchange_->OnReply(reply);
    --insideExchange_;
    if (exchangeCancelled_) {
        exchange_.reset();
        exchangeCancelled_ = false;
        return;
    }
    if (events_.documentChanged &&
        (doc_.m_nMoveCount != movesBefore || doc_.m_moveList.size() != recordBefore))
        events_.documentChanged();
    if (!exchange_) return;
    if (next)
        SendAsync(*next);
    else
        EndExchange();
}

void EngineLink::EndExchange() {
    SettleAfter(exchange_->outcome());
    exchange_.reset();
    if (events_.finished) events_.finished();
}
