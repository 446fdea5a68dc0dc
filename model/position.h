// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Position: one point of the game's history, and the rules that act on it alone.
//
// A position is the board size, the bottom and the holographic layer with their string lists,
// the marks of the dud bombs and passes played, and the labels of the move that made it. The
// layer the window draws is computed from them for the display it chooses. It is a plain value:
// replay keeps one per move number, the ko test compares two.
//
// Where a new rule goes: a rule that needs only the stones on the board (strings, liberties,
// captures, flower colours, eyes, a forbidden-move test) is an operation here. A rule that needs
// the record or the modes (the colour of a move, ko, replay, stars edited by hand) belongs to
// CTessikDoc (model/document.h), which applies it to its Position.
//
// Each rule has one algorithm here. The rules as first written down, every list formed again by
// a scan and every position replayed from nothing, are the reference model in tests/reference,
// which the differential tests hold this one to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/flower_colours_memo.h"
#include "model/game_rules.h"
#include "model/liberty_witness.h"
#include "model/scan_order_strings.h"
#include "model/types.h"

class Position {
  public:
    // The empty n x n board (n = 19, 13 or 9): border around empty cells, no strings, no labels.
    explicit Position(int n = 9);

    int Size() const { return size_; }
    bool IsOnBoard(MovePoint p) const { return ::IsOnBoard(p, size_); }

    // --- The position ------------------------------------------------------------------------
    // What the window draws: the bottom layer with each flower by its colour (kFlower,
    // kShownFlowerBlack, kShownFlowerWhite) or, in the bottom-layer display, kShownFlowerBottom;
    // and off the board the marks of the dud bombs and passes.
    Layer Shown(bool bottomLayer = false) const;
    const Layer& Bottom() const { return bottom_; }  // the stones as played: black, white, flower
    // The stones as they count: a flower counts black or white by its star.
    const Layer& Holo() const { return holo_; }
    const StringList& BottomStrings() const { return bottomStrings_; }
    const StringList& HoloStrings() const { return holoStrings_; }
    // "黑", "白" or "花": the stone of the move that made it.
    const std::string& MoveColour() const { return moveColour_; }
    // "全局手动提吃" under manual capture, " " under automatic, empty before any stone.
    const std::string& CaptureModeLabel() const { return captureModeLabel_; }
    signed char NoteCol() const { return noteCol_; }  // notation of the move's point
    signed char NoteRow() const { return noteRow_; }
    // Strings removed by capture passes since FlowerCapturesByChange.
    int CapturedStrings() const { return capturedStrings_; }

    // The empty board again, of the same or another size: border and empty cells, no strings;
    // the labels stay.
    void Clear();
    void Clear(int n);

    // --- A move -----------------------------------------------------------------------------
    // The one way a position is made: `stone` on p of the board under `rules`, with its
    // strings, captures and flower colours (none decided under manual stars). Live play,
    // replay and the ko test all call it.
    void ApplyMove(MovePoint p, int stone, const Rules& rules);
    // A dud bomb or a pass, entry number n: its labels and its cell of the shown layer only.
    void ApplyOffBoardEntry(MovePoint p, int n);
    // Puts `stone` on p in the three layers and into both string lists.
    void PlaceStone(MovePoint p, int stone);
    // The move's labels: its colour from the stone, its point's notation.
    void LabelMove(MovePoint p, int stone);
    // A position whose entries put no stone on the board has no capture-mode label yet; it
    // keeps the one shown before it.
    void InheritCaptureModeLabel(const std::string& shownBefore) {
        if (captureModeLabel_.empty()) captureModeLabel_ = shownBefore;
    }

    // --- Strings and captures ---------------------------------------------------------------
    // Adds the stone on (col, row) of `layer` to `list`: a new string at the tail, or appended to
    // the first neighbouring string, which absorbs the other neighbours' strings and becomes
    // the tail.
    static void AddStoneToStrings(StringList& list, const Layer& layer, int col, int row);
    // The same in one walk of the list.
    static void AddStoneToStringsFast(StringList& list, const Layer& layer, int col, int row);
    static int CountLiberties(const Layer& layer, const StoneString& s);
    // Removes the black and white holographic strings without a liberty, head to tail, from all
    // three layers, counting them in CapturedStrings(); answers how many of them had a point on
    // the board.
    int CapturePass();
    // The capture pass unless capture is manual; sets the capture-mode label either way.
    void RunCaptureStep(bool manualCapture);
    // Both lists formed again in scan order; `tail`'s holographic string is then put last.
    void RebuildHoloStrings(std::optional<MovePoint> tail);
    void RebuildBottomStrings();
    // Replay's removal of a stone still standing where an entry is applied again.
    void TakeOffForReplay(MovePoint p);
    // TakeOffForReplay, then PlaceStone: fast, each list formed and the stone added in one go.
    void ReplaceStoneForReplay(MovePoint p, int stone);
    // ReplaceStoneForReplay and the automatic capture step, when the fast rules can tell that the
    // step takes nothing: the holographic list is then left for a rebuild before anything reads
    // it. False, with nothing changed, when they cannot (and always under the literal ones).
    bool ReplaceStoneBeforeHoloRebuild(MovePoint p, int stone);
    // RebuildHoloStrings(tail), then RunCaptureStep(manualCapture); answers whether the step
    // took a string (the layers are otherwise unchanged).
    bool RebuildHoloStringsAndCapture(MovePoint tail, bool manualCapture);
    // Right-click edits: the whole bottom string at p, or the stone at p alone.
    void RemoveStringAt(MovePoint p);
    void RemoveStoneAt(MovePoint p);

    // --- Flower colours and eyes ------------------------------------------------------------
    // Decides for every flower group whether it counts black, white or neither, from the eyes
    // of the black and white strings next to it.
    void RecomputeFlowerColours();
    // The eye test of one bottom-layer string, region by region.
    bool HasEye(const StoneString& s) const;

    // --- Stars ------------------------------------------------------------------------------
    // Gives each listed point that holds a flower stone its star code (black, white, none).
    void ApplyStars(const std::vector<MovePoint>& points, const std::vector<int>& codes);
    // Stars `code` on the bottom string of the flower stone at p; answers its points, or none
    // when p holds no flower stone.
    std::vector<MovePoint> StarGroup(MovePoint p, int code);
    // Every flower stone back to undecided.
    void ClearStars();

    // --- Forbidden-move tests (true = forbidden) --------------------------------------------
    bool AllNeighboursOccupied(int col, int row) const;
    bool IsSuicide(int colour, int col, int row) const;
    bool FlowerFillsLastLiberty(int col, int row) const;
    // Plays the flower stone on a copy of the layers and answers whether a capture follows; the
    // layers are put back and both string lists formed again in scan order.
    bool FlowerCapturesByChange(int col, int row);
    bool FlowerInEnemyEye(int side, int col, int row) const;
    bool FlowerInTigerMouth(int side, int col, int row) const;

  private:
    // After FlowerCapturesByChange: each layer's strings from its own scan when the two layers
    // agree on which cells hold stones, else both lists from one scan of the bottom.
    void RestoreStringsFast();
    void RestoreStringsByBottomScan(const Layer& savedBottom, const Layer& savedHolo);

    static int CollectNeighbours(const Layer& layer, const StoneString& s, int colour);

    void MarkOffBoard(MovePoint p, int stone);

    friend struct PositionTestAccess;  // tests set up layers and strings by hand

    int size_;
    Layer bottom_;
    Layer holo_;
    std::vector<std::pair<int16_t, int8_t>> offBoardMarks_;  // cell index, stone
    StringList bottomStrings_;
    StringList holoStrings_;
    std::string moveColour_;
    std::string captureModeLabel_;
    signed char noteCol_ = 0;
    signed char noteRow_ = 0;
    int capturedStrings_ = 0;
    // What makes the rules fast: the last flower decisions and eye answers, the cells each
    // list was last formed from, and the holographic layer after the last automatic capture.
    FlowerColoursMemo flowerMemo_;
    ScanOrderStrings holoScan_;
    ScanOrderStrings bottomScan_;
    LibertyWitness libertyWitness_;
};
