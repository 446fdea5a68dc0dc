// The play-mode side of the board window: human-human or human-computer play, the engine's
// start and stop, the channel operations that show their own failures, and the engine's answer
// to a stone of the user, run either blocking (batch tool) or from the event loop (window).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/engine_command.h"
#include "engine/engine_exchange.h"
#include "engine/gtp_channel.h"
#include "engine/message_sink.h"
#include "model/document.h"

class EngineLink {
  public:
    // Sets g_bEngineLinkOpen, as creating the board window does.
    EngineLink(CTessikDoc& doc, MessageSink& sink, EngineCommand command,
               GtpTimeouts timeouts = GtpTimeouts::FromEnvironment());
    ~EngineLink();  // a running engine is killed without a word; OnDestroy is the polite stop
    EngineLink(const EngineLink&) = delete;
    EngineLink& operator=(const EngineLink&) = delete;

    // --- Play mode (command 切换人人和人机对弈模式) and window destruction -------------------
    void OnTogglePlayMode();
    void OnDestroy();
    bool ComputerMode() const { return m_nPlayMode == 2; }
    // The click gate: closed during an exchange, after a lost move reply, after a failed start.
    bool AcceptsClicks() const;

    // --- Engine and channel -----------------------------------------------------------------
    bool StartEngine();  // true when the engine runs; it has then been sent its board
    void StopEngine();   // quit, a short wait for the exit, then kill; nothing when no engine
    bool WritePipeMessage(const std::string& text);
    std::optional<std::string> ReadPipeMessage(ReplyWait wait);
    bool EngineRunning() const { return channel_.IsRunning(); }

    // --- The engine's answer to the user's stone --------------------------------------------
    // The stone has passed the user's tests; it is played first. Blocks until the exchange ends.
    void RunExchange(int col, int row);
    // The same driven by the event loop: returns once the user's stone is played and the first
    // command is out. documentChanged runs after each stone the exchange adds, finished once at
    // the end. Do not destroy the link from inside either.
    void BeginExchange(int col, int row, std::function<void()> documentChanged,
                       std::function<void()> finished);
    bool ExchangeRunning() const { return static_cast<bool>(exchange_); }

    GtpChannel& Channel() { return channel_; }

    // --- Board-window state -----------------------------------------------------------------
    int m_nPlayMode = 0;     // 0 human-human, 2 human-computer
    int m_nModeToggles = 0;  // odd: human-computer mode was just switched on
    uint8_t m_bAcceptClicks = 1;
    int m_nGtpBoardSize = 0;  // the size the engine was told at its start

  private:
    void SendAsync(const GtpRequest& request);
    void OnAsyncReply(std::optional<std::string> reply);
    void EndExchange();
    int TimeoutOf(ReplyWait wait) const;

    CTessikDoc& doc_;
    MessageSink& sink_;
    EngineCommand command_;
    GtpTimeouts timeouts_;
    GtpChannel channel_;
    std::mt19937 random_;
    std::optional<EngineExchange> exchange_;
    std::function<void()> documentChanged_;
    std::function<void()> finished_;
    int insideExchange_ = 0;
    bool exchangeCancelled_ = false;
};
