// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// What tests and benchmarks set up by hand inside a document: its position, record, move count
// and star records. The game's own commands never need this.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/document.h"
#include "tests/reference/reference_model.h"

struct DocumentTestAccess {
    static Position& Live(CTessikDoc& doc) { return doc.position_; }
    // Changes made through the reference count from before the caches' next look.
    static std::vector<MovePoint>& Record(CTessikDoc& doc) {
        doc.RecordChangedFrom(0);
        return doc.record_;
    }
    static int& MoveCount(CTessikDoc& doc) { return doc.moveCount_; }
    // Whether the replayed position after `count` entries is at hand without replaying.
    static bool HoldsReplayed(const CTessikDoc& doc, int count) {
        return doc.replay_.positions.Holds(count);
    }
    static std::vector<std::vector<MovePoint>>& StarPoints(CTessikDoc& doc) {
        return doc.starPoints_;
    }
    static std::vector<std::vector<int>>& StarValues(CTessikDoc& doc) { return doc.starValues_; }
    static std::map<int, int>& StarIndexByMove(CTessikDoc& doc) { return doc.starIndexByMove_; }
};

// The layers and strings of a position, for tests that draw positions the rules never make.
struct PositionTestAccess {
    // The reference model's layers are its own fields; tests reach both models alike.
    static Layer& Bottom(reference::Position& pos) { return pos.bottom; }
    static Layer& Holo(reference::Position& pos) { return pos.holo; }

    static Layer& Bottom(Position& pos) {
        pos.bottomWrittenByHand_ = true;
        pos.flowerMemory_.Forget();
        return pos.bottom_;
    }
    static Layer& Holo(Position& pos) {
        pos.holoWrittenByHand_ = true;
        pos.libertiesKnown_ = false;
        return pos.holo_;
    }
    // The stones on p that the window shows as `shown` (a shown-layer code); a bottom-layer
    // flower is a flower stone, shown so in the bottom-layer display.
    static void Draw(Position& pos, MovePoint p, int shown) {
        const int bottom = shown >= kShownFlowerBlack ? kFlower : shown;
        Bottom(pos).Set(p, bottom);
        Holo(pos).Set(p, shown == kShownFlowerBlack   ? kBlack
                         : shown == kShownFlowerWhite ? kWhite
                                                      : bottom);
    }
    static std::string& MoveColour(Position& pos) { return pos.moveColour_; }
    static std::string& CaptureModeLabel(Position& pos) { return pos.captureModeLabel_; }
    static signed char& NoteCol(Position& pos) { return pos.noteCol_; }
    static signed char& NoteRow(Position& pos) { return pos.noteRow_; }
    static int& CapturedStrings(Position& pos) { return pos.capturedStrings_; }
};
