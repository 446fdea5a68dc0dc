// The ko test's scratch position at a cost per entry that does not grow with the record.
//
// It computes exactly the board that KoState (model/ko_state.h) computes, off-board cells
// included. KoState's strings collect repeated points and strings left behind by entries on
// occupied points, so its lists grow with the record; what the rules read of a string is only
// its first point (whose value decides whether it can be captured) and the set of points it
// lists. So a string here is that point and a set of cells, with a stamp that orders the
// strings as KoState's list does, and each cell knows the strings that list it.
//
// Passes and dud bombs add strings of the pass and dud-bomb points (off the board, neighbours
// of each other only), and many of them stay, unable to be captured. Those points never meet
// the stones on the board, and what KoState's list holds of them is a sequence of four kinds
// of string, kept here apart. Should an entry ever put a stone elsewhere off the board, they
// become ordinary strings.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "model/cell_set.h"
#include "model/types.h"

class KoBoard {
  public:
    static KoBoard Start(int n);

    // KoState::Apply: `stone` (black, white or a flower) on p, p added to the strings, then the
    // capture pass. A point outside the layer changes nothing, as it does there.
    void Apply(MovePoint p, int stone);

    const Layer& Board() const { return board_; }

    // The strings in KoState's list order, each as its first point and then its other points
    // once each, by cell; those of the pass and dud-bomb points alone come last (their place
    // among the others changes nothing).
    StringList Strings() const;

  private:
    using Cells = CellSet;

    struct String {
        Cells cells;
        uint32_t order = 0;  // later in the list is larger; 0 marks a free slot
        int32_t front = 0;   // the cell of the first point
    };

    // Which strings list a cell: a chain of memberships per cell, in no particular order.
    struct Membership {
        int32_t string = 0;
        int32_t next = 0;  // the cell's next membership, plus one; 0 ends the chain
    };

    // Strings of the pass and dud-bomb points alone. Each is one of four kinds (its points in
    // order), and only their order in the list matters: they are kept as a sequence of kinds,
    // two bits each, in list order. Each search or capture takes the first string of some
    // kinds, and a string leaves the list only as the first of its kind, so the strings of a
    // kind still listed are those of that kind from its head on.
    enum OffBoardKind : uint8_t { kPassOnly, kDudOnly, kPassThenDud, kDudThenPass };
    static constexpr uint32_t kNoHead = UINT32_MAX;

    void ApplyOffBoard(int at, int stone);
    // The kind, among those whose bits are set, whose first string comes first in the list;
    // -1 when they have none.
    int FirstOffBoard(unsigned kinds) const;
    void PopOffBoard(int kind);
    void PushOffBoard(int kind);
    int OffBoardKindAt(uint32_t index) const;
    std::vector<int> OffBoardInOrder() const;  // the kinds of the strings still listed
    void OffBoardToStrings();  // for good: a stone elsewhere off the board may reach them
    int FrontOf(int kind) const {
        return kind == kPassOnly || kind == kPassThenDud ? passCell_ : dudCell_;
    }
    Cells CellsOf(int kind) const;

    int FirstLister(int cell) const;  // the first string in list order that lists the cell
    template <class F>
    void ForEachLister(int cell, F f) const;
    int NewString(int cell);
    void AddCell(int id, int cell);
    int32_t& MembershipOf(int id, int cell);  // the link that leads to it
    void Absorb(int receiver, int other);
    void Capture(int id);
    void Free(int id);
    bool Capturable(int front, const Cells& cells) const;

    Layer board_;
    Cells empty_;  // the cells whose value is kEmpty
    std::vector<String> strings_;
    std::vector<int32_t> freeStrings_;
    std::vector<Membership> memberships_;
    std::vector<int32_t> freeMemberships_;
    std::array<int32_t, kLayerCells> firstMembership_{};  // plus one; 0: no string lists it
    uint32_t clock_ = 0;
    std::vector<int32_t> candidates_;  // Apply's working list, kept for its capacity
    int size_ = 0;
    int passCell_ = 0;
    int dudCell_ = 0;
    bool offBoardApart_ = false;           // while only passes and dud bombs reach those two points
    std::vector<uint64_t> offBoardKinds_;  // 32 a word, from the one numbered offBoardBase_
    uint32_t offBoardBase_ = 0;
    uint32_t offBoardLength_ = 0;  // the number the next string gets
    std::array<uint32_t, 4> offBoardHead_{kNoHead, kNoHead, kNoHead, kNoHead};
};
