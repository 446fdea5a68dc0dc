// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// A Go board with nothing but the plain rules (captures, suicide refused, undo), written apart
// from the program's own, to replay what an engine was sent and see what its board holds.
#pragma once

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "model/document.h"
#include "model/notation.h"

class PlainGoBoard {
  public:
    // Rows top to bottom of '.', 'X', 'O'.
    using Picture = std::vector<std::string>;

    // One GTP command as the engine got it, with the vertex of the engine's answer to genmove.
    void Replay(const std::string& command, const std::string& answer = "") {
        std::istringstream in(command);
        std::string name, colour, vertex;
        in >> name >> colour >> vertex;
        if (name == "boardsize") {
            n_ = std::stoi(colour);
        } else if (name == "clear_board") {
            rows_.assign(n_, std::string(n_, '.'));
            history_.clear();
        } else if (name == "undo" && !history_.empty()) {
            rows_ = history_.back();
            history_.pop_back();
        } else if (name == "play" || name == "genmove") {
            Play(colour == "black" ? 'X' : 'O', name == "play" ? vertex : answer);
        }
    }

    const Picture& Rows() const { return rows_; }

    // What the engine should hold for the game: the bottom layer, flowers in the colour they
    // count as, undecided flowers left out.
    static Picture Expected(const CTessikDoc& doc, int n) {
        Picture rows(n, std::string(n, '.'));
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c) {
                int v = doc.Current().Bottom().At(c, r);
                if (v == kFlower) v = doc.Current().Holo().At(c, r);
                rows[r - 1][c - 1] = v == kBlack ? 'X' : v == kWhite ? 'O' : '.';
            }
        return rows;
    }

  private:
    void Play(char stone, const std::string& vertex) {
        std::string lower;
        for (char ch : vertex) lower += static_cast<char>(std::tolower(ch));
        history_.push_back(rows_);
        if (lower == "pass" || lower == "resign" || lower.empty()) return;
        const auto p = ParseGtpVertex(vertex, n_);
        if (!p || At(p->col, p->row) != '.') {
            history_.pop_back();  // refused: nothing happens
            return;
        }
        const Picture before = rows_;
        Set(p->col, p->row, stone);
        const char enemy = stone == 'X' ? 'O' : 'X';
        for (const auto& [dc, dr] : kSteps)
            if (At(p->col + dc, p->row + dr) == enemy && Liberties(p->col + dc, p->row + dr) == 0)
                Remove(p->col + dc, p->row + dr);
        if (Liberties(p->col, p->row) == 0) {  // suicide
            rows_ = before;
            history_.pop_back();
        }
    }

    char At(int c, int r) const {
        return c < 1 || c > n_ || r < 1 || r > n_ ? '#' : rows_[r - 1][c - 1];
    }
    void Set(int c, int r, char v) { rows_[r - 1][c - 1] = v; }

    std::vector<std::pair<int, int>> Chain(int c, int r) const {
        const char colour = At(c, r);
        std::vector<std::pair<int, int>> chain{{c, r}};
        for (size_t i = 0; i < chain.size(); ++i)
            for (const auto& [dc, dr] : kSteps) {
                const std::pair<int, int> q{chain[i].first + dc, chain[i].second + dr};
                if (At(q.first, q.second) == colour &&
                    std::find(chain.begin(), chain.end(), q) == chain.end())
                    chain.push_back(q);
            }
        return chain;
    }
    int Liberties(int c, int r) const {
        int liberties = 0;
        for (const auto& [sc, sr] : Chain(c, r))
            for (const auto& [dc, dr] : kSteps) liberties += At(sc + dc, sr + dr) == '.';
        return liberties;  // counted with repeats: only zero matters
    }
    void Remove(int c, int r) {
        for (const auto& [sc, sr] : Chain(c, r)) Set(sc, sr, '.');
    }

    static constexpr std::pair<int, int> kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int n_ = 19;
    Picture rows_;
    std::vector<Picture> history_;
};
