// CTessikDoc: the whole game. Layers, record, strings, stars, counters and labels, and every
// operation the rules decide. Standard C++ only, so that it runs and is tested without a window.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/ko_state.h"
#include "model/replay_cache.h"
#include "model/types.h"

// What a right click does; owned by the board view, handed to the document per click.
enum class RightClickMode {
    kNone,
    kDeleteString,
    kDeleteStone,
    kAddBlackStar,
    kAddWhiteStar,
    kDeleteStars
};

class CTessikDoc {
  public:
    CTessikDoc();

    // --- Document lifecycle -----------------------------------------------------------------
    bool OnNewDocument();   // reset, modified flag cleared, title "Weyra"
    void DeleteContents();  // the reset for the document's board size
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified) { modified_ = modified; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& PathName() const { return pathName_; }
    void SetPathName(const std::string& path) { pathName_ = path; }

    // --- Board size: 19, 13 or 9, chosen by SelectBoardSize; 9 in a new document ------------
    int BoardSize() const { return boardSize_; }
    MovePoint DudPoint() const { return ::DudPoint(boardSize_); }
    MovePoint PassPoint() const { return ::PassPoint(boardSize_); }
    bool IsOnBoard(MovePoint p) const { return ::IsOnBoard(p, boardSize_); }

    // --- Enabling queries -------------------------------------------------------------------
    bool CanStepBack() const { return m_nMoveCount != 0; }
    bool CanStepForward() const { return m_nMoveCount < static_cast<int>(m_moveList.size()); }
    bool CanSave() const { return IsModified(); }

    // --- Colour rule and labels -------------------------------------------------------------
    // Stone made by move number n: 1 / -1 by parity, 2 after a dud-bomb entry.
    int StoneOfMove(int n) const;
    // The side to move by parity alone (the flower eye tests judge against the other side).
    int SideToMove() const { return (m_nMoveCount + 1) % 2 == 1 ? 1 : -1; }
    // "黑12.c3" while a move is on the board, empty at move 0.
    std::string MoveLabel() const;

    // --- Forbidden-move tests (true = forbidden) --------------------------------------------
    bool IsSuicide(int colour, int col, int row);
    bool IsKo(int col, int row);
    bool FlowerFillsLastLiberty(int col, int row);
    bool FlowerCapturesByChange(int col, int row);
    bool FlowerInEnemyEye(int side, int col, int row);
    bool FlowerInTigerMouth(int side, int col, int row);
    bool AllNeighboursOccupied(int col, int row) const;
    // The user's-stone tests in their order: the refusal text, or nothing when the move is free.
    std::optional<std::string> TestUserStone(int col, int row);

    // --- Playing ----------------------------------------------------------------------------
    void PlayMove(int col, int row);  // the document's part; the view repaints afterwards
    void DudBomb();
    void Pass();
    void ToggleCaptureMode() { ++m_nCaptureToggles; }
    void ToggleManualStars();
    bool ManualCapture() const { return m_nCaptureToggles % 2 == 1; }
    // Makes the interior of the shown layer the current position in the chosen display.
    void ShowPosition(bool bottomLayer);
    // Board-size command: the size (any other n than 19 or 13 selects 9), new document, reset.
    void SelectBoardSize(int n);

    // --- Strings and captures ---------------------------------------------------------------
    static void AddStoneToStrings(StringList& list, const Layer& layer, int col, int row);
    static int CountLiberties(const Layer& layer, const StoneString& s);
    void CapturePass(StringList& list, Layer& layer);
    static void CaptureScratch(StringList& list, Layer& layer);
    void RunCaptureStep();
    void RebuildHoloStrings(std::optional<MovePoint> tail);
    void RebuildBottomStrings();
    void RemoveStringAt(StringList& list, Layer& layer, int col, int row);
    void RemoveStoneAt(Layer& layer, int col, int row);

    // --- Flower colours ---------------------------------------------------------------------
    void RecomputeFlowerColours(const StringList& list, const Layer& layer);
    bool HasEye(const StoneString& s);
    int CollectNeighbours(const Layer& layer, const StoneString& s, int colour);

    // --- Replay -----------------------------------------------------------------------------
    void StepBack();
    void StepForward();
    void GoToStart();
    void GoToEnd();
    void ApplyRecordEntry(int index, bool finalFlowerStep);
    void ApplyStarRecord(int record);
    // Prepares the replay positions up to the current move, at most `entries` of them per call,
    // so that the first step back after live play is instant; for idle time. Answers true
    // while more remain.
    bool PrepareReplay(int entries);

    // --- Stars and right-click editing ------------------------------------------------------
    void AddBlackStar(int col, int row) { EditStars(col, row, kShownFlowerBlack); }
    void AddWhiteStar(int col, int row) { EditStars(col, row, kShownFlowerWhite); }
    void DeleteStars(int col, int row) { EditStars(col, row, kFlower); }
    void ClearAllStars();
    // Body of the right-click handler for the hit point (or none) under the given mode.
    void RightClick(std::optional<MovePoint> hit, RightClickMode mode);

    // The literal algorithms, which rebuild everything from scratch, instead of the fast
    // paths; kept as the reference the fast paths are checked against.
    void SetReferenceMode(bool on) { reference_ = on; }

    // --- Fields (names as the rest of the program knows them) -------------------------------
    Layer m_shownBoard;
    Layer m_bottomBoard;
    Layer m_holoBoard;
    Layer m_flowerBoard;
    Layer m_spareBoard;
    int m_bManualStars = 0;
    int m_nStarRecords = 0;
    int m_nCaptureToggles = 0;
    int m_nMoveCount = 0;
    int m_nCapturedStrings = 0;
    std::string m_strMoveColour;
    std::string m_strCaptureMode;
    std::string m_strStarMode;
    signed char m_cNoteCol = 0;
    signed char m_cNoteRow = 0;
    StringList m_bottomStrings;
    std::vector<std::vector<MovePoint>> m_starPoints;
    std::vector<std::vector<int>> m_starValues;
    StringList m_holoStrings;
    StringList m_flowerStrings;
    std::map<int, int> m_starIndexByMove;
    std::vector<MovePoint> m_moveList;
    std::vector<MovePoint> m_blackNeighbours;
    std::vector<MovePoint> m_whiteNeighbours;

  private:
    void ResetMainLayers();         // border and empty cells for the board size
    void ClearBoard();              // replay's clearing: layers and both string lists
    void RecordEntry(MovePoint p);  // appends at move m_nMoveCount, dropping entries ahead
    void SetNotation(MovePoint p);
    void EditStars(int col, int row, int code);
    void TakeOffForReplay(MovePoint p);
    void RebuildStringsOf(StringList& list, Layer& layer);  // scan-order rebuild, no scratch
    std::optional<MovePoint> CurrentMovePoint() const;

    // Replay positions and ko-test scratch positions per move number (fast paths only).
    const ReplayState& ReplayStateAfter(int count);
    void LoadState(const ReplayState& s);
    void SwapState(ReplayState& s);
    bool LiveMatches(const ReplayState* s) const;
    bool RecomputeFlowerColoursFast(const StringList& list, const Layer& layer);
    const KoState& KoStateAfter(int count);

    int boardSize_ = 9;
    ReplayCache replay_;
    std::vector<KoState> koStates_;
    std::vector<MovePoint> koEntries_;
    int koBoardSize_ = 0;

    bool reference_ = false;
    int onBoardCaptures_ = 0;  // strings with a point on the board removed by capture passes
    bool modified_ = false;
    std::string title_;
    std::string pathName_;
};
