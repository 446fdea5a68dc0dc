// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/engine_board.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "model/notation.h"

namespace {

// Follows the GTP conversation with the engine by replaying each command and its answer on a board
// of its own. Observe is where commands and answers come in: it updates the komi, size, stones and
// undo history, and falls back to Forget when it can no longer tell what the engine holds. A
// boardsize must be followed by clear_board before moves are tracked again. Play puts down stones
// and takes captures with the help of StringAt, while InStepWith and StepCommands compare the
// result with the game and list what would bring the engine level.
bool Succeeded(const std::optional<std::string>& reply) {
    if (!reply) return false;
    const size_t first = reply->find_first_of("=?");
    return first != std::string::npos && (*reply)[first] == '=';
}

std::optional<int> ColourWord(const std::string& word) {
    std::string w;
    for (char c : word) w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (w == "black" || w == "b") return kBlack;
    if (w == "white" || w == "w") return kWhite;
    return std::nullopt;
}

bool IsPassWord(const std::string& word) {
    std::string w;
    for (char c : word) w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return w == "pass";
}

constexpr MovePoint kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

// The old stones stay in cells_, but InStepWith tests known_ before it looks at them and a later
// clear_board overwrites them.
void EngineBoard::Forget() {
    known_ = false;
    size_ = 0;  // a fresh engine, or one that missed an answer, is told its size again
    komi_.clear();
    history_.clear();
}

void EngineBoard::Observe(const std::string& command, const std::optional<std::string>& reply) {
    std::istringstream words(command);
    std::string name, first, second;
    words >> name >> first >> second;
    if (name == "quit") return Forget();
    if (name == "komi") {
        komi_ = Succeeded(reply) ? first : "";
        return;
    }
    const bool changesBoard = name == "boardsize" || name == "clear_board" || name == "play" ||
                              name == "genmove" || name == "undo";
    if (!changesBoard) return;
    if (!reply) {  // the engine may or may not have done it
        Forget();
        return;
    }
    if (!Succeeded(reply)) return;
    if (name == "boardsize") {
        // Its board is undefined until clear_board; the komi stays.
        const std::string komi = komi_;
        // Forget empties komi_ too, hence the copy. It also leaves known_ false, so plays are
        // ignored until clear_board succeeds.
        Forget();
        komi_ = komi;
        size_ = std::atoi(first.c_str());
        return;
    }
    if (name == "clear_board") {
        // After Forget the size is 0, so a clear_board with no accepted boardsize before it leaves
        // the board unknown.
        if (size_ < 1 || size_ > 25) return Forget();
        known_ = true;
        cells_.assign(static_cast<size_t>(size_ * size_), kEmpty);
        history_.clear();
        return;
    }
    if (!known_) return;
    if (name == "undo") {
        if (history_.empty()) return Forget();
        // Each entry is a whole board, so captured stones come back without any extra work.
        cells_ = std::move(history_.back());
        history_.pop_back();
        return;
    }
    const auto colour = ColourWord(first);
    if (!colour) return Forget();
    // genmove's vertex is its answer's first word, play's the command's third.
    std::string vertex = second;
    if (name == "genmove") {
        // For "= D4" the text after '=' gives the vertex "D4"; Succeeded has already made sure
        // that the '=' is there.
        std::istringstream answer(reply->substr(reply->find('=') + 1));
        answer >> vertex;
        std::string w;
        for (char c : vertex) w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A resignation puts no stone down and adds no history entry.
        if (w == "resign") return;
    }
    if (IsPassWord(vertex)) {
        // The unchanged board is stored so that one undo takes back exactly one pass.
        history_.push_back(cells_);
        return;
    }
    const auto p = ParseGtpVertex(vertex, size_);
    if (!p || !Play(*colour, *p)) Forget();  // the engine did what we cannot follow
}

// Flood fill in which the growing list is both the result and the queue of stones still to visit.
// The start must hold a stone, since its colour decides which neighbours join.
std::vector<MovePoint> EngineBoard::StringAt(MovePoint start, bool& hasLiberty) const {
    const int colour = At(start.col, start.row);
    std::vector<MovePoint> stones{start};
    std::vector<char> seen(cells_.size(), 0);
    seen[Index(start.col, start.row)] = 1;
    hasLiberty = false;
    for (size_t i = 0; i < stones.size(); ++i) {
        for (const MovePoint& d : kSteps) {
            const MovePoint q{stones[i].col + d.col, stones[i].row + d.row};
            if (q.col < 1 || q.col > size_ || q.row < 1 || q.row > size_) continue;
            const int v = At(q.col, q.row);
            if (v == kEmpty) hasLiberty = true;
            if (v == colour && !seen[Index(q.col, q.row)]) {
                seen[Index(q.col, q.row)] = 1;
                stones.push_back(q);
            }
        }
    }
    return stones;
}

bool EngineBoard::HasLiberty(MovePoint p) const {
    bool hasLiberty = false;
    StringAt(p, hasLiberty);
    return hasLiberty;
}

void EngineBoard::RemoveIfDead(MovePoint p) {
    bool hasLiberty = false;
    const std::vector<MovePoint> stones = StringAt(p, hasLiberty);
    if (hasLiberty) return;
    for (const MovePoint& q : stones) cells_[Index(q.col, q.row)] = kEmpty;
}

// The order matters: the stone goes down, enemy strings without liberties come off, and only then
// is its own string tested. A stone filling the last liberty of an enemy string is thus legal,
// because the capture frees a point beside it.
bool EngineBoard::Play(int colour, MovePoint p) {
    if (At(p.col, p.row) != kEmpty) return false;
    std::vector<int> before = cells_;
    cells_[Index(p.col, p.row)] = colour;
    for (const MovePoint& d : kSteps) {
        const MovePoint q{p.col + d.col, p.row + d.row};
        if (q.col < 1 || q.col > size_ || q.row < 1 || q.row > size_) continue;
        // The enemy is found by negating the colour. A string removed in an earlier step reads as
        // empty here, so it is not handled twice.
        if (At(q.col, q.row) == -colour) RemoveIfDead(q);
    }
    if (!HasLiberty(p)) {  // suicide: GTP engines refuse it
        cells_ = std::move(before);
        return false;
    }
    history_.push_back(std::move(before));
    return true;
}

std::vector<int> EngineBoard::PositionFor(const CTessikDoc& doc, int n) {
    std::vector<int> cells(static_cast<size_t>(n * n), kEmpty);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            int v = doc.Current().Bottom().At(c, r);
            if (v == kFlower) v = doc.Current().Holo().At(c, r);
            // Same layout as Index, or the comparison in InStepWith would fail: with n = 9, column
            // 3 and row 4 land at 2 * 9 + 3 = 21.
            if (v == kBlack || v == kWhite) cells[static_cast<size_t>((c - 1) * n + (r - 1))] = v;
        }
    return cells;
}

bool EngineBoard::InStepWith(const CTessikDoc& doc, int n) const {
    return known_ && size_ == n && cells_ == PositionFor(doc, n);
}

std::vector<std::string> EngineBoard::StepCommands(const CTessikDoc& doc, int n) const {
    std::vector<std::string> commands;
    if (size_ != n) commands.push_back("boardsize " + std::to_string(n) + "\n");
    // Always sent, so the list is never empty and the exchange can take its first entry unchecked.
    commands.push_back("clear_board\n");
    const std::vector<int> cells = PositionFor(doc, n);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            const int v = cells[static_cast<size_t>((c - 1) * n + (r - 1))];
            if (v == kEmpty) continue;
            // Stones go out column by column, not in the order played. If every string of the
            // position has a liberty, no capture can happen on the way.
            commands.push_back(std::string("play ") + (v == kBlack ? "black " : "white ") +
                               GtpVertex({c, r}, n) + "\n");
        }
    return commands;
}
