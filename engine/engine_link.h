// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The play-mode side of the board window: human-human or human-computer play, the engine's
// start and stop, and the user's moves with the engine's answers. Every conversation with the
// engine (the start, each move, the stop) runs either blocking (batch tool) or from the event
// loop (window), one at a time. A reply that does not come in time, or an engine that breaks
// the protocol or has gone, ends that engine: it is killed and reaped, the user is told, and the
// next use starts a fresh engine and brings it in step.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/engine_board.h"
#include "engine/engine_command.h"
#include "engine/engine_exchange.h"
#include "engine/gtp_channel.h"
#include "engine/gtp_log.h"
#include "engine/message_sink.h"
#include "model/document.h"

// Where the link stands; the click gate is open in kHumanHuman and kReady only.
enum class LinkState {
    kHumanHuman,   // no engine: the user plays both sides
    kReady,        // human-computer mode, the engine waits for the user's move
    kThinking,     // a conversation with the engine is under way: its start or a move
    kLocked,       // a move reply could not be used, or the window is gone
    kStartFailed,  // human-computer mode, but the engine could not be started
};

// The message for an engine that did not answer within timeoutMs, with the program's name.
std::string EngineTimeoutText(const std::string& program, int timeoutMs);

class EngineLink {
  public:
    EngineLink(CTessikDoc& doc, MessageSink& sink, EngineCommand command,
               GtpTimeouts timeouts = GtpTimeouts::FromEnvironment());
    ~EngineLink();  // engines still there are killed without a word; OnDestroy is the polite stop
    EngineLink(const EngineLink&) = delete;
    EngineLink& operator=(const EngineLink&) = delete;

    // What the window hears while the link is driven from the event loop.
    struct Events {
        std::function<void()> documentChanged;  // after each move the link plays
        std::function<void()> stateChanged;     // State() has changed
    };
    // From now on conversations run from the event loop; without it they block until done. Do
    // not destroy the link from inside an event.
    void DriveFromEventLoop(Events events) {
        events_ = std::move(events);
        eventLoop_ = true;
    }

    // --- Play mode (command 切换人人和人机对弈模式) and window destruction -------------------
    // Switching off while a conversation runs kills the engine at once; otherwise it is told
    // to quit, given its grace and then killed (in the background from the event loop).
    void OnTogglePlayMode();
    void OnDestroy();
    LinkState State() const { return state_; }
    bool ComputerMode() const { return state_ != LinkState::kHumanHuman && !betweenHumans_; }
    bool AcceptsClicks() const {
        return state_ == LinkState::kHumanHuman || state_ == LinkState::kReady;
    }
    bool ExchangeRunning() const { return state_ == LinkState::kThinking; }

    // --- The user's moves and the engine's ----------------------------------------------------
    // The engine plays White unless it is set to Black; the colour of a move goes by its number.
    // In human-computer mode with the engine's colour to move the user's moves are answered
    // with a message; the engine moves on EngineMove.
    void SetComputerColour(int colour) { computerColour_ = colour; }
    int ComputerColour() const { return computerColour_; }
    // A left click: the gate, the user's tests, the stone, and in human-computer mode the
    // engine's answer. Answers the refusal text when the stone is refused; the caller shows it.
    std::optional<std::string> Click(MovePoint p);
    void Pass();
    void DudBomb();
    // The command 电脑走棋: the engine brings its board in step and moves for its colour.
    void EngineMove();
    bool CanEngineMove() const;
    // The command 提示: the engine's best permitted move for the side to move, not played. In
    // human-human mode an engine is started for it and kept for the next hint. Blocking, the
    // answer comes at once; from the event loop, on stateChanged.
    void Hint();
    bool CanHint() const { return AcceptsClicks(); }
    struct HintAnswer {
        std::optional<MovePoint> point;  // nothing: pass
        friend bool operator==(const HintAnswer&, const HintAnswer&) = default;
    };
    // The last hint while the position it was given for stands; nothing before or after.
    std::optional<HintAnswer> CurrentHint() const;
    // For counting: the stones the engine takes for dead on the position on the board, once it
    // is brought in step; nothing when no engine waits or it lists no final_status_list.
    // Blocking.
    std::optional<std::vector<MovePoint>> DeadStones();
    // The komi changed: a running engine that waits is told now, any other at its next move.
    void KomiChanged();
    // How the engine's answers ended, for the figures of the candidate rule.
    const EngineMoveCounts& MoveCounts() const { return counts_; }
    // The stop command while the engine thinks: that engine is killed and reaped, a fresh one
    // is started and brought in step; the game keeps everything on the board.
    void StopThinking();
    bool CanStopThinking() const { return state_ == LinkState::kThinking; }
    // Brings the engine's board in step with the game now (blocking), as happens before every
    // genmove.
    void BringInStep();

    // --- Engine and channel (blocking; the tests talk to the engine through these) ----------
    bool WritePipeMessage(const std::string& text);
    std::optional<std::string> ReadPipeMessage(ReplyWait wait);
    bool EngineRunning() const { return channel_->IsRunning(); }
    const EngineBoard& Board() const { return engineBoard_; }  // what the engine holds
    GtpChannel& Channel() { return *channel_; }                // the current engine's
    // Every command sent and line received, of every engine of this link.
    const GtpLog& Log() const { return log_; }
    // The command the next start uses (the engine settings).
    void SetCommand(EngineCommand command) { command_ = std::move(command); }
    const EngineCommand& Command() const { return command_; }
    // Sees every command written to any engine of this link.
    void SetCommandObserver(std::function<void(const std::string&)> observer);

  private:
    // The user's move in the current mode: played at once between humans, with the engine's
    // answer against the computer.
    void UserMoves(UserMove move, MovePoint p = {});
    bool EngineToMove() const { return doc_.SideToMove() == computerColour_; }
    void SetState(LinkState state);
    void DocumentChanged();
    int TimeoutOf(ReplyWait wait) const;

    // A running engine for the next conversation: the current one, or a fresh one.
    bool EnsureEngine();
    // Runs a conversation: the fixed commands, or the exchange for the user's move.
    void Converse(GtpRequest first);
    void StartExchange(UserMove move, MovePoint userStone);
    void SendAsync(const GtpRequest& request);
    void OnAsyncReply(std::optional<std::string> reply);
    std::optional<GtpRequest> NextRequest(const std::optional<std::string>& reply);
    void EndConversation();
    // The engine failed (text: what the user is told): killed, reaped, and forgotten.
    void EndEngine(const std::string& text);
    // What the user is told of a read that failed: a time-out or a broken pipe.
    std::string ReadFailureText(ReplyWait wait) const;
    void KillEngine();
    void StopEngine();  // quit, its grace, then kill; nothing when no engine
    void RetireInBackground();
    std::optional<std::string> Transact(const std::string& command, ReplyWait wait);

    CTessikDoc& doc_;
    MessageSink& sink_;
    EngineCommand command_;
    GtpTimeouts timeouts_;
    GtpLog log_;  // before the channels, which may still write to it as they go
    std::unique_ptr<GtpChannel> channel_;
    struct Retiring {
        std::unique_ptr<GtpChannel> channel;
        std::shared_ptr<bool> reaped;
    };
    std::vector<Retiring> retiring_;  // told to quit in the background, not reaped yet
    std::function<void(const std::string&)> observer_;
    std::mt19937 random_;
    LinkState state_ = LinkState::kHumanHuman;
    EngineBoard engineBoard_;
    EngineAbilities abilities_;  // of the current engine
    EngineMoveCounts counts_;
    int computerColour_ = kWhite;
    // A conversation (a hint, the komi) between humans: it ends in human-human mode again.
    bool betweenHumans_ = false;
    struct GivenHint {
        HintAnswer answer;
        std::vector<MovePoint> record;
        int moveCount = 0;
        Layer shown;
    };
    std::optional<GivenHint> hint_;
    Events events_;
    bool eventLoop_ = false;

    // The conversation under way.
    std::deque<GtpRequest> commands_;  // fixed commands (the start) after the one asked
    std::optional<EngineExchange> exchange_;
    GtpRequest asked_;
    // A message shown from inside the exchange runs the event loop: what is stopped meanwhile
    // is dropped once the exchange's own call has returned.
    int insideExchange_ = 0;
    bool conversationDropped_ = false;
};
