#include "engine/engine_link.h"

#include "model/globals.h"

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
      random_(std::random_device{}()) {
    g_bEngineLinkOpen = 1;
}

EngineLink::~EngineLink() {
    channel_.CancelRead();
    exchange_.reset();
}

bool EngineLink::AcceptsClicks() const {
    return m_bAcceptClicks != 0 && g_bEngineLinkOpen != 0;
}

void EngineLink::OnTogglePlayMode() {
    ++m_nModeToggles;
    g_bEngineLinkOpen = 1;
    m_bAcceptClicks = 1;
    if (m_nModeToggles % 2 == 1) {
        m_nPlayMode = 2;
        StartEngine();  // on failure the link is closed and clicks wait for the next switch
    } else {
        m_nPlayMode = 0;
        StopEngine();
    }
}

void EngineLink::OnDestroy() {
    if (g_bEngineLinkOpen != 1 || m_nPlayMode != 2) return;
    g_bEngineLinkOpen = 0;
    StopEngine();
}

int EngineLink::TimeoutOf(ReplyWait wait) const {
    return wait == ReplyWait::kMove ? timeouts_.moveMs : timeouts_.commandMs;
}

bool EngineLink::StartEngine() {
    m_nGtpBoardSize = SelectedBoardSize();
    if (!channel_.Start(command_)) {
        sink_.ShowMessage(kAppCaption, kStartFailedText);
        g_bEngineLinkOpen = 0;
        return false;
    }
    // Failures here are reported by the channel operations and do not undo the start.
    WritePipeMessage("boardsize " + std::to_string(m_nGtpBoardSize) + "\n");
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

void EngineLink::RunExchange(int col, int row) {
    m_bAcceptClicks = 0;
    EngineExchange exchange(doc_, sink_, m_nGtpBoardSize, random_);
    GtpRequest request = exchange.Begin({col, row});
    for (;;) {
        WritePipeMessage(request.command);  // a failed write shows up again as a failed read
        const auto reply = ReadPipeMessage(request.wait);
        const auto next = exchange.OnReply(reply);
        if (!next) break;
        request = *next;
    }
    if (exchange.outcome() == EngineExchange::Outcome::kFinished) m_bAcceptClicks = 1;
}

void EngineLink::BeginExchange(int col, int row, std::function<void()> documentChanged,
                               std::function<void()> finished) {
    m_bAcceptClicks = 0;
    documentChanged_ = std::move(documentChanged);
    finished_ = std::move(finished);
    exchangeCancelled_ = false;
    exchange_.emplace(doc_, sink_, m_nGtpBoardSize, random_);
    SendAsync(exchange_->Begin({col, row}));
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
    if (documentChanged_ &&
        (doc_.m_nMoveCount != movesBefore || doc_.m_moveList.size() != recordBefore))
        documentChanged_();
    if (!exchange_) return;
    if (next)
        SendAsync(*next);
    else
        EndExchange();
}

void EngineLink::EndExchange() {
    if (exchange_->outcome() == EngineExchange::Outcome::kFinished) m_bAcceptClicks = 1;
    exchange_.reset();
    documentChanged_ = nullptr;
    auto finished = std::move(finished_);
    finished_ = nullptr;
    if (finished) finished();
}
