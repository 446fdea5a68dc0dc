#include "engine/engine_exchange.h"

#include <algorithm>
#include <cctype>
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
                               std::mt19937& random)
    : doc_(doc), sink_(sink), engineBoard_(engineBoard), random_(random), size_(doc.BoardSize()) {}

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
    switch (move) {
        case UserMove::kStone:
            doc_.PlayMove(userStone.col, userStone.row);
            if (inStep) return Ask(Step::kPlayBlack, "play black " + Vertex(userStone) + "\n");
            break;
        case UserMove::kPass:
            doc_.Pass();
            if (inStep) return Ask(Step::kPlayBlack, "play black pass\n");
            break;
        case UserMove::kDudBomb:
            doc_.DudBomb();  // nothing changes on a plain board
            break;
        case UserMove::kNone:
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
    return Ask(Step::kGenmove, "genmove white\n", ReplyWait::kMove);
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
        case Step::kGenmove:
            return OnMoveReply(reply);
        case Step::kUndoEngineMove:
            return PlaySubstitute();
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
    if (SaysPass(*reply, *word)) return PassForEngine();

    // A word that names no point of this board is refused like a forbidden point.
    const auto point = ParseGtpVertex(*word, size_);
    if (point && doc_.IsOnBoard(*point) && !EnginePointRefused(*point)) {
        doc_.PlayMove(point->col, point->row);
        return Finish();
    }
    return Ask(Step::kUndoEngineMove, "undo\n");
}

// White's stone, or White's flower stone after a dud bomb, is tested as the user's would be.
bool EngineExchange::EnginePointRefused(MovePoint p) {
    return doc_.Current().m_bottomBoard.At(p) != kEmpty ||
           doc_.TestUserStone(p.col, p.row).has_value();
}

std::optional<MovePoint> EngineExchange::ChooseSubstitute() {
    // Testing the empty points in a random order picks uniformly among those that pass, and
    // ends on a board where none does.
    std::vector<MovePoint> points;
    for (int c = 1; c <= size_; ++c)
        for (int r = 1; r <= size_; ++r)
            if (doc_.Current().m_shownBoard.At(c, r) == kEmpty) points.push_back({c, r});
    std::shuffle(points.begin(), points.end(), random_);
    for (const MovePoint& p : points)
        if (!doc_.TestUserStone(p.col, p.row)) return p;
    return std::nullopt;
}

std::optional<GtpRequest> EngineExchange::PlaySubstitute() {
    const auto substitute = ChooseSubstitute();
    if (!substitute) return PassForEngine();
    doc_.PlayMove(substitute->col, substitute->row);
    return Ask(Step::kPlaySubstitute, "play white " + Vertex(*substitute) + "\n");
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
