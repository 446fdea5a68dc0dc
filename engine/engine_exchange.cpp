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

EngineExchange::EngineExchange(CTessikDoc& doc, MessageSink& sink, int gtpBoardSize,
                               std::mt19937& random)
    : doc_(doc), sink_(sink), gtpBoardSize_(gtpBoardSize), random_(random) {}

std::string EngineExchange::Vertex(MovePoint p) const {
    return GtpVertex(p, gtpBoardSize_);
}

GtpRequest EngineExchange::Begin(MovePoint userStone) {
    doc_.PlayMove(userStone.col, userStone.row);
    step_ = Step::kPlayBlack;
    return {"play black " + Vertex(userStone) + "\n", ReplyWait::kCommand};
}

std::optional<GtpRequest> EngineExchange::OnReply(const std::optional<std::string>& reply) {
    if (outcome_ != Outcome::kRunning) return std::nullopt;
    switch (step_) {
        case Step::kPlayBlack:  // the engine's acknowledgement is not examined
            step_ = Step::kGenmove;
            return GtpRequest{"genmove white\n", ReplyWait::kMove};
        case Step::kGenmove:
            return OnMoveReply(reply);
        case Step::kUndoEngineMove:
            return PlaySubstitute();
        case Step::kPlaySubstitute:
            step_ = Step::kUndoSubstitute;
            return GtpRequest{"undo\n", ReplyWait::kCommand};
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
    const auto point = ParseGtpVertex(*word, gtpBoardSize_);
    if (point && doc_.IsOnBoard(*point) && !EnginePointRefused(*point)) {
        doc_.PlayMove(point->col, point->row);
        return Finish();
    }
    step_ = Step::kUndoEngineMove;
    return GtpRequest{"undo\n", ReplyWait::kCommand};
}

bool EngineExchange::EnginePointRefused(MovePoint p) {
    if (doc_.m_bottomBoard.At(p) != kEmpty) return true;
    const int stone = doc_.StoneOfMove(doc_.m_nMoveCount + 1);
    if (doc_.AllNeighboursOccupied(p.col, p.row) && doc_.IsSuicide(stone, p.col, p.row))
        return true;
    return doc_.IsKo(p.col, p.row);
}

std::optional<MovePoint> EngineExchange::ChooseSubstitute() {
    // Testing the empty points in a random order picks uniformly among those that pass, and
    // ends on a board where none does.
    const int n = doc_.BoardSize();
    std::vector<MovePoint> points;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (doc_.m_shownBoard.At(c, r) == kEmpty) points.push_back({c, r});
    std::shuffle(points.begin(), points.end(), random_);
    const int stone = doc_.StoneOfMove(doc_.m_nMoveCount + 1);
    for (const MovePoint& p : points) {
        if (doc_.AllNeighboursOccupied(p.col, p.row) && doc_.IsSuicide(stone, p.col, p.row))
            continue;
        if (doc_.IsKo(p.col, p.row)) continue;
        return p;
    }
    return std::nullopt;
}

std::optional<GtpRequest> EngineExchange::PlaySubstitute() {
    const auto substitute = ChooseSubstitute();
    if (!substitute) return PassForEngine();
    doc_.PlayMove(substitute->col, substitute->row);
    step_ = Step::kPlaySubstitute;
    return GtpRequest{"play white " + Vertex(*substitute) + "\n", ReplyWait::kCommand};
}

std::optional<GtpRequest> EngineExchange::PassForEngine() {
    sink_.ShowMessage(kErrorCaption, kPassText);
    // Recorded like the pass command, so the user keeps the colour that parity gives him.
    doc_.Pass();
    return Finish();
}

std::optional<GtpRequest> EngineExchange::Finish() {
    outcome_ = Outcome::kFinished;
    return std::nullopt;
}
