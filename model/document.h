// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// CTessikDoc: the game as the window, the engine bridge and the tools see it. Standard C++ only,
// so that it runs and is tested without a window.
//
// The document holds the position on the board (a Position, model/position.h), the record and
// the stars set by hand, the capture and star modes, the file identity, and the replay
// cache. Its operations are the game's commands; each applies the rules of Position to the
// position on the board, with the record and the modes that only the document knows.
//
// Where things go:
// - a rule about the stones on the board alone: an operation of Position;
// - a rule that needs the record or the modes (the colour rule, ko, replay, stars): here;
// - a new game command: a public operation here; one row in commands/command_table.cpp (its
//   menu, keys and script word), and its handler on each side: app/command_table.cpp, which runs
//   it through the board window (ui/play_view.cpp), and tools/script_runner.cpp;
// - a new file format: beside model/record_file.h and model/sgf.h, reached through
//   model/file_io.h;
// - whether a point may be played: Refusal, the one entry point every caller uses.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/counting.h"
#include "model/game_info.h"
#include "model/game_rules.h"
#include "model/position.h"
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

    // --- Board size: 19, 13 or 9; 9 in a new document --------------------------------------
    int BoardSize() const { return rules_.boardSize; }
    MovePoint DudPoint() const { return ::DudPoint(rules_.boardSize); }
    MovePoint PassPoint() const { return ::PassPoint(rules_.boardSize); }
    bool IsOnBoard(MovePoint p) const { return ::IsOnBoard(p, rules_.boardSize); }
    // Board-size command: the size (any other n than 19 or 13 selects 9), new document, reset.
    void SelectBoardSize(int n);
    // A new game on the selected board with `stones` handicap stones (0, or 2 to 9): Black's
    // moves on the fixed handicap points with a White pass between two of them, all on the
    // board. The game is unmodified, as a new one is.
    void NewHandicapGame(int stones);
    // The handicap stones the game began with: 0, or 2 to 9 (a handicap game, or an imported
    // file that says HA); any reset forgets it.
    int Handicap() const { return handicap_; }
    void SetHandicap(int stones) { handicap_ = stones; }

    // --- What the view, the engine bridge and the tools read --------------------------------
    // The move on the board: 0 at the start, at most the record's length.
    int MoveCount() const { return moveCount_; }
    // Every entry: moves, dud bombs at DudPoint(), passes at PassPoint().
    const std::vector<MovePoint>& Record() const { return record_; }
    // The position on the board, with its labels.
    const Position& Current() const { return position_; }
    // "黑12.c3" while a move is on the board, empty at move 0.
    std::string MoveLabel() const;
    // "手动加删黑白星" while stars are set by hand, else " ".
    const std::string& StarModeLabel() const { return starModeLabel_; }
    bool ManualCapture() const { return rules_.manualCapture; }
    // Players, result, comments: a new game has none.
    const GameInfo& Info() const { return info_; }
    void SetInfo(GameInfo info) { info_ = std::move(info); }
    // Counting's result, kept with the game; the game is modified.
    void SetResult(const std::string& result);
    // How many entries live play has recorded, for a caller that waits for the next one.
    int EntriesRecorded() const { return entriesRecorded_; }
    // The komi of the game: 7.5 until it is set; a new game keeps it.
    const Komi& GetKomi() const { return komi_; }
    void SetKomi(const Komi& komi) { komi_ = komi; }
    bool ManualStars() const { return rules_.manualStars; }
    int StarRecordCount() const { return static_cast<int>(starPoints_.size()); }

    // --- Enabling queries -------------------------------------------------------------------
    bool CanStepBack() const { return moveCount_ != 0; }
    bool CanStepForward() const { return moveCount_ < static_cast<int>(record_.size()); }
    bool CanSave() const { return IsModified(); }

    // --- The colour rule and the legality of a point ----------------------------------------
    // The stone move n (from 1) makes: a flower stone right after a dud-bomb entry, else black
    // on odd and white on even numbers.
    int StoneOfMove(int n) const;
    // The side to move by parity alone (the flower eye tests judge against the other side).
    int SideToMove() const { return (moveCount_ + 1) % 2 == 1 ? 1 : -1; }
    // Whether `stone` may go on p now: the refusal text, or nothing when the move is free. An
    // occupied point, then for black and white suicide and ko, for a flower stone its four
    // tests. The user's click, the engine's answer and the substitute search all ask here.
    std::optional<std::string> Refusal(MovePoint p, int stone);
    // Refusal for the stone of the next move.
    std::optional<std::string> TestUserStone(int col, int row);
    // True when the stone of the next move on (col, row) makes the position that stood before
    // the last entry (the bottom and holographic points of the board compared).
    bool IsKo(int col, int row);

    // --- Playing ----------------------------------------------------------------------------
    void PlayMove(int col, int row);  // the document's part; the view repaints afterwards
    void DudBomb();
    void Pass();
    void ToggleCaptureMode() { rules_.manualCapture = !rules_.manualCapture; }
    void ToggleManualStars();

    // --- Replay -----------------------------------------------------------------------------
    void StepBack();
    void StepForward();
    void GoToStart();
    void GoToEnd();
    // Move k of the record (0 .. its length) from the empty board, each entry applied once with
    // its final flower step: the position that stepping forward k times shows.
    void GoToMove(int k);

    // --- Replay in pieces --------------------------------------------------------------------
    // A replay command far from the positions at hand (Go to end of 100,000 entries takes about
    // a quarter of a second) has them computed first, in pieces between the window's events;
    // the command then computes at most a block of entries. Idle time does the same for the
    // position before the current move, which the next step back and a click's ko test ask for.
    class ReplayWork {
      public:
        int Remaining() const { return remaining_; }  // entries, for the progress shown
        // Go to end from a position that is not a replayed one (after a hand edit): it applies
        // every entry ahead to the position on the board, here to a copy.
        bool IsEndWalk() const { return walk_.has_value(); }

      private:
        friend class CTessikDoc;
        int count_ = 0;  // the replayed move to have at hand, with the one before it
        std::optional<Position> walk_;
        int walked_ = 0;  // the move the walk shows
        int remaining_ = 0;
    };
    // What showing replayed move `count`, or with `toEnd` Go to end, leaves to compute when it
    // is more than `atOnce` entries. Go to end may need two pieces of work, one after the other:
    // the replayed position on the board first, to know whether the board shows it.
    std::optional<ReplayWork> WorkFor(int count, bool toEnd, int atOnce);
    // Computes up to about `entries` entries of the work; true while more remain. It leaves the
    // board alone, and the positions are those the commands would compute.
    bool DoWork(ReplayWork& work, int entries);
    // Go to end with its walk done: the walk's end on the board. With the record and the modes
    // unchanged since WorkFor, that is the position GoToEnd gives.
    void ShowEndWalk(ReplayWork walk);

    // --- Stars and right-click editing ------------------------------------------------------
    void AddBlackStar(int col, int row) { EditStars(col, row, kShownFlowerBlack); }
    void AddWhiteStar(int col, int row) { EditStars(col, row, kShownFlowerWhite); }
    void DeleteStars(int col, int row) { EditStars(col, row, kFlower); }
    void ClearAllStars();
    // Body of the right-click handler for the hit point (or none) under the given mode.
    void RightClick(std::optional<MovePoint> hit, RightClickMode mode);

    // --- Records from files -----------------------------------------------------------------
    // The record of an opened file, after the reset; the board stays at move 0.
    void SetRecord(std::vector<MovePoint> record) {
        record_ = std::move(record);
        // Room for the moves to come, so that the first click after opening a long record does
        // not wait while the record is copied to grow.
        record_.reserve(record_.size() + record_.size() / 4 + 16);
        RecordChangedFrom(0);
    }
    // Moves imported at the end of the record.
    void AppendToRecord(const std::vector<MovePoint>& moves);

    // --- Undo (model/undo_history.h) ----------------------------------------------------------
    // What a change of the game alters besides the record: the move shown, the position with
    // its hand edits, and the stars set by hand. The modes are no part of it.
    struct Snapshot {
        int moveCount = 0;
        Position position;
        std::vector<std::vector<MovePoint>> starPoints;
        std::vector<std::vector<int>> starValues;
        std::map<int, int> starIndexByMove;
    };
    Snapshot TakeSnapshot() const;
    bool StarsAsIn(const Snapshot& s) const;
    // Puts a record and a snapshot back (the record's entries before `unchangedBefore` are the
    // ones it has now); the game counts as modified.
    void RestoreSnapshot(std::vector<MovePoint> record, size_t unchangedBefore, Snapshot s);
    // Grows with every reset of the game (a new game, a board size, an opened file), so that an
    // undo history knows when the game it followed is gone.
    int Generation() const { return generation_; }

  private:
    friend struct DocumentTestAccess;  // tests set up positions and records by hand

    void RecordEntry(MovePoint p);     // appends at move moveCount_, dropping entries ahead
    void RecordOffBoard(MovePoint p);  // a dud bomb or a pass played
    // Every change to record_ reports here the first entry it may have changed, so that the
    // caches compare the record with the entries they were made from only from there.
    void RecordChangedFrom(size_t index);
    void EditStars(int col, int row, int code);
    std::optional<MovePoint> CurrentMovePoint() const;

    // Replay: entry `index` of the record applied to `pos` under the modes and star records.
    void ApplyRecordEntry(Position& pos, int index) const;
    void ApplyStarRecord(Position& pos, int record) const;
    bool GoToEndFast();  // false when the position on the board is not a replayed one
    const Position& ReplayedPosition(int count);
    void ShowReplayed(int count);                         // the replayed position on the board
    bool PrepareReplayPositions(int count, int entries);  // true while more remain
    int EntriesToPrepare(int count);                      // before replayed move `count` is at hand
    // Whether the position on the board is the replayed one at its move (the stones, strings
    // and marks; the labels may differ).
    bool BoardShowsReplayed();

    Rules rules_;
    Position position_;

    // The record and the stars set by hand.
    std::vector<MovePoint> record_;
    int moveCount_ = 0;
    std::string starModeLabel_;
    // Star records: the points and codes of each record, and the record of each move number.
    std::vector<std::vector<MovePoint>> starPoints_;
    std::vector<std::vector<int>> starValues_;
    std::map<int, int> starIndexByMove_;

    ReplayCache replay_;
    // The entries before this index are as they were when the cache last compared.
    size_t replayUnchangedBefore_ = 0;

    Komi komi_ = Komi::Default();
    GameInfo info_;
    int entriesRecorded_ = 0;
    int generation_ = 0;
    int handicap_ = 0;
    bool modified_ = false;
    std::string title_;
    std::string pathName_;
};
