// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/engine_exchange.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "model/notation.h"

namespace {

constexpr char kPassText[] = "无点可下，PASS一手!";
constexpr char kEmptyReplyText[] = "读管道消息为空!";

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool SaysPass(const std::string& reply, const std::string& word) {
    return reply.find("PASS") != std::string::npos || reply.find("resign") != std::string::npos ||
           EqualsIgnoringCase(word, "pass") || EqualsIgnoringCase(word, "resign");
}

}  // namespace

std::vector<std::string> CandidateWords(const std::string& reply) {
    std::vector<std::string> words;
    const size_t eq = reply.find('=');
    if (eq == std::string::npos) return words;
    std::istringstream in(reply.substr(eq + 1));
    // Vertex and value alternate; a value never parses as a vertex, so a lost value does not
    // shift the rest.
    for (std::string vertex, value; in >> vertex;) {
        words.push_back(vertex);
        in >> value;
    }
    return words;
}

std::optional<std::string> MoveWord(const std::string& reply) {
    const size_t eq = reply.find('=');
    if (eq == std::string::npos) return std::nullopt;
    size_t begin = eq + 1;
    while (begin < reply.size() && (reply[begin] == ' ' || reply[begin] == '\t')) ++begin;
    size_t end = begin;
    while (end < reply.size() && !std::isspace(static_cast<unsigned char>(reply[end]))) ++end;
    return reply.substr(begin, end - begin);
}

EngineExchange::EngineExchange(CTessikDoc& doc, MessageSink& sink, EngineBoard& engineBoard,
                               EngineAbilities& abilities, EngineMoveCounts& counts,
                               std::mt19937& random)
    : doc_(doc),
      sink_(sink),
      engineBoard_(engineBoard),
      abilities_(abilities),
      counts_(counts),
      random_(random),
      size_(doc.BoardSize()) {}

std::string EngineExchange::Side() const {
    return doc_.SideToMove() == kBlack ? "black" : "white";
}

std::string EngineExchange::Vertex(MovePoint p) const {
    return GtpVertex(p, size_);
}

GtpRequest EngineExchange::Ask(Step step, std::string command, ReplyWait wait) {
    step_ = step;
    asked_ = command;
    return {std::move(command), wait};
}

GtpRequest EngineExchange::Begin(UserMove move, MovePoint userStone) {
    // The user's move is told as it is only to an engine that holds the position before it.
    const bool inStep = engineBoard_.InStepWith(doc_, size_);
    const std::string user = Side();
    switch (move) {
        case UserMove::kStone:
            doc_.PlayMove(userStone.col, userStone.row);
            if (inStep)
                return Ask(Step::kPlayBlack, "play " + user + " " + Vertex(userStone) + "\n");
            break;
        case UserMove::kPass:
            doc_.Pass();
            if (inStep) return Ask(Step::kPlayBlack, "play " + user + " pass\n");
            break;
        case UserMove::kDudBomb:
            doc_.DudBomb();  // nothing changes on a plain board
            break;
        case UserMove::kNone:
            break;
        case UserMove::kHint:
            hinting_ = true;
            break;
    }
    return GenmoveInStep();
}

GtpRequest EngineExchange::GenmoveInStep() {
    if (!stepped_ && !engineBoard_.InStepWith(doc_, size_)) {
        stepped_ = true;
        const auto commands = engineBoard_.StepCommands(doc_, size_);
        stepCommands_.assign(commands.begin() + 1, commands.end());
        return Ask(Step::kStep, commands.front());
    }
    const std::string komi = doc_.GetKomi().ToString();
    // An engine that missed an answer has no board worth telling the komi for.
    if (!komiTold_ && engineBoard_.Known() && engineBoard_.Komi() != komi) {
        komiTold_ = true;
        return Ask(Step::kKomi, "komi " + komi + "\n");
    }
    if (hinting_) return *AskCandidates();
    return Ask(Step::kGenmove, "genmove " + Side() + "\n", ReplyWait::kMove);
}

void EngineAbilities::Read(const std::optional<std::string>& reply) {
    known = true;
    commands.clear();
    if (!reply || reply->find('=') == std::string::npos) return;
    std::istringstream words(reply->substr(reply->find('=') + 1));
    for (std::string w; words >> w;) commands.insert(w);
}

std::optional<GtpRequest> EngineExchange::AskCandidates() {
    if (!abilities_.known) return Ask(Step::kListCommands, "list_commands\n");
    const std::string command = "top_moves_" + Side();
    if (abilities_.Offers(command)) return Ask(Step::kCandidates, command + "\n", ReplyWait::kMove);
    if (hinting_) return Ask(Step::kRegGenmove, "reg_genmove " + Side() + "\n", ReplyWait::kMove);
    return PlaySubstitute();
}

std::optional<GtpRequest> EngineExchange::OnReply(const std::optional<std::string>& reply) {
    if (outcome_ != Outcome::kRunning) return std::nullopt;
    engineBoard_.Observe(asked_, reply);
    switch (step_) {
        case Step::kPlayBlack:  // the engine's acknowledgement is not examined
        case Step::kStep:
            // An engine that does not answer is not worth bringing in step: its move reply
            // decides.
            if (!reply) {
                stepped_ = true;
                stepCommands_.clear();
            }
            if (stepCommands_.empty()) return GenmoveInStep();
            {
                std::string next = std::move(stepCommands_.front());
                stepCommands_.pop_front();
                return Ask(Step::kStep, std::move(next));
            }
        case Step::kKomi:
            return GenmoveInStep();
        case Step::kGenmove:
            return OnMoveReply(reply);
        case Step::kUndoEngineMove:
            return AskCandidates();
        case Step::kListCommands:
            abilities_.Read(reply);
            return AskCandidates();
        case Step::kCandidates:
            if (reply) return OnCandidates(*reply);
            return hinting_ ? Finish() : PlaySubstitute();
        case Step::kRestrictedGenmove:
            if (reply) {
                const auto word = MoveWord(*reply);
                const auto point = word ? PermittedPoint(*word) : std::nullopt;
                if (hinting_) hint_ = point;
                if (point && !hinting_) {
                    ++counts_.restricted;
                    return PlayCandidate(*point);
                }
                // Asked to choose among the permitted points, it would rather pass.
                if (!hinting_ && word && SaysPass(*reply, *word)) {
                    ++counts_.restrictedPasses;
                    return PassForEngine();
                }
            }
            return hinting_ ? Finish() : PlaySubstitute();
        case Step::kPlayCandidate:
            return Finish();
        case Step::kRegGenmove:
            return OnRegGenmove(reply);
        case Step::kPlaySubstitute:
            return Ask(Step::kUndoSubstitute, "undo\n");
        case Step::kUndoSubstitute:
            return Finish();
    }
    return std::nullopt;
}

std::optional<GtpRequest> EngineExchange::OnMoveReply(const std::optional<std::string>& reply) {
    if (!reply) {
        outcome_ = Outcome::kLocked;
        return std::nullopt;
    }
    const auto word = MoveWord(*reply);
    if (!word) {
        sink_.ShowMessage(kErrorCaption, kEmptyReplyText);
        outcome_ = Outcome::kLocked;
        return std::nullopt;
    }
    ++counts_.answers;
    if (SaysPass(*reply, *word)) return PassForEngine();

    if (const auto point = PermittedPoint(*word)) {
        doc_.PlayMove(point->col, point->row);
        return Finish();
    }
    ++counts_.refused;
    return Ask(Step::kUndoEngineMove, "undo\n");
}

// A word that names no point of this board is refused like a forbidden point.
std::optional<MovePoint> EngineExchange::PermittedPoint(const std::string& word) {
    const auto point = ParseGtpVertex(word, size_);
    if (point && doc_.IsOnBoard(*point) && !EnginePointRefused(*point)) return point;
    return std::nullopt;
}

std::optional<GtpRequest> EngineExchange::OnCandidates(const std::string& reply) {
    for (const std::string& word : CandidateWords(reply)) {
        const auto point = PermittedPoint(word);
        if (!point) continue;
        if (hinting_) {
            hint_ = point;
            return Finish();
        }
        return PlayCandidate(*point);
    }
    return AskRestricted();
}

// The short lists of a weak engine often hold nothing our rules permit; an engine that can
// choose among given points still chooses better than chance.
std::optional<GtpRequest> EngineExchange::AskRestricted() {
    if (!abilities_.Offers("restricted_genmove")) return hinting_ ? Finish() : PlaySubstitute();
    std::string command = "restricted_genmove " + Side();
    for (int c = 1; c <= size_; ++c)
        for (int r = 1; r <= size_; ++r)
            if (doc_.Current().Bottom().At(c, r) == kEmpty && !doc_.TestUserStone(c, r))
                command.append(" ").append(Vertex({c, r}));  // not " " + Vertex: GCC bug 105329
    return Ask(Step::kRestrictedGenmove, command + "\n", ReplyWait::kMove);
}

std::optional<GtpRequest> EngineExchange::PlayCandidate(MovePoint p) {
    ++counts_.candidates;
    const std::string side = Side();
    doc_.PlayMove(p.col, p.row);
    // The engine's board gets the stone as the game has it; a flower stone, which it holds as
    // the side's colour, is put right by the next genmove's comparison.
    return Ask(Step::kPlayCandidate, "play " + side + " " + Vertex(p) + "\n");
}

std::optional<GtpRequest> EngineExchange::OnRegGenmove(const std::optional<std::string>& reply) {
    const auto word = reply ? MoveWord(*reply) : std::nullopt;
    if (word) hint_ = PermittedPoint(*word);
    // A point our rules refuse: its choice among the permitted ones, if it can make one.
    if (word && !hint_ && !SaysPass(*reply, *word)) return AskRestricted();
    return Finish();
}

// White's stone, or White's flower stone after a dud bomb, is tested as the user's would be.
bool EngineExchange::EnginePointRefused(MovePoint p) {
    return doc_.Current().Bottom().At(p) != kEmpty || doc_.TestUserStone(p.col, p.row).has_value();
}

std::optional<MovePoint> EngineExchange::ChooseSubstitute() {
    // Testing the empty points in a random order picks uniformly among those that pass, and
    // ends on a board where none does.
    std::vector<MovePoint> points;
    for (int c = 1; c <= size_; ++c)
        for (int r = 1; r <= size_; ++r)
            if (doc_.Current().Bottom().At(c, r) == kEmpty) points.push_back({c, r});
    std::shuffle(points.begin(), points.end(), random_);
    for (const MovePoint& p : points)
        if (!doc_.TestUserStone(p.col, p.row)) return p;
    return std::nullopt;
}

std::optional<GtpRequest> EngineExchange::PlaySubstitute() {
    const auto substitute = ChooseSubstitute();
    if (!substitute) return PassForEngine();
    ++counts_.substitutes;
    const std::string side = Side();
    doc_.PlayMove(substitute->col, substitute->row);
    return Ask(Step::kPlaySubstitute, "play " + side + " " + Vertex(*substitute) + "\n");
}

std::optional<GtpRequest> EngineExchange::PassForEngine() {
    sink_.ShowInformation(kPassText);
    // Recorded like the pass command, so the user keeps the colour that parity gives him.
    doc_.Pass();
    return Finish();
}

std::optional<GtpRequest> EngineExchange::Finish() {
    outcome_ = Outcome::kFinished;
    return std::nullopt;
}
