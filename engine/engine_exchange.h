// The engine's answer to one move of the user, as a state machine fed with complete replies.
// The user's stone or pass is told to the engine ("play black ..."), or, when the engine's
// board may differ from the game, the engine is brought in step (clear_board and the stones of
// the position); then genmove white, and the engine's stone, or undo and a substitute stone
// told to the engine and taken back again. It neither reads nor writes; a blocking loop (the
// batch tool) or the channel's signals (the desktop window) carry its commands and replies.
#pragma once

#include <deque>
#include <optional>
#include <random>
#include <string>

#include "engine/engine_board.h"
#include "engine/message_sink.h"
#include "model/document.h"
#include "model/types.h"

// Which time-out the reply to a command gets.
enum class ReplyWait { kCommand, kMove };

struct GtpRequest {
    std::string command;  // one line, ending in "\n"
    ReplyWait wait = ReplyWait::kCommand;
    friend bool operator==(const GtpRequest&, const GtpRequest&) = default;
};

// What the user did before White's move.
enum class UserMove {
    kStone,    // a stone that has passed the user's tests
    kPass,     // the pass command
    kDudBomb,  // the dud bomb: White's next stone is a flower stone
    kNone,     // nothing: the engine is asked to move (电脑走棋, or the mode switched on)
};

class EngineExchange {
  public:
    enum class Outcome {
        kRunning,   // a request is out
        kFinished,  // the board accepts clicks again
        kLocked,    // the move reply was lost or unusable; the board stays locked
    };

    // engineBoard is what the engine holds; the exchange keeps it up to date with every reply.
    EngineExchange(CTessikDoc& doc, MessageSink& sink, EngineBoard& engineBoard,
                   std::mt19937& random);

    // Plays the user's move and asks the first request.
    GtpRequest Begin(UserMove move, MovePoint userStone = {});
    // The reply to the last request, or nullopt when reading it failed (already reported).
    // Answers the next request, or nullopt once the exchange is over.
    std::optional<GtpRequest> OnReply(const std::optional<std::string>& reply);

    Outcome outcome() const { return outcome_; }

  private:
    enum class Step {
        kPlayBlack,
        kStep,
        kGenmove,
        kUndoEngineMove,
        kPlaySubstitute,
        kUndoSubstitute
    };

    GtpRequest Ask(Step step, std::string command, ReplyWait wait = ReplyWait::kCommand);
    GtpRequest GenmoveInStep();
    std::optional<GtpRequest> OnMoveReply(const std::optional<std::string>& reply);
    std::optional<GtpRequest> PlaySubstitute();
    bool EnginePointRefused(MovePoint p);
    std::optional<MovePoint> ChooseSubstitute();
    std::optional<GtpRequest> Finish();
    std::optional<GtpRequest> PassForEngine();
    std::string Vertex(MovePoint p) const;

    CTessikDoc& doc_;
    MessageSink& sink_;
    EngineBoard& engineBoard_;
    std::mt19937& random_;
    int size_;  // the game's board size, which the engine is brought to
    Step step_ = Step::kPlayBlack;
    std::string asked_;                     // the command whose reply comes next
    std::deque<std::string> stepCommands_;  // what remains of bringing the engine in step
    bool stepped_ = false;                  // brought in step once already in this exchange
    Outcome outcome_ = Outcome::kRunning;
};

// The first word after the first '=' of a reply; nullopt when there is no '='.
std::optional<std::string> MoveWord(const std::string& reply);
