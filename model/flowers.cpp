// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Flower colours: which colour each flower group counts as, from its neighbours' eyes.
#include <algorithm>

#include "model/position.h"

namespace {

// The holographic value of a flower group from the black and white strings next to it, with
// (b1, w1) and without (b0, w0) an eye.
int Decide(int b1, int b0, int w1, int w0) {
    if (b1 + w1 == 0) return kFlower;
    if (b1 > w1) return kBlack;
    if (w1 > b1) return kWhite;
    if (b0 > w0) return kBlack;
    if (w0 > b0) return kWhite;
    return kFlower;
}

// Whether the colour is the same however many of the ub black and uw white strings whose eyes are
// not known yet have one, b1 of `blacks` and w1 of `whites` having one already.
bool Settled(int b1, int ub, int blacks, int w1, int uw, int whites) {
    if (ub + uw == 0) return true;
    const int first = Decide(b1, blacks - b1, w1, whites - w1);
    for (int b = b1; b <= b1 + ub; ++b)
        for (int w = w1; w <= w1 + uw; ++w)
            if (Decide(b, blacks - b, w, whites - w) != first) return false;
    return true;
}

}  // namespace

// A flower group is a bottom string of flower stones. Groups are independent of each other: each
// reads only the bottom layer and writes only its own cells of the holographic one.
void Position::RecomputeFlowerColours() {
    FlowerMemory::State& m = flowerMemory_.For(bottom_, size_);
    const auto& v = bottom_.Cells();
    m.flowers.ForEach([&](int group) {
        if (bottomChains_.HeadAt(group) != group) return;
        // The black and white strings next to the group, each once.
        m.touched.clear();
        if (++m.groupStamp == 0) {
            m.counted.fill(0);
            m.groupStamp = 1;
        }
        const uint32_t mark = m.groupStamp;
        bottomChains_.ForEachStone(group, [&](int f) {
            for (const int step : kNeighbourIndexSteps) {
                const int q = f + step;
                if (v[q] != kBlack && v[q] != kWhite) continue;
                const int head = bottomChains_.HeadAt(q);
                if (m.counted[head] == mark) continue;
                m.counted[head] = mark;
                m.touched.push_back(head);
            }
        });
        // The eyes already known first; a string is searched only while its eye could still
        // change the colour.
        int blacks = 0, whites = 0, b1 = 0, w1 = 0, ub = 0, uw = 0;
        m.unknown.clear();
        for (const int head : m.touched) {
            const bool black = v[head] == kBlack;
            (black ? blacks : whites)++;
            const int known = m.answers.Find(head, bottomChains_.Size(head));
            if (known < 0) {
                m.unknown.push_back(head);
                (black ? ub : uw)++;
            } else if (known == 1) {
                (black ? b1 : w1)++;
            }
        }
        for (const int head : m.unknown) {
            if (Settled(b1, ub, blacks, w1, uw, whites)) break;
            const bool black = v[head] == kBlack;
            (black ? ub : uw)--;
            if (EyeOf(m, head, v[head])) (black ? b1 : w1)++;
        }
        const int holo = Decide(b1, blacks - b1, w1, whites - w1);
        bottomChains_.ForEachStone(group, [&](int f) {
            if (holo_.Cells()[f] != holo) SetHolo(f, holo);
        });
    });
}

bool Position::EyeOf(FlowerMemory::State& m, int head, int k) {
    const int known = m.answers.Find(head, bottomChains_.Size(head));
    if (known >= 0) return known == 1;
    EyeAnswers::Cells read;
    int eyeStart = m.eyeStart[head];
    const bool eye = m.search.Eye(bottom_, k, bottomChains_, head, read, eyeStart);
    m.eyeStart[head] = static_cast<int16_t>(eyeStart);
    m.answers.Add(bottomChains_, head, eye, read);
    return eye;
}

bool Position::HasEye(MovePoint p) {
    const int k = bottom_.At(p);
    if (k != kBlack && k != kWhite) return false;
    return EyeOf(flowerMemory_.For(bottom_, size_), bottomChains_.HeadAt(p), k);
}
