// The play-mode side of the board window: human-human or human-computer play, the engine's
// start and stop, the channel operations that show their own failures, and the user's click
// with the engine's answer to it, run either blocking (batch tool) or from the event loop
// (window).
#pragma once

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

// Where the link stands; the click gate is open in kHumanHuman and kReady only.
enum class LinkState {
    kHumanHuman,   // no engine: the user plays both sides
    kReady,        // human-computer mode, the engine waits for the user's stone
    kThinking,     // an exchange is under way
    kLocked,       // a move reply was lost or unusable, or the window is gone
    kStartFailed,  // human-computer mode, but the engine could not be started
};

class EngineLink {
  public:
    EngineLink(CTessikDoc& doc, MessageSink& sink, EngineCommand command,
               GtpTimeouts timeouts = GtpTimeouts::FromEnvironment());
    ~EngineLink();  // a running engine is killed without a word; OnDestroy is the polite stop
    EngineLink(const EngineLink&) = delete;
    EngineLink& operator=(const EngineLink&) = delete;

    // What the window hears while the link is driven from the event loop.
    struct Events {
        std::function<void()> documentChanged;  // after each move the link plays
        std::function<void()> stateChanged;     // State() has changed
    };
    // From now on exchanges run from the event loop; without it they block until done. Do not
    // destroy the link from inside an event.
    void DriveFromEventLoop(Events events) {
        events_ = std::move(events);
        eventLoop_ = true;
    }

    // --- Play mode (command 切换人人和人机对弈模式) and window destruction -------------------
    void OnTogglePlayMode();
    void OnDestroy();
    LinkState State() const { return state_; }
    bool ComputerMode() const { return state_ != LinkState::kHumanHuman; }
    bool AcceptsClicks() const {
        return state_ == LinkState::kHumanHuman || state_ == LinkState::kReady;
    }
    bool ExchangeRunning() const { return state_ == LinkState::kThinking; }

    // --- The user's moves and the engine's ----------------------------------------------------
    // The user plays black and the engine white. In human-computer mode with White to move the
    // user's moves are answered with a message; the engine moves on EngineMove.
    // A left click: the gate, the user's tests, the stone, and in human-computer mode the
    // engine's answer. Answers the refusal text when the stone is refused; the caller shows it.
    std::optional<std::string> Click(MovePoint p);
    void Pass();
    void DudBomb();
    // The command 电脑走棋: the engine brings its board in step and moves for White.
    void EngineMove();
    bool CanEngineMove() const;
    // Brings the engine's board in step with the game now, as happens before every genmove.
    void BringInStep();

    // --- Engine and channel -----------------------------------------------------------------
    bool StartEngine();  // true when the engine runs; it has then been sent its board
    void StopEngine();   // quit, a short wait for the exit, then kill; nothing when no engine
    bool WritePipeMessage(const std::string& text);
    std::optional<std::string> ReadPipeMessage(ReplyWait wait);
    bool EngineRunning() const { return channel_.IsRunning(); }
    const EngineBoard& Board() const { return engineBoard_; }  // what the engine holds

    GtpChannel& Channel() { return channel_; }

  private:
    // The user's move in the current mode: played at once between humans, with the engine's
    // answer against the computer.
    void UserMoves(UserMove move, MovePoint p = {});
    bool WhiteToMove() const { return doc_.SideToMove() == kWhite; }
    void SetState(LinkState state);
    void DocumentChanged();
    std::optional<std::string> Transact(const std::string& command, ReplyWait wait);
    void RunExchange(UserMove move, MovePoint userStone);
    void BeginExchange(UserMove move, MovePoint userStone);
    void SendAsync(const GtpRequest& request);
    void OnAsyncReply(std::optional<std::string> reply);
    void EndExchange();
    void SettleAfter(EngineExchange::Outcome outcome);
    int TimeoutOf(ReplyWait wait) const;

    CTessikDoc& doc_;
    MessageSink& sink_;
    EngineCommand command_;
    GtpTimeouts timeouts_;
    GtpChannel channel_;
    std::mt19937 random_;
    LinkState state_ = LinkState::kHumanHuman;
    EngineBoard engineBoard_;
    Events events_;
    bool eventLoop_ = false;
    std::optional<EngineExchange> exchange_;
    int insideExchange_ = 0;
    bool exchangeCancelled_ = false;
};
