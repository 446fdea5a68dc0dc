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

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/chains.h"
#include "model/flower_memory.h"
#include "model/game_rules.h"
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
    // The strings of each layer as chains (model/chains.h).
    const Chains& BottomChains() const { return bottomChains_; }
    const Chains& HoloChains() const { return holoChains_; }
    // The same as lists, in list order, each string's points in scan order.
    StringList BottomStrings() const { return ListOf(bottomChains_); }
    StringList HoloStrings() const { return ListOf(holoChains_); }
    // A hash of the bottom and the holographic layer (Layer::Hash).
    uint64_t Hash() const { return bottom_.Hash() ^ (holo_.Hash() * 0x9e3779b97f4a7c15ull); }
    // What must hold between any two operations: every stone of the board in exactly one string
    // of its layer, strings maximal, the layers agreeing on occupied cells and on every stone
    // but flowers, border off the board, the hashes those of the cells. Empty when it holds,
    // else what does not.
    std::string CheckConsistency() const;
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
    // Puts `stone` on p of the board in both layers and into both layers' strings.
    void PlaceStone(MovePoint p, int stone);
    // The move's labels: its colour from the stone, its point's notation.
    void LabelMove(MovePoint p, int stone);
    // A position whose entries put no stone on the board has no capture-mode label yet; it
    // keeps the one shown before it.
    void InheritCaptureModeLabel(const std::string& shownBefore) {
        if (captureModeLabel_.empty()) captureModeLabel_ = shownBefore;
    }

    // --- Strings and captures ---------------------------------------------------------------
    // Operations that change values of the holographic layer (flower colours, stars, the
    // right-click edits) leave its strings to RebuildHoloStrings, which their callers run next.
    //
    // The liberties of the string with head `head` in `layer`.
    static int CountLiberties(const Layer& layer, const Chains& chains, int head);
    // Removes the black and white holographic strings without a liberty, head to tail, from
    // both layers, counting them in CapturedStrings(); answers how many it removed.
    int CapturePass();
    // The capture pass unless capture is manual; sets the capture-mode label either way.
    void RunCaptureStep(bool manualCapture);
    // The strings formed again from the layer, in scan order; `tail`'s holographic string is
    // then put last.
    void RebuildHoloStrings(std::optional<MovePoint> tail);
    void RebuildBottomStrings();
    // Replay's removal of a stone still standing where an entry is applied again.
    void TakeOffForReplay(MovePoint p);
    // TakeOffForReplay, then PlaceStone.
    void ReplaceStoneForReplay(MovePoint p, int stone);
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
    // The eye test of the bottom-layer string on p (false when p holds no black or white stone).
    bool HasEye(MovePoint p);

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
    // Plays the flower stone and answers whether a capture follows; the layers are put back and
    // both layers' strings formed again in scan order.
    bool FlowerCapturesByChange(int col, int row);
    bool FlowerInEnemyEye(int side, int col, int row) const;
    bool FlowerInTigerMouth(int side, int col, int row) const;

  private:
    static StringList ListOf(const Chains& chains);
    void MarkOffBoard(MovePoint p, int stone);
    // A value written to a cell of the bottom layer, told to the flower memory; its strings are
    // the caller's.
    void WriteBottom(int cell, int v);
    // A value written to a cell of the board whose strings are formed again later (by
    // RebuildBottomStrings or RebuildHoloStrings), from the cells written since.
    void SetBottom(int cell, int v);
    void SetHolo(int cell, int v);
    // One layer's strings matched to it again from the cells written since, in scan order.
    void FormAgain(Chains& chains, const Layer& layer, std::vector<int>& written,
                   bool& writtenByHand) const;
    // A stone or a colour came to `cell` of the holographic layer.
    void AddLibertyRisk(int cell);
    // Whether the string of `chains` with head `head` has a liberty in `layer`.
    static bool HasLiberty(const Layer& layer, const Chains& chains, int head);
    // The eye of the bottom string with head `head`, of colour k, kept while the cells its
    // search read are unchanged.
    bool EyeOf(FlowerMemory::State& memory, int head, int k);

    friend struct PositionTestAccess;  // tests set up layers by hand

    int size_;
    Layer bottom_;
    Layer holo_;
    Chains bottomChains_;
    Chains holoChains_;
    // The cells written since each layer's strings last matched it; every cell when a test wrote
    // the layer by hand.
    std::vector<int> bottomWritten_;
    std::vector<int> holoWritten_;
    bool bottomWrittenByHand_ = false;
    bool holoWrittenByHand_ = false;
    // While known, a black or white holographic string without a liberty is on or next to one
    // of the cells that a stone or a colour came to since the last capture pass.
    bool libertiesKnown_ = true;
    std::vector<int16_t> libertyRisks_;
    std::vector<std::pair<int16_t, int8_t>> offBoardMarks_;  // cell index, stone
    std::string moveColour_;
    std::string captureModeLabel_;
    signed char noteCol_ = 0;
    signed char noteRow_ = 0;
    int capturedStrings_ = 0;
    FlowerMemory flowerMemory_;  // what one flower decision leaves to the next
};
