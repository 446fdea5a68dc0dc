// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "tests/invariants.h"

#include <sstream>

namespace {

bool OneOf(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}

}  // namespace

// Runs through all the checks and gathers each breach it meets as text, so one call can report
// several; nothing here changes the document.
std::string CheckInvariants(const CTessikDoc& doc) {
    std::ostringstream err;
    if (doc.MoveCount() < 0 || doc.MoveCount() > static_cast<int>(doc.Record().size()))
        err << "move count " << doc.MoveCount() << " outside 0.." << doc.Record().size() << '\n';
    for (const MovePoint& p : doc.Record())
        if (!Layer::InArray(p.col, p.row)) err << "record entry " << p.col << "," << p.row << '\n';

    // Tallied before the cell scan, which compares each board cell with its count. Off-board
    // points are left out, so the once-only rule doesn't bind them.
    int listed[kLayerCells] = {};
    for (const StoneString& s : doc.Current().BottomStrings()) {
        if (s.points.empty()) err << "empty bottom string\n";
        for (const MovePoint& p : s.points)
            if (doc.IsOnBoard(p)) ++listed[Layer::Index(p.col, p.row)];
    }
    for (int c = 0; c < kLayerSide; ++c) {
        for (int r = 0; r < kLayerSide; ++r) {
            const int shown = doc.Current().Shown().At(c, r),
                      bottom = doc.Current().Bottom().At(c, r),
                      holo = doc.Current().Holo().At(c, r);
            // The values 5, 6 and 7 may stand in the shown layer only.
            if (!OneOf(shown, {0, 1, -1, 2, 4, 5, 6, 7}) || !OneOf(bottom, {0, 1, -1, 2, 4}) ||
                !OneOf(holo, {0, 1, -1, 2, 4}))
                err << "cell value at " << c << "," << r << ": " << shown << " " << bottom << " "
                    << holo << '\n';
            if (!doc.IsOnBoard({c, r})) {
                // Off the board only the pass and dud points ever hold a stone.
                const MovePoint p{c, r};
                if (p != doc.PassPoint() && p != doc.DudPoint() &&
                    (bottom != kBorder || holo != kBorder || shown != kBorder))
                    err << "stone in the border at " << c << "," << r << '\n';
                // The pass and dud points are thus exempt from the occupancy and listing checks
                // below.
                continue;
            }
            if (bottom == kBorder || holo == kBorder || shown == kBorder)
                err << "border inside at " << c << "," << r << '\n';
            // Only emptiness is compared, not the value: 5, 1 and 2 agree, while 0, 1 and 1 are
            // reported.
            if ((shown != 0) != (bottom != 0) || (holo != 0) != (bottom != 0))
                err << "layers disagree at " << c << "," << r << ": " << shown << " " << bottom
                    << " " << holo << '\n';
            const int times = listed[Layer::Index(c, r)];
            // A stone belongs to exactly one string, once: a point in two strings counts 2, and a
            // removed stone still listed counts 1 on an empty cell.
            if ((bottom != 0 && times != 1) || (bottom == 0 && times != 0))
                err << "bottom point " << c << "," << r << " listed " << times << " times\n";
        }
    }
    // Each string is measured against its first point; an empty one never enters the inner loop,
    // so front() is not reached.
    for (const StoneString& s : doc.Current().BottomStrings())
        for (const MovePoint& p : s.points)
            if (doc.IsOnBoard(p) &&
                doc.Current().Bottom().At(p) != doc.Current().Bottom().At(s.points.front()))
                err << "bottom string mixes colours at " << p.col << "," << p.row << '\n';
    err << doc.Current().CheckConsistency();
    // No breach leaves the text empty, which means success; the cut drops the latest findings
    // first.
    return err.str().substr(0, 2000);
}
