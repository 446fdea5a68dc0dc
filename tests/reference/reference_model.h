// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The rules as first written down, step by step and from scratch: ordered string lists searched
// linearly, every list formed again by a scan, every position replayed from the empty board.
// Slow and plain on purpose; the differential tests hold the game's model to it. Only tests link
// it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/document.h"  // RightClickMode
#include "model/game_rules.h"
#include "model/types.h"

namespace reference {

struct Position {
    explicit Position(int n = 9);

    // The empty board; the labels stay.
    void Clear();
    void Clear(int n) {
        size = n;
        Clear();
    }
    Layer Shown(bool bottomLayer = false) const;

    // The names of the game's model, so that tests drive both alike.
    int Size() const { return size; }
    bool IsOnBoard(MovePoint p) const { return ::IsOnBoard(p, size); }
    const Layer& Bottom() const { return bottom; }
    const Layer& Holo() const { return holo; }
    const StringList& BottomStrings() const { return bottomStrings; }
    const StringList& HoloStrings() const { return holoStrings; }
    const std::string& CaptureModeLabel() const { return captureModeLabel; }
    const std::string& MoveColour() const { return moveColour; }
    int CapturedStrings() const { return capturedStrings; }

    // A move and its steps.
    void ApplyMove(MovePoint p, int stone, const Rules& rules);
    void ApplyOffBoardEntry(MovePoint p, int n);
    void PlaceStone(MovePoint p, int stone);
    void LabelMove(MovePoint p, int stone);

    // Strings and captures.
    static void AddStoneToStrings(StringList& list, const Layer& layer, int col, int row);
    static int CountLiberties(const Layer& layer, const StoneString& s);
    int CapturePass();
    void RunCaptureStep(bool manualCapture);
    void RebuildHoloStrings(std::optional<MovePoint> tail);
    void RebuildBottomStrings();
    void TakeOffForReplay(MovePoint p);
    void ReplaceStoneForReplay(MovePoint p, int stone) {
        TakeOffForReplay(p);
        PlaceStone(p, stone);
    }
    bool RebuildHoloStringsAndCapture(MovePoint tail, bool manualCapture) {
        const int before = capturedStrings;
        RebuildHoloStrings(tail);
        RunCaptureStep(manualCapture);
        return capturedStrings != before;
    }
    void RemoveStringAt(MovePoint p);
    void RemoveStoneAt(MovePoint p);

    // Flower colours and eyes.
    void RecomputeFlowerColours();
    bool HasEye(const StoneString& s) const;

    // Stars.
    void ApplyStars(const std::vector<MovePoint>& points, const std::vector<int>& codes);
    std::vector<MovePoint> StarGroup(MovePoint p, int code);
    void ClearStars();

    // Forbidden-move tests (true = forbidden).
    bool AllNeighboursOccupied(int col, int row) const;
    bool IsSuicide(int colour, int col, int row) const;
    bool FlowerFillsLastLiberty(int col, int row) const;
    bool FlowerCapturesByChange(int col, int row);
    bool FlowerInEnemyEye(int side, int col, int row) const;
    bool FlowerInTigerMouth(int side, int col, int row) const;

    int size;
    Layer bottom;
    Layer holo;
    Layer offBoard;  // the marks of the dud bombs and passes played; border elsewhere
    StringList bottomStrings;
    StringList holoStrings;
    std::string moveColour;
    std::string captureModeLabel;
    signed char noteCol = 0;
    signed char noteRow = 0;
    int capturedStrings = 0;
};

// The game: the record, the move on the board, the modes and the stars set by hand.
struct Game {
    Game() { DeleteContents(); }

    void SelectBoardSize(int n);
    void OnNewDocument() { DeleteContents(); }
    void DeleteContents();

    int StoneOfMove(int n) const;
    int SideToMove() const { return (moveCount + 1) % 2 == 1 ? 1 : -1; }
    std::string MoveLabel() const;
    std::optional<std::string> Refusal(MovePoint p, int stone);
    std::optional<std::string> TestUserStone(int col, int row) {
        return Refusal({col, row}, StoneOfMove(moveCount + 1));
    }
    bool IsKo(int col, int row);

    void PlayMove(int col, int row);
    void DudBomb() { RecordOffBoard(::DudPoint(rules.boardSize)); }
    void Pass() { RecordOffBoard(::PassPoint(rules.boardSize)); }
    void ToggleCaptureMode() { rules.manualCapture = !rules.manualCapture; }
    void ToggleManualStars();

    void StepBack();
    void StepForward();
    void GoToStart();
    void GoToEnd();
    void GoToMove(int k);
    // Move `count` of the record made from the empty board.
    Position Replayed(int count) const;

    void ClearAllStars();
    void RightClick(std::optional<MovePoint> hit, RightClickMode mode);

    bool IsOnBoard(MovePoint p) const { return ::IsOnBoard(p, rules.boardSize); }
    bool CanStepBack() const { return moveCount != 0; }
    bool CanStepForward() const { return moveCount < static_cast<int>(record.size()); }

    Rules rules;
    Position position;
    std::vector<MovePoint> record;
    int moveCount = 0;
    std::string starModeLabel;
    std::vector<std::vector<MovePoint>> starPoints;
    std::vector<std::vector<int>> starValues;
    std::map<int, int> starIndexByMove;

  private:
    void RecordEntry(MovePoint p);
    void RecordOffBoard(MovePoint p);
    void ApplyRecordEntry(Position& pos, int index) const;
    void EditStars(int col, int row, int code);
    std::optional<MovePoint> CurrentMovePoint() const;
};

// The scenario script's game commands (click, play, rclick, dud, pass, the replay commands,
// capture, stars, layer, clearstars, new, size, rmode, dump) on a reference game, with the
// script's output. False for any other line.
class Script {
  public:
    explicit Script(std::ostream& out) : out_(out) {}
    bool RunLine(const std::string& line);
    const Game& Played() const { return game_; }
    bool ShowsBottomLayer() const { return showBottomLayer_; }

  private:
    void Dump() const;

    std::ostream& out_;
    Game game_;
    RightClickMode rightMode_ = RightClickMode::kNone;
    bool showBottomLayer_ = false;
};

}  // namespace reference
