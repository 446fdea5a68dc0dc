// The engine's answer to one stone of the user, as a state machine fed with complete replies:
// play black, genmove white, then the engine's stone, or undo and a substitute stone told to the
// engine and taken back again. It neither reads nor writes; a blocking loop (the batch tool) or
// the channel's signals (the desktop window) carry its commands and replies.
#pragma once

#include <optional>
#include <random>
#include <string>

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

class EngineExchange {
  public:
    enum class Outcome {
        kRunning,   // a request is out
        kFinished,  // the board accepts clicks again
        kLocked,    // the move reply was lost or unusable; the board stays locked
    };

    // gtpBoardSize is the size the engine was told at its start.
    EngineExchange(CTessikDoc& doc, MessageSink& sink, int gtpBoardSize, std::mt19937& random);

    // Plays the user's stone, which has passed the user's tests, and asks the first request.
    GtpRequest Begin(MovePoint userStone);
    // The reply to the last request, or nullopt when reading it failed (already reported).
    // Answers the next request, or nullopt once the exchange is over.
    std::optional<GtpRequest> OnReply(const std::optional<std::string>& reply);

    Outcome outcome() const { return outcome_; }

  private:
    enum class Step { kPlayBlack, kGenmove, kUndoEngineMove, kPlaySubstitute, kUndoSubstitute };

    std::optional<GtpRequest> OnMoveReply(const std::optional<std::string>& reply);
    std::optional<GtpRequest> PlaySubstitute();
    bool EnginePointRefused(MovePoint p);
    std::optional<MovePoint> ChooseSubstitute();
    std::optional<GtpRequest> Finish();
    std::optional<GtpRequest> PassForEngine();
    std::string Vertex(MovePoint p) const;

    CTessikDoc& doc_;
    MessageSink& sink_;
    int gtpBoardSize_;
    std::mt19937& random_;
    Step step_ = Step::kPlayBlack;
    Outcome outcome_ = Outcome::kRunning;
};

// The first word after the first '=' of a reply; nullopt when there is no '='.
std::optional<std::string> MoveWord(const std::string& reply);
