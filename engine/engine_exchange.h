// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The engine's answer to one move of the user, as a state machine fed with complete replies.
// The user's stone or pass is told to the engine ("play black ..."), or, when the engine's
// board may differ from the game, the engine is brought in step (clear_board and the stones of
// the position); then genmove for the side to move, and the engine's stone. When our rules
// refuse it: undo, and the first of the engine's ranked candidates (top_moves_*) that they
// permit, else its choice among the permitted points (restricted_genmove), told with play; only
// without either a random substitute stone, told to the engine and taken back again. A hint runs
// the same way but asks for candidates (or reg_genmove) instead of genmove, and records nothing. It
// neither reads nor writes; a blocking loop (the batch tool) or the channel's signals (the desktop
// window) carry its commands and replies.
#pragma once

#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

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

// What the engine offers, from its answer to list_commands; asked once per engine.
struct EngineAbilities {
    bool known = false;
    std::set<std::string> commands;
    bool Offers(const std::string& name) const { return commands.count(name) != 0; }
    // Takes the commands a list_commands reply names; a failed one names none.
    void Read(const std::optional<std::string>& reply);
};

// How the engine's moves ended, over the life of a link: for the figures of the candidate rule.
struct EngineMoveCounts {
    int answers = 0;           // move replies that named a point or a pass
    int refused = 0;           // of them, points our rules refuse (or no point of the board)
    int candidates = 0;        // refused answers replaced by a later candidate of the engine
    int restricted = 0;        // of them, its choice among the permitted points
    int restrictedPasses = 0;  // refused answers after which the engine chose to pass
    int substitutes = 0;       // refused answers replaced by a random point
};

// What the user did before the engine's move.
enum class UserMove {
    kStone,    // a stone that has passed the user's tests
    kPass,     // the pass command
    kDudBomb,  // the dud bomb: White's next stone is a flower stone
    kNone,     // nothing: the engine is asked to move (电脑走棋, or the mode switched on)
    kHint,     // nothing: the engine is asked for the best permitted move, which is not played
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
                   EngineAbilities& abilities, EngineMoveCounts& counts, std::mt19937& random);

    // Plays the user's move and asks the first request.
    GtpRequest Begin(UserMove move, MovePoint userStone = {});
    // The reply to the last request, or nullopt when reading it failed (already reported).
    // Answers the next request, or nullopt once the exchange is over.
    std::optional<GtpRequest> OnReply(const std::optional<std::string>& reply);

    Outcome outcome() const { return outcome_; }
    // After a hint that finished: the point, or nothing for a pass.
    std::optional<MovePoint> hint() const { return hint_; }
    bool hinting() const { return hinting_; }

  private:
    enum class Step {
        kPlayBlack,
        kStep,
        kKomi,
        kGenmove,
        kUndoEngineMove,
        kListCommands,
        kCandidates,
        kRestrictedGenmove,
        kPlayCandidate,
        kRegGenmove,
        kPlaySubstitute,
        kUndoSubstitute
    };

    GtpRequest Ask(Step step, std::string command, ReplyWait wait = ReplyWait::kCommand);
    GtpRequest GenmoveInStep();
    std::optional<GtpRequest> OnMoveReply(const std::optional<std::string>& reply);
    // The engine's ranked candidates, once list_commands has told whether it has them.
    std::optional<GtpRequest> AskCandidates();
    std::optional<GtpRequest> OnCandidates(const std::string& reply);
    std::optional<GtpRequest> AskRestricted();
    std::optional<GtpRequest> PlayCandidate(MovePoint p);
    std::optional<GtpRequest> OnRegGenmove(const std::optional<std::string>& reply);
    std::optional<MovePoint> PermittedPoint(const std::string& word);
    std::string Side() const;  // "black" or "white": the side to move
    std::optional<GtpRequest> PlaySubstitute();
    bool EnginePointRefused(MovePoint p);
    std::optional<MovePoint> ChooseSubstitute();
    std::optional<GtpRequest> Finish();
    std::optional<GtpRequest> PassForEngine();
    std::string Vertex(MovePoint p) const;

    CTessikDoc& doc_;
    MessageSink& sink_;
    EngineBoard& engineBoard_;
    EngineAbilities& abilities_;
    EngineMoveCounts& counts_;
    std::mt19937& random_;
    int size_;  // the game's board size, which the engine is brought to
    Step step_ = Step::kPlayBlack;
    std::string asked_;                     // the command whose reply comes next
    std::deque<std::string> stepCommands_;  // what remains of bringing the engine in step
    bool stepped_ = false;                  // brought in step once already in this exchange
    bool komiTold_ = false;                 // told once in this exchange, accepted or not
    bool hinting_ = false;
    std::optional<MovePoint> hint_;
    Outcome outcome_ = Outcome::kRunning;
};

// The first word after the first '=' of a reply; nullopt when there is no '='.
std::optional<std::string> MoveWord(const std::string& reply);
// The vertices of a top_moves reply ("= D4 12.5 E5 10.1"), best first.
std::vector<std::string> CandidateWords(const std::string& reply);
