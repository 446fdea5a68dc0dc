// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "tests/reference/reference_model.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <sstream>

#include "model/notation.h"
#include "model/restrict_false_positive.h"

namespace reference {

namespace {

// Plays a game by plain rescans: Script turns command lines into Game calls, Game keeps the
// record, move count and star edits, and Position applies entries to two layers and their string
// lists. The bottom layer holds stones and flowers as played, the holo layer the same cells with
// flowers in the colour they count as; captures are decided on the holo layer. List order matters,
// because captures are taken in that order and the string of the last move is kept at the tail.
// Stepping back replays the record from an empty board.
int FindString(const StringList& list, MovePoint p) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Lists(p)) return static_cast<int>(i);
    return -1;
}

const StoneString* FirstStringListing(const StringList& list, MovePoint p) {
    const int i = FindString(list, p);
    return i < 0 ? nullptr : &list[i];
}

// The other strings keep their order: index 1 of A B C D gives A C D B. The index must be valid.
void MoveToTail(StringList& list, int index) {
    std::rotate(list.begin() + index, list.begin() + index + 1, list.end());
}

bool HasPointOnBoard(const StoneString& s, int n) {
    return std::any_of(s.points.begin(), s.points.end(),
                       [n](MovePoint p) { return IsOnBoard(p, n); });
}

// The first point speaks for the whole string, so the string must not be empty. On the holo layer
// a flower group without a colour is neither black nor white and so is not captured, even with no
// liberties.
bool Captured(const Layer& layer, const StoneString& s) {
    const int k = layer.At(s.points.front());
    return (k == kBlack || k == kWhite) && Position::CountLiberties(layer, s) == 0;
}

// Forms the strings of a layer again in scan order: each interior cell is put back just before
// it is added, so only its left and upper neighbours are already in place.
void RebuildStrings(StringList& list, Layer& layer, int n) {
    // Only the interior 1 to n is copied and emptied; the border cells stay as they are, so scans
    // at the edge still meet kBorder.
    list.clear();
    Layer copy;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            copy.Set(c, r, layer.At(c, r));
            layer.Set(c, r, kEmpty);
        }
    }
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int v = copy.At(c, r);
            layer.Set(c, r, v);
            if (v != kEmpty) Position::AddStoneToStrings(list, layer, c, r);
        }
    }
}

// Counts cells, not contacts: a cell that touches two points of s counts once.
int CollectNeighbours(const Layer& layer, const StoneString& s, int colour) {
    std::vector<MovePoint> out;
    for (const MovePoint& p : s.points)
        for (const MovePoint& q : Neighbours(p))
            if (layer.At(q) == colour && std::find(out.begin(), out.end(), q) == out.end())
                out.push_back(q);
    return static_cast<int>(out.size());
}

bool ListsAny(const StoneString& s, const std::vector<MovePoint>& cells) {
    return std::any_of(cells.begin(), cells.end(), [&s](MovePoint p) { return s.Lists(p); });
}

}  // namespace

// --- Position --------------------------------------------------------------------------------

Position::Position(int n) : size(n) {
    Clear();
}

// Reads size, so a new board size must be set before the call. The labels and capturedStrings are
// left alone.
void Position::Clear() {
    for (int c = 0; c < kLayerSide; ++c) {
        for (int r = 0; r < kLayerSide; ++r) {
            const int v = ::IsOnBoard({c, r}, size) ? kEmpty : kBorder;
            bottom.Set(c, r, v);
            holo.Set(c, r, v);
            offBoard.Set(c, r, v);
        }
    }
    bottomStrings.clear();
    holoStrings.clear();
}

Layer Position::Shown(bool bottomLayer) const {
    Layer shown = bottom;
    for (int c = 0; c < kLayerSide; ++c) {
        for (int r = 0; r < kLayerSide; ++r) {
            if (!::IsOnBoard({c, r}, size)) {
                // An off-board cell differs from kBorder only after a dud bomb or a pass, which is
                // drawn at its own point outside the board.
                if (offBoard.At(c, r) != kBorder) shown.Set(c, r, offBoard.At(c, r));
                continue;
            }
            if (bottom.At(c, r) != kFlower) continue;
            const int h = holo.At(c, r);
            shown.Set(c, r,
                      bottomLayer   ? kShownFlowerBottom
                      : h == kBlack ? kShownFlowerBlack
                      : h == kWhite ? kShownFlowerWhite
                                    : kFlower);
        }
    }
    return shown;
}

// Applies one on-board entry without asking whether it is legal; a replay may even meet an
// occupied point, because deletions by right click are not in the record. With manual stars the
// flower colours are left to the star edits, so the move ends after the first capture step.
void Position::ApplyMove(MovePoint p, int stone, const Rules& rules) {
    LabelMove(p, stone);
    if (bottom.At(p) != kEmpty)
        ReplaceStoneForReplay(p, stone);
    else
        PlaceStone(p, stone);
    RunCaptureStep(rules.manualCapture);
    if (rules.manualStars) return;
    // Colours depend on which strings have eyes, so they are worked out after the first captures.
    // New colours can join or cut holo strings and so capture more, which in turn may change eyes;
    // hence the second round of colours and a last regrouping.
    RecomputeFlowerColours();
    RebuildHoloStringsAndCapture(p, rules.manualCapture);
    RecomputeFlowerColours();
    RebuildHoloStrings(p);
}

void Position::ApplyOffBoardEntry(MovePoint p, int n) {
    // Here n is the move number from 1, so a pass as move 7 is shown black and as move 8 white. No
    // stone reaches the two playing layers or their strings.
    const int stone = p == DudPoint(size) ? kFlower : n % 2 == 1 ? kBlack : kWhite;
    offBoard.Set(p, stone);
    LabelMove(p, stone);
}

void Position::PlaceStone(MovePoint p, int stone) {
    // The cells are set before the lists are touched, because AddStoneToStrings reads the stone's
    // value from the layer.
    bottom.Set(p, stone);
    holo.Set(p, stone);
    AddStoneToStrings(bottomStrings, bottom, p.col, p.row);
    AddStoneToStrings(holoStrings, holo, p.col, p.row);
}

void Position::LabelMove(MovePoint p, int stone) {
    const NotationChars c = PointNotation(p, size);
    noteCol = c.col;
    noteRow = c.row;
    moveColour = stone == kFlower ? "花" : stone == kBlack ? "黑" : "白";
}

// Joins the stone at this point to the strings beside it, in neighbour order: the first listed
// neighbour of the same value gives the receiving string, and further ones are merged into it. The
// cell must already hold the stone. The resulting string ends at the tail of the list, whether it
// is new or grown.
void Position::AddStoneToStrings(StringList& list, const Layer& layer, int col, int row) {
    const MovePoint p{col, row};
    const int k = layer.At(p);
    const auto nbs = Neighbours(p);
    // A neighbour of the same value that no string lists cannot receive the stone.
    int first = -1;
    int receiver = -1;
    for (int i = 0; i < 4 && receiver < 0; ++i) {
        if (layer.At(nbs[i]) != k) continue;
        receiver = FindString(list, nbs[i]);
        if (receiver >= 0) first = i;
    }
    if (receiver < 0) {
        list.push_back(StoneString{{p}});
        return;
    }
    if (first == 0 || !list[receiver].Lists(p)) list[receiver].points.push_back(p);
    for (int i = first + 1; i < 4; ++i) {
        if (layer.At(nbs[i]) != k) continue;
        const int other = FindString(list, nbs[i]);
        if (other < 0 || other == receiver) continue;
        auto& into = list[receiver].points;
        const auto& from = list[other].points;
        // The two strings differ here, so the insert never reads from the vector it grows. Both
        // references end their use before the erase, which shifts the list.
        into.insert(into.end(), from.begin(), from.end());
        list.erase(list.begin() + other);
        // Erasing an earlier string moves the receiver down by one: with receiver 3 and other 1,
        // the receiver is at 2 afterwards.
        if (other < receiver) --receiver;
    }
    MoveToTail(list, receiver);
}

// Counts the distinct empty cells beside the string. HasEye also calls it on a layer where empty
// marks something else, so it must depend on nothing but the layer it is given.
int Position::CountLiberties(const Layer& layer, const StoneString& s) {
    std::bitset<kLayerCells> counted;
    int liberties = 0;
    for (const MovePoint& p : s.points) {
        for (const MovePoint& q : Neighbours(p)) {
            // The range test comes first because a point at the edge of the array has neighbours
            // outside it, which must not be read.
            if (!Layer::InArray(q.col, q.row) || layer.At(q) != kEmpty) continue;
            const int idx = Layer::Index(q.col, q.row);
            if (counted[idx]) continue;
            counted[idx] = true;
            ++liberties;
        }
    }
    return liberties;
}

// Takes off the strings without liberties one after another in list order. Each removal takes
// effect at once, so it can give liberties to strings later in the list. With the last move's
// string at the tail, the opposing strings around it go first, and a move that captures is not
// captured itself. Returns the number of captured strings with a point on the board.
int Position::CapturePass() {
    int onBoard = 0;
    bool removed = false;
    for (size_t i = 0; i < holoStrings.size();) {
        const StoneString& s = holoStrings[i];
        if (!Captured(holo, s)) {
            ++i;
            continue;
        }
        ++capturedStrings;
        if (HasPointOnBoard(s, size)) ++onBoard;
        for (const MovePoint& p : s.points) {
            holo.Set(p, kEmpty);
            bottom.Set(p, kEmpty);
            // A bottom string is dropped whole if it lists a captured point, even if some of its
            // stones remain; the rebuild after the loop lists those again.
            std::erase_if(bottomStrings, [p](const StoneString& b) { return b.Lists(p); });
        }
        // The index stays put, since the next string slides into this place. The reference s is
        // dead from here on.
        holoStrings.erase(holoStrings.begin() + static_cast<long>(i));
        removed = true;
    }
    if (removed) RebuildBottomStrings();
    return onBoard;
}

// In manual mode nothing is captured and strings without liberties stay on the board; only the
// label tells the mode.
void Position::RunCaptureStep(bool manualCapture) {
    if (!manualCapture) {
        CapturePass();
        WEYRA_NO_WRESTRICT(captureModeLabel = " ";)  // GCC bug 105329
    } else {
        captureModeLabel = "全局手动提吃";
    }
}

void Position::RebuildHoloStrings(std::optional<MovePoint> tail) {
    RebuildStrings(holoStrings, holo, size);
    if (!tail) return;
    // The rebuild leaves the strings in scan order, so the last move's string is put back at the
    // tail for the next capture pass. If no string lists the point, as after a pass or when its
    // stone is gone, the scan order stands.
    const int i = FindString(holoStrings, *tail);
    if (i >= 0) MoveToTail(holoStrings, i);
}

void Position::RebuildBottomStrings() {
    RebuildStrings(bottomStrings, bottom, size);
}

void Position::TakeOffForReplay(MovePoint p) {
    bottom.Set(p, kEmpty);
    holo.Set(p, kEmpty);
    // Taking one stone out can split its string, so both lists are formed again instead of being
    // edited.
    RebuildBottomStrings();
    RebuildHoloStrings(std::nullopt);
}

// Clears the string's cells on both layers but updates only the bottom list. The holo list still
// names the removed points until RebuildHoloStrings runs, which RightClick does afterwards.
void Position::RemoveStringAt(MovePoint p) {
    if (bottom.At(p) == kEmpty) return;
    for (size_t i = 0; i < bottomStrings.size();) {
        if (!bottomStrings[i].Lists(p)) {
            ++i;
            continue;
        }
        for (const MovePoint& q : bottomStrings[i].points) {
            bottom.Set(q, kEmpty);
            holo.Set(q, kEmpty);
        }
        bottomStrings.erase(bottomStrings.begin() + static_cast<long>(i));
    }
}

void Position::RemoveStoneAt(MovePoint p) {
    if (bottom.At(p) == kEmpty) return;
    bottom.Set(p, kEmpty);
    holo.Set(p, kEmpty);
    // The missing stone may have held its string together, so the bottom strings are formed anew.
    // The holo strings are again left to the caller.
    RebuildBottomStrings();
}

// Gives each flower group one holo colour from the strings that touch it. It needs current bottom
// strings, as both the touching and the eyes are read from them. The bottom layer keeps kFlower,
// so the colours can be worked out afresh at any time.
void Position::RecomputeFlowerColours() {
    Layer flowerBoard;
    StringList flowerStrings;
    for (int c = 1; c <= size; ++c) {
        for (int r = 1; r <= size; ++r) {
            // Cells are filled in just ahead of the grouping, so a flower meets only neighbours
            // that the scan has passed and that are already listed.
            flowerBoard.Set(c, r, bottom.At(c, r));
            if (bottom.At(c, r) == kFlower) AddStoneToStrings(flowerStrings, flowerBoard, c, r);
        }
    }
    for (const StoneString& f : flowerStrings) {
        std::vector<MovePoint> blackCells, whiteCells;
        for (const MovePoint& p : f.points) {
            for (const MovePoint& q : Neighbours(p)) {
                if (bottom.At(q) == kBlack) blackCells.push_back(q);
                if (bottom.At(q) == kWhite) whiteCells.push_back(q);
            }
        }
        int b1 = 0, b0 = 0, w1 = 0, w0 = 0;
        for (const StoneString& s : bottomStrings) {
            const int k = bottom.At(s.points.front());
            if (k == kBlack && ListsAny(s, blackCells)) {
                // Strings are counted, not stones or contacts: a black string that touches the
                // group at three points adds one, to b1 if it has an eye and else to b0.
                ++(HasEye(s) ? b1 : b0);
            } else if (k == kWhite && ListsAny(s, whiteCells)) {
                ++(HasEye(s) ? w1 : w0);
            }
        }
        // Without an eyed string beside it a group stays neutral, however many eyeless ones touch
        // it. Otherwise the side with more eyed strings wins, and eyeless ones break a tie: b1 =
        // 1, w1 = 1, b0 = 2, w0 = 0 gives black. A tie in both stays neutral.
        const int colour = b1 + w1 == 0 ? kFlower
                           : b1 > w1    ? kBlack
                           : w1 > b1    ? kWhite
                           : b0 > w0    ? kBlack
                           : w0 > b0    ? kWhite
                                        : kFlower;
        for (const MovePoint& p : f.points) holo.Set(p, colour);
    }
}

// Tests each region that touches s and no other string of its colour. A region of nothing but
// empty points is an eye whatever its size, so a lone stone on an otherwise empty board has one. A
// region with opposing stones needs at least one empty point and no empty point away from s.
bool Position::HasEye(const StoneString& s) const {
    const int k = bottom.At(s.points.front());
    if (k != kBlack && k != kWhite) return false;
    // Regions: maximal groups of empty points and opposing stones, bounded by k, flowers, edge.
    Layer region;
    for (int c = 0; c < kLayerSide; ++c)
        for (int r = 0; r < kLayerSide; ++r) region.Set(c, r, kBorder);
    StringList regions;
    for (int c = 1; c <= size; ++c) {
        for (int r = 1; r <= size; ++r) {
            const int v = bottom.At(c, r);
            // The two colours are each other's negatives, so -k is the opposing stone.
            const bool inRegion = v == kEmpty || v == -k;
            region.Set(c, r, inRegion ? kRegion : v);
            if (inRegion) AddStoneToStrings(regions, region, c, r);
        }
    }
    // Marking s as empty turns the liberty count of a region into a count of its contacts with s,
    // and leaves k standing only for other strings of that colour. It has to follow the scan,
    // which writes these cells itself.
    for (const MovePoint& p : s.points) region.Set(p, kEmpty);

    for (const StoneString& rg : regions) {
        if (CountLiberties(region, rg) == 0) continue;       // does not touch s
        if (CollectNeighbours(region, rg, k) > 0) continue;  // touches another string of k
        int opposing = 0, empty = 0;
        for (const MovePoint& p : rg.points) {
            const int v = bottom.At(p);
            if (v == -k) ++opposing;
            if (v == kEmpty) ++empty;
        }
        if (opposing == 0) return true;
        if (empty == 0) continue;
        int far = 0, farEmpty = 0;
        for (const MovePoint& p : rg.points) {
            const auto nbs = Neighbours(p);
            const bool nextToS = std::any_of(
                nbs.begin(), nbs.end(), [&region](MovePoint q) { return region.At(q) == kEmpty; });
            if (nextToS) continue;
            ++far;
            if (bottom.At(p) == kEmpty) ++farEmpty;
        }
        // Points not next to s do no harm if opposing stones fill them: two empty points beside s
        // with one opposing stone beyond give far = 1 and farEmpty = 0, an eye. Were the far point
        // empty, it would not be one.
        if (far == 0 || farEmpty == 0) return true;
    }
    return false;
}

// Runs in list order, so when a point occurs twice the later code wins. Points that no longer hold
// a flower are passed over, since the record may have changed what stands there.
void Position::ApplyStars(const std::vector<MovePoint>& points, const std::vector<int>& codes) {
    for (size_t j = 0; j < points.size() && j < codes.size(); ++j) {
        const MovePoint q = points[j];
        if (bottom.At(q) != kFlower) continue;
        if (codes[j] == kShownFlowerBlack) holo.Set(q, kBlack);
        if (codes[j] == kShownFlowerWhite) holo.Set(q, kWhite);
        if (codes[j] == kFlower) holo.Set(q, kFlower);
    }
}

// Colours the whole flower group at the point on the holo layer and returns its points, so that
// the caller can record them. An empty result means that there was no flower and nothing changed.
// The holo strings are not regrouped here.
std::vector<MovePoint> Position::StarGroup(MovePoint p, int code) {
    if (bottom.At(p) != kFlower) return {};
    const StoneString* group = FirstStringListing(bottomStrings, p);
    if (!group) return {};
    const int value = code == kShownFlowerBlack   ? kBlack
                      : code == kShownFlowerWhite ? kWhite
                                                  : kFlower;
    for (const MovePoint& q : group->points) holo.Set(q, value);
    return group->points;
}

void Position::ClearStars() {
    for (int c = 1; c <= size; ++c)
        for (int r = 1; r <= size; ++r)
            if (bottom.At(c, r) == kFlower) holo.Set(c, r, kFlower);
}

// Border cells count as occupied, so a corner point needs just two stones around it.
bool Position::AllNeighboursOccupied(int col, int row) const {
    const auto nbs = Neighbours({col, row});
    return std::none_of(nbs.begin(), nbs.end(),
                        [this](MovePoint q) { return holo.At(q) == kEmpty; });
}

// Judges the stone without placing it and expects that no neighbour is empty, because an empty
// neighbour is not taken as a liberty here. Refusal checks that first.
bool Position::IsSuicide(int colour, int col, int row) const {
    for (const MovePoint& q : Neighbours({col, row})) {
        const int v = holo.At(q);
        if (v == colour) {
            const StoneString* s = FirstStringListing(holoStrings, q);
            // The point itself is one liberty of the neighbouring string. A count of 1 means that
            // the stone would fill the last one; with 2 or more the joined string lives.
            if (s && CountLiberties(holo, *s) != 1) return false;
        } else if (v != kBorder && v != kFlower) {
            const StoneString* s = FirstStringListing(holoStrings, q);
            // An opposing string whose last liberty is this point would be captured, which makes
            // room for the stone.
            if (s && CountLiberties(holo, *s) <= 1) return false;
        }
    }
    return true;
}

// The point is empty, so it is among the liberties of each string beside it, and a count of 1
// means that it is the last. Strings of both colours count, as do flower groups that have taken a
// colour; neutral flowers do not.
bool Position::FlowerFillsLastLiberty(int col, int row) const {
    const auto nbs = Neighbours({col, row});
    std::array<int, 4> values{};
    for (int i = 0; i < 4; ++i) values[i] = holo.At(nbs[i]);
    std::array<int, 4> liberties{-1, -1, -1, -1};
    for (const StoneString& s : holoStrings)
        for (int i = 0; i < 4; ++i)
            if (values[i] != kFlower && s.Lists(nbs[i])) liberties[i] = CountLiberties(holo, s);
    return std::find(liberties.begin(), liberties.end(), 1) != liberties.end();
}

// Tries the flower on the live position: one capture pass with it as placed, then new colours and
// a second pass, for captures that come only from the change of colour. The layers are restored
// afterwards, but both string lists are left in scan order and capturedStrings keeps the count of
// the trial.
bool Position::FlowerCapturesByChange(int col, int row) {
    capturedStrings = 0;
    const Layer savedBottom = bottom;
    const Layer savedHolo = holo;
    bottom.Set(col, row, kFlower);
    holo.Set(col, row, kFlower);
    AddStoneToStrings(bottomStrings, bottom, col, row);
    AddStoneToStrings(holoStrings, holo, col, row);
    int onBoardCaptures = CapturePass();
    RecomputeFlowerColours();
    RebuildHoloStrings(MovePoint{col, row});
    onBoardCaptures += CapturePass();
    const bool captures = onBoardCaptures > 0;

    // Everything back; both lists formed again from one scan of the bottom layer.
    bottomStrings.clear();
    holoStrings.clear();
    for (int c = 1; c <= size; ++c) {
        for (int r = 1; r <= size; ++r) {
            // The board is emptied before the refill, so that each stone joins only neighbours
            // already listed, as in RebuildStrings.
            bottom.Set(c, r, kEmpty);
            holo.Set(c, r, kEmpty);
        }
    }
    for (int c = 1; c <= size; ++c) {
        for (int r = 1; r <= size; ++r) {
            bottom.Set(c, r, savedBottom.At(c, r));
            holo.Set(c, r, savedHolo.At(c, r));
            if (savedBottom.At(c, r) != kEmpty) {
                AddStoneToStrings(bottomStrings, bottom, c, r);
                AddStoneToStrings(holoStrings, holo, c, r);
            }
        }
    }
    return captures;
}

// True when no neighbour is empty or of the player's own colour and at least one is opposing.
// Border cells and neutral flowers do not prevent it: in a corner, two opposing stones are enough.
bool Position::FlowerInEnemyEye(int side, int col, int row) const {
    bool seesOther = false;
    for (const MovePoint& q : Neighbours({col, row})) {
        const int v = holo.At(q);
        if (v == kEmpty || v == side) return false;
        seesOther |= v == -side;
    }
    return seesOther;
}

bool Position::FlowerInTigerMouth(int side, int col, int row) const {
    bool seesOther = false;
    int empty = 0;
    for (const MovePoint& q : Neighbours({col, row})) {
        const int v = holo.At(q);
        if (v == side) return false;
        seesOther |= v == -side;
        empty += v == kEmpty;
    }
    // Exactly one way out may remain, and own stones have already ruled the case out: three
    // opposing neighbours and one empty one give true, two and two give false.
    return seesOther && empty == 1;
}

// --- Game ------------------------------------------------------------------------------------

void Game::SelectBoardSize(int n) {
    // Any number other than 19 or 13 selects 9, so the rules never hold another size.
    rules.boardSize = n == 19 || n == 13 ? n : 9;
    DeleteContents();
}

void Game::DeleteContents() {
    // The size goes over before Clear, which draws the border from it.
    position.size = rules.boardSize;
    position.Clear();
    starPoints.clear();
    starValues.clear();
    starIndexByMove.clear();
    rules.manualStars = false;
    rules.manualCapture = false;
    moveCount = 0;
    WEYRA_NO_WRESTRICT(starModeLabel = " ";)  // GCC bug 105329
    record.clear();
}

int Game::StoneOfMove(int n) const {
    // The entry before move n has index n - 2. After a dud bomb as move 2, move 3 is a flower; the
    // dud has used up a number, so move 4 is white again.
    if (n >= 2 && n - 2 < static_cast<int>(record.size()) &&
        record[n - 2] == ::DudPoint(rules.boardSize))
        return kFlower;
    return n % 2 == 1 ? kBlack : kWhite;
}

std::string Game::MoveLabel() const {
    if (moveCount <= 0) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%c%c", moveCount, position.noteCol, position.noteRow);
    return position.moveColour + buf;
}

// Returns the first reason that applies, so the order of the tests decides which message is shown.
// Flowers have tests of their own and skip suicide and ko. The trial inside FlowerCapturesByChange
// is why this method cannot be const.
std::optional<std::string> Game::Refusal(MovePoint p, int stone) {
    Position& pos = position;
    const int col = p.col, row = p.row;
    if (pos.bottom.At(p) != kEmpty) return "禁手!有棋子!";
    if (stone != kFlower) {
        if (pos.AllNeighboursOccupied(col, row) && pos.IsSuicide(stone, col, row))
            return "禁手!自提!";
        if (IsKo(col, row)) return "禁手!打劫!";
        return std::nullopt;
    }
    if (pos.FlowerFillsLastLiberty(col, row)) return "花子禁手!紧气式提吃!";
    if (pos.FlowerCapturesByChange(col, row)) return "花子禁手!变属性式提吃!";
    const int side = SideToMove();
    if (pos.FlowerInEnemyEye(side, col, row)) return "花子禁手!彼方一气眼!";
    if (pos.FlowerInTigerMouth(side, col, row)) return "花子禁手!彼方虎口!";
    return std::nullopt;
}

// A move is ko if it brings back the position before the last move: at move 10, the replay of 9
// entries is compared with the present position plus move 11. Both layers must agree, so a
// different flower colour alone makes the move legal. The trial runs on a copy.
bool Game::IsKo(int col, int row) {
    const int count = std::min<int>(moveCount, static_cast<int>(record.size()));
    if (count == 0) return false;
    const Position before = Replayed(count - 1);
    Position after = position;
    after.ApplyMove({col, row}, StoneOfMove(count + 1), rules);
    for (int c = 1; c <= rules.boardSize; ++c)
        for (int r = 1; r <= rules.boardSize; ++r)
            if (after.bottom.At(c, r) != before.bottom.At(c, r) ||
                after.holo.At(c, r) != before.holo.At(c, r))
                return false;
    return true;
}

// Expects moveCount to be raised already. Playing after stepping back cuts off the old
// continuation: with 9 entries and the game back at move 4, n is 5, so 4 entries stay and the new
// one becomes the fifth. Star edits from move 5 on are forgotten, those of move 4 kept.
void Game::RecordEntry(MovePoint p) {
    const int n = moveCount;
    if (static_cast<int>(record.size()) >= n) {
        record.resize(n - 1);
        starIndexByMove.erase(starIndexByMove.lower_bound(n), starIndexByMove.end());
    }
    record.push_back(p);
}

void Game::PlayMove(int col, int row) {
    const MovePoint p{col, row};
    // Tested before the count goes up, so a point off the board leaves the game unchanged. Whether
    // the move is legal is for the caller to ask.
    if (!IsOnBoard(p)) return;
    const int n = ++moveCount;
    RecordEntry(p);
    position.ApplyMove(p, StoneOfMove(n), rules);
}

void Game::RecordOffBoard(MovePoint p) {
    const int n = ++moveCount;
    RecordEntry(p);
    position.ApplyOffBoardEntry(p, n);
}

void Game::ToggleManualStars() {
    // Existing colours stay until the next move or replay, which then follows the new setting for
    // all entries.
    rules.manualStars = !rules.manualStars;
    starModeLabel = rules.manualStars ? "手动加删黑白星" : " ";
}

// Replays one entry by its index from 0 under the rules in force now, not those when it was
// played.
void Game::ApplyRecordEntry(Position& pos, int index) const {
    const MovePoint p = record[index];
    const int n = index + 1;
    if (IsOnBoard(p))
        pos.ApplyMove(p, StoneOfMove(n), rules);
    else
        pos.ApplyOffBoardEntry(p, n);
    if (!rules.manualStars) return;
    const auto star = starIndexByMove.find(n);
    if (star == starIndexByMove.end()) return;
    if (star->second >= 0 && star->second < static_cast<int>(starPoints.size()))
        pos.ApplyStars(starPoints[star->second], starValues[star->second]);
    // Star edits change holo colours, so the strings must be regrouped before captures are judged
    // on them.
    pos.RebuildHoloStrings(p);
    pos.RunCaptureStep(rules.manualCapture);
}

Position Game::Replayed(int count) const {
    Position pos(rules.boardSize);
    for (int i = 0; i < count; ++i) ApplyRecordEntry(pos, i);
    return pos;
}

void Game::StepBack() {
    if (moveCount == 0) return;
    position.Clear();
    // Captures cannot be undone from the layers, so the record is replayed without its last shown
    // move: at move 5 the entries 0 to 3 are applied. Stones deleted by right click come back.
    for (int i = 0; i <= moveCount - 2; ++i) ApplyRecordEntry(position, i);
    --moveCount;
}

void Game::StepForward() {
    if (moveCount >= static_cast<int>(record.size())) return;
    // Starts from an empty board as well, so deletions by right click are lost here too, whereas
    // GoToEnd plays on from the present position.
    position.Clear();
    for (int i = 0; i <= moveCount; ++i) ApplyRecordEntry(position, i);
    ++moveCount;
}

void Game::GoToStart() {
    position.Clear();
    moveCount = 0;
}

void Game::GoToEnd() {
    while (moveCount < static_cast<int>(record.size())) {
        ApplyRecordEntry(position, moveCount);
        ++moveCount;
    }
}

void Game::GoToMove(int k) {
    GoToStart();
    // The target is cut to the record's length, and zero or a negative k stays at the start.
    while (moveCount < std::min<int>(k, static_cast<int>(record.size()))) {
        ApplyRecordEntry(position, moveCount);
        ++moveCount;
    }
}

std::optional<MovePoint> Game::CurrentMovePoint() const {
    if (moveCount <= 0 || moveCount > static_cast<int>(record.size())) return std::nullopt;
    return record[moveCount - 1];
}

// Colours the group now and files the edit under the current move, so that a replay in manual star
// mode repeats it right after that move.
void Game::EditStars(int col, int row, int code) {
    std::vector<MovePoint> points = position.StarGroup({col, row}, code);
    if (points.empty()) return;
    std::vector<int> codes(points.size(), code);
    const auto existing = starIndexByMove.find(moveCount);
    if (!starPoints.empty() && existing != starIndexByMove.end()) {
        auto& recPoints = starPoints[existing->second];
        auto& recCodes = starValues[existing->second];
        // A second edit at the same move is appended to the first; on replay the later codes
        // override the earlier ones.
        recPoints.insert(recPoints.end(), points.begin(), points.end());
        recCodes.insert(recCodes.end(), codes.begin(), codes.end());
        return;
    }
    // The index is taken before the push, so it names the slot about to be filled. Points and
    // codes grow together and share it.
    starIndexByMove[moveCount] = static_cast<int>(starPoints.size());
    starPoints.push_back(std::move(points));
    starValues.push_back(std::move(codes));
}

// Drops the star edits of all moves, not just the current one, and regroups the holo strings
// because the flowers have lost their colours.
void Game::ClearAllStars() {
    starPoints.clear();
    starValues.clear();
    starIndexByMove.clear();
    position.ClearStars();
    position.RebuildHoloStrings(CurrentMovePoint());
}

void Game::RightClick(std::optional<MovePoint> hit, RightClickMode mode) {
    if (hit && position.bottom.At(*hit) != kEmpty) {
        switch (mode) {
            case RightClickMode::kDeleteString:
                position.RemoveStringAt(*hit);
                break;
            case RightClickMode::kDeleteStone:
                position.RemoveStoneAt(*hit);
                break;
            case RightClickMode::kAddBlackStar:
                EditStars(hit->col, hit->row, kShownFlowerBlack);
                break;
            case RightClickMode::kAddWhiteStar:
                EditStars(hit->col, hit->row, kShownFlowerWhite);
                break;
            case RightClickMode::kDeleteStars:
                EditStars(hit->col, hit->row, kFlower);
                break;
            case RightClickMode::kNone:
                break;
        }
    }
    // Runs even if the click hit nothing. The edits above leave the holo strings out of date, and
    // the capture step must not see them so.
    position.RebuildHoloStrings(CurrentMovePoint());
    position.RunCaptureStep(rules.manualCapture);
}

// --- Script ----------------------------------------------------------------------------------

bool Script::RunLine(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return true;
    const std::string& cmd = words[0];
    Game& g = game_;
    if (words.size() == 3 && (cmd == "click" || cmd == "play" || cmd == "rclick")) {
        // Coordinates must be numbers; std::stoi throws on anything else.
        const MovePoint p{std::stoi(words[1]), std::stoi(words[2])};
        if (cmd == "click") {
            if (!g.IsOnBoard(p)) return true;
            if (const auto refusal = g.TestUserStone(p.col, p.row))
                out_ << "refused " << *refusal << '\n';
            else
                g.PlayMove(p.col, p.row);
        } else if (cmd == "play") {
            // Unlike click, play skips the refusal tests, so it can make a forbidden move, but not
            // onto a stone.
            if (g.IsOnBoard(p) && g.position.bottom.At(p) == kEmpty) g.PlayMove(p.col, p.row);
        } else {
            // A click off the board still regroups the strings and runs the capture step.
            g.RightClick(g.IsOnBoard(p) ? std::optional<MovePoint>(p) : std::nullopt, rightMode_);
        }
        return true;
    }
    if (words.size() == 2 && cmd == "size") {
        g.SelectBoardSize(std::stoi(words[1]));
        return true;
    }
    if (words.size() == 2 && cmd == "rmode") {
        const std::string& m = words[1];
        rightMode_ = m == "string"  ? RightClickMode::kDeleteString
                     : m == "stone" ? RightClickMode::kDeleteStone
                     : m == "black" ? RightClickMode::kAddBlackStar
                     : m == "white" ? RightClickMode::kAddWhiteStar
                                    : RightClickMode::kDeleteStars;
        return true;
    }
    // A known command with the wrong number of words ends here as not understood, as does an
    // unknown one.
    if (words.size() != 1) return false;
    // The condition is tested once, before the first step. Later steps past either end return
    // without effect, so back10 at move 3 stops at the start.
    const auto repeat = [](int times, bool enabled, auto step) {
        if (enabled)
            for (int i = 0; i < times; ++i) step();
    };
    if (cmd == "new") {
        g.OnNewDocument();
    } else if (cmd == "dud") {
        g.DudBomb();
    } else if (cmd == "pass") {
        g.Pass();
    } else if (cmd == "capture") {
        g.ToggleCaptureMode();
    } else if (cmd == "stars") {
        g.ToggleManualStars();
    } else if (cmd == "layer") {
        showBottomLayer_ = !showBottomLayer_;
    } else if (cmd == "clearstars") {
        g.ClearAllStars();
    } else if (cmd == "back" || cmd == "back10") {
        repeat(cmd == "back" ? 1 : 10, g.CanStepBack(), [&g] { g.StepBack(); });
    } else if (cmd == "forward" || cmd == "forward10") {
        repeat(cmd == "forward" ? 1 : 10, g.CanStepForward(), [&g] { g.StepForward(); });
    } else if (cmd == "start") {
        repeat(1, g.CanStepBack(), [&g] { g.GoToStart(); });
    } else if (cmd == "end") {
        repeat(1, g.CanStepForward(), [&g] { g.GoToEnd(); });
    } else if (cmd == "dump") {
        Dump();
    } else {
        return false;
    }
    return true;
}

void Script::Dump() const {
    const Game& g = game_;
    out_ << "moves " << g.moveCount << ' ' << g.record.size() << '\n';
    out_ << "record";
    for (const MovePoint& p : g.record) out_ << ' ' << p.col << ',' << p.row;
    out_ << '\n';
    out_ << "status";
    if (g.moveCount > 0) out_ << ' ' << g.MoveLabel();
    out_ << '\n';
    out_ << "capture-mode [" << g.position.captureModeLabel << "]\n";
    out_ << "star-mode [" << g.starModeLabel << "]\n";
    auto layer = [this](const char* name, const Layer& l) {
        out_ << name << '\n';
        // Rows are the outer loop, so that the text reads like the board, border cells included.
        for (int r = 0; r < kLayerSide; ++r) {
            for (int c = 0; c < kLayerSide; ++c) out_ << (c ? " " : "") << l.At(c, r);
            out_ << '\n';
        }
    };
    layer("shown", g.position.Shown(showBottomLayer_));
    layer("bottom", g.position.bottom);
    layer("holo", g.position.holo);
}

}  // namespace reference
