#include "engine/engine_link.h"

namespace {

constexpr char kStartFailedText[] = "加载程序gnogo失败!";
constexpr char kWriteFailedText[] = "写管道消息失败!";
constexpr char kReadFailedText[] = "读取管道消息失败!";
constexpr char kWhiteToMoveText[] =
    "现在轮到白方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。";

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

void EngineLink::SetState(LinkState state) {
    if (state_ == state) return;
    state_ = state;
    if (events_.stateChanged) events_.stateChanged();
}

void EngineLink::DocumentChanged() {
    if (events_.documentChanged) events_.documentChanged();
}

void EngineLink::OnTogglePlayMode() {
    if (state_ == LinkState::kHumanHuman) {
        SetState(StartEngine() ? LinkState::kReady : LinkState::kStartFailed);
        // Switched on with White to move: the engine takes White's turn at once.
        if (state_ == LinkState::kReady && WhiteToMove()) EngineMove();
    } else {
        SetState(LinkState::kHumanHuman);
        StopEngine();
    }
}

void EngineLink::OnDestroy() {
    if (state_ == LinkState::kHumanHuman || state_ == LinkState::kStartFailed) return;
    SetState(LinkState::kLocked);
    StopEngine();
}

int EngineLink::TimeoutOf(ReplyWait wait) const {
    return wait == ReplyWait::kMove ? timeouts_.moveMs : timeouts_.commandMs;
}

std::optional<std::string> EngineLink::Transact(const std::string& command, ReplyWait wait) {
    WritePipeMessage(command);  // a failed write shows up again as a failed read
    auto reply = ReadPipeMessage(wait);
    engineBoard_.Observe(command, reply);
    return reply;
}

bool EngineLink::StartEngine() {
    engineBoard_.Forget();
    if (!channel_.Start(command_)) {
        sink_.ShowMessage(kAppCaption, kStartFailedText);
        return false;
    }
    // Failures here are reported by the channel operations and do not undo the start.
    Transact("boardsize " + std::to_string(doc_.BoardSize()) + "\n", ReplyWait::kCommand);
    Transact("clear_board\n", ReplyWait::kCommand);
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
    engineBoard_.Forget();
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
    if (state_ == LinkState::kReady && WhiteToMove()) {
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
    if (WhiteToMove()) {
        sink_.ShowMessage(kAppCaption, kWhiteToMoveText);
        return;
    }
    if (eventLoop_)
        BeginExchange(move, p);
    else
        RunExchange(move, p);
}

bool EngineLink::CanEngineMove() const {
    return state_ == LinkState::kReady && WhiteToMove();
}

void EngineLink::EngineMove() {
    if (!CanEngineMove()) return;
    if (eventLoop_)
        BeginExchange(UserMove::kNone, {});
    else
        RunExchange(UserMove::kNone, {});
}

void EngineLink::BringInStep() {
    if (state_ != LinkState::kReady || engineBoard_.InStepWith(doc_, doc_.BoardSize())) return;
    for (const std::string& command : engineBoard_.StepCommands(doc_, doc_.BoardSize()))
        Transact(command, ReplyWait::kCommand);
}

void EngineLink::SettleAfter(EngineExchange::Outcome outcome) {
    SetState(outcome == EngineExchange::Outcome::kFinished ? LinkState::kReady
                                                           : LinkState::kLocked);
}

void EngineLink::RunExchange(UserMove move, MovePoint userStone) {
    SetState(LinkState::kThinking);
    EngineExchange exchange(doc_, sink_, engineBoard_, random_);
    GtpRequest request = exchange.Begin(move, userStone);
    for (;;) {
        WritePipeMessage(request.command);  // a failed write shows up again as a failed read
        const auto reply = ReadPipeMessage(request.wait);
        const auto next = exchange.OnReply(reply);
        if (!next) break;
        request = *next;
    }
    SettleAfter(exchange.outcome());
}

void EngineLink::BeginExchange(UserMove move, MovePoint userStone) {
    SetState(LinkState::kThinking);
    exchangeCancelled_ = false;
    exchange_.emplace(doc_, sink_, engineBoard_, random_);
    const size_t recordBefore = doc_.Record().size();
    const int movesBefore = doc_.MoveCount();
    const GtpRequest first = exchange_->Begin(move, userStone);
    // The user's move is drawn before the engine is asked.
    if (doc_.MoveCount() != movesBefore || doc_.Record().size() != recordBefore) DocumentChanged();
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
    const int movesBefore = doc_.MoveCount();
    const size_t recordBefore = doc_.Record().size();
    ++insideExchange_;
    const auto next = exchange_->OnReply(reply);
    --insideExchange_;
    if (exchangeCancelled_) {
        exchange_.reset();
        exchangeCancelled_ = false;
        return;
    }
    if (doc_.MoveCount() != movesBefore || doc_.Record().size() != recordBefore) DocumentChanged();
    if (!exchange_) return;
    if (next)
        SendAsync(*next);
    else
        EndExchange();
}

void EngineLink::EndExchange() {
    const auto outcome = exchange_->outcome();
    exchange_.reset();
    SettleAfter(outcome);
}
