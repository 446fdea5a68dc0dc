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
        int b1 = 0, b0 = 0, w1 = 0, w0 = 0;
        for (const int head : m.touched) {
            const bool eye = EyeOf(m, head, v[head]);
            if (v[head] == kBlack)
                ++(eye ? b1 : b0);
            else
                ++(eye ? w1 : w0);
        }
        const int holo = Decide(b1, b0, w1, w0);
        bottomChains_.ForEachStone(group, [&](int f) { SetHolo(f, holo); });
    });
}

bool Position::EyeOf(FlowerMemory::State& m, int head, int k) {
    const int known = m.answers.Find(head, bottomChains_.Size(head));
    if (known >= 0) return known == 1;
    EyeAnswers::Cells read;
    const bool eye = m.search.Eye(bottom_, size_, k, bottomChains_, head, read);
    m.answers.Add(bottomChains_, head, eye, read);
    return eye;
}

bool Position::HasEye(MovePoint p) {
    const int k = bottom_.At(p);
    if (k != kBlack && k != kWhite) return false;
    return EyeOf(flowerMemory_.For(bottom_, size_), bottomChains_.HeadAt(p), k);
}
