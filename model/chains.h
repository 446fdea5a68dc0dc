// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The strings of one layer as chains: every stone of the board knows the head of its string and
// the next stone of it (a ring), every head its string's size and its place in the list.
//
// The list order is a rule of its own, which capture passes observe (strings are removed head to
// tail): a string that gains a stone comes last; forming the strings again from the layer orders
// them by each string's last cell in scan order (column by column, rows top to bottom), which is
// where a string's last stone puts it when the stones are added in that order.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/types.h"

class Chains {
  public:
    static constexpr int16_t kNone = -1;

    Chains() { Clear(); }

    // No strings.
    void Clear();
    // Every string of the n x n board of `layer` (its stones of any value), ordered by last cell.
    void Form(const Layer& layer, int n);
    // The same after only `cells` changed value in `layer` since the strings last matched it:
    // only the strings on and next to them are formed again.
    void Reform(const Layer& layer, const std::vector<int>& cells);
    // The strings ordered by last cell in scan order, as Form orders them.
    void OrderByScan();
    // The stone on `cell`, already in `layer`, joins the strings of its neighbours of the same
    // value or starts one; that string comes last.
    void Add(const Layer& layer, int cell);
    // The string whose head is `head` is gone; its cells hold no string.
    void Drop(int head);
    // The string comes last in the list.
    void MoveToTail(int head) { key_[head] = ++lastKey_; }

    // The head of the string on `cell` (Layer::Index), or kNone.
    int HeadAt(int cell) const { return head_[cell]; }
    int HeadAt(MovePoint p) const {
        return Layer::InArray(p.col, p.row) ? head_[Layer::Index(p.col, p.row)] : kNone;
    }
    int Next(int cell) const { return next_[cell]; }
    int Size(int head) const { return size_[head]; }
    // The place of the string with head `head` in the list: lower comes first.
    // A string's last cell orders it until it is moved to the tail.
    int32_t OrderKey(int head) const {
        return key_[head] > orderedAt_ ? key_[head] : lastCell_[head];
    }
    // The heads of all strings in list order.
    std::vector<int> HeadsInOrder() const;

    // Calls f(cell) for every stone of the string with head `head`.
    template <class F>
    void ForEachStone(int head, F&& f) const {
        int c = head;
        do {
            f(c);
            c = next_[c];
        } while (c != head);
    }

    friend bool operator==(const Chains& a, const Chains& b);

  private:
    void Join(int a, int b);  // the strings with heads a and b become one
    void Start(int cell);     // a string of the one stone on `cell`

    std::array<int16_t, kLayerCells> head_{};
    std::array<int16_t, kLayerCells> next_{};
    // Of heads: the size, the last cell in scan order, and the place in the list that a move to
    // the tail gave, valid while it is above orderedAt_: keys only grow, and the list ordered by
    // scan leaves every key given so far behind.
    std::array<int16_t, kLayerCells> size_{};
    std::array<int16_t, kLayerCells> lastCell_{};
    std::array<int32_t, kLayerCells> key_{};
    int32_t lastKey_ = kLayerCells;
    int32_t orderedAt_ = kLayerCells;
};
