// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include <gtest/gtest.h>

#include <random>

#include "model/document.h"
#include "model/prefix_cache.h"
#include "tests/model_test_util.h"

namespace {

TEST(Replay, StepBackAndForwardRebuildFromTheRecord) {
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{3, 3}, {7, 7}, {5, 5}});
    doc.StepBack();
    EXPECT_EQ(doc.MoveCount(), 2);
    EXPECT_EQ(doc.Record().size(), 3u);
    EXPECT_EQ(doc.MoveLabel(), "白2.2b");
    EXPECT_EQ(doc.Current().Holo().At(5, 5), kEmpty);
    EXPECT_EQ(doc.Current().Holo().At(7, 7), kWhite);
    doc.StepForward();
    EXPECT_EQ(doc.Current().Holo().At(5, 5), kBlack);
    EXPECT_FALSE(doc.CanStepForward());
    doc.StepForward();  // at the end: nothing
    EXPECT_EQ(doc.MoveCount(), 3);

    doc.GoToStart();
    EXPECT_EQ(doc.MoveCount(), 0);
    EXPECT_EQ(doc.Current().Holo().At(3, 3), kEmpty);
    EXPECT_EQ(doc.Current().MoveColour(), "黑");  // labels of the last move applied stay
    doc.GoToEnd();
    EXPECT_EQ(doc.MoveCount(), 3);
    EXPECT_EQ(doc.Current().Holo().At(3, 3), kBlack);
}

// A replayed dud bomb or pass does what its command did: its cell of the shown layer and the
// labels, nothing on the board (a pass right after a dud bomb is black or white by parity).
TEST(Replay, DudBombAndPassEntriesOnNineteen) {
    CTessikDoc doc;
    StartGame(doc, 19);
    PlayAll(doc, {{4, 4},
                  {16, 4},
                  {4, 16},
                  {16, 16},
                  {0, 0},
                  {10, 10},
                  {-1, -1},
                  {11, 11},
                  {0, 0},
                  {-1, -1}});
    const Position live = doc.Current();
    const std::string liveLabel = doc.MoveLabel();
    EXPECT_EQ(liveLabel, "白10.;j");
    doc.GoToStart();
    for (int i = 0; i < 5; ++i) doc.StepForward();
    EXPECT_EQ(doc.Current().MoveColour(), "花");
    EXPECT_EQ(doc.Current().Shown().At(21, 21), kFlower);
    EXPECT_EQ(doc.Current().Bottom().At(21, 21), kBorder);
    EXPECT_EQ(doc.Current().Holo().At(21, 21), kBorder);
    doc.StepForward();
    EXPECT_EQ(doc.Current().Bottom().At(10, 10), kFlower);
    EXPECT_EQ(doc.Current().MoveColour(), "花");
    doc.StepForward();
    EXPECT_EQ(doc.MoveLabel(), "黑7.;j");
    EXPECT_EQ(doc.Current().Shown().At(21, 20), kBlack);
    EXPECT_EQ(doc.Current().Holo().At(21, 20), kBorder);
    doc.StepForward();
    EXPECT_EQ(doc.Current().Bottom().At(11, 11), kWhite);
    doc.GoToEnd();
    EXPECT_EQ(doc.MoveLabel(), liveLabel);
    EXPECT_EQ(doc.Current().Shown(), live.Shown());
    EXPECT_EQ(doc.Current().Bottom(), live.Bottom());
    EXPECT_EQ(doc.Current().Holo(), live.Holo());
}

TEST(Replay, FollowsTheCaptureModeOfTheCommand) {
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{2, 1}, {1, 1}, {1, 2}, {9, 9}});  // white (1,1) captured by move 3
    ASSERT_EQ(doc.Current().Holo().At(1, 1), kEmpty);
    doc.ToggleCaptureMode();
    doc.StepBack();
    EXPECT_EQ(doc.Current().Holo().At(1, 1), kWhite);
    EXPECT_EQ(doc.Current().CaptureModeLabel(), "全局手动提吃");
}

TEST(Replay, HandDeletionsVanishOnReplay) {
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{3, 3}, {7, 7}, {3, 4}, {7, 6}});
    doc.RightClick(MovePoint{3, 3}, RightClickMode::kDeleteString);
    ASSERT_EQ(doc.Current().Holo().At(3, 4), kEmpty);
    doc.StepBack();
    doc.StepForward();
    EXPECT_EQ(doc.Current().Holo().At(3, 3), kBlack);
    EXPECT_EQ(doc.Current().Holo().At(3, 4), kBlack);
}

TEST(Replay, EntryOnAStillStandingStoneReplacesIt) {
    // Under manual capture, white (1,1) captured in the game stays; replaying black's later
    // move onto (1,1) must not leave the old white string listing the point.
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{2, 1}, {1, 1}, {1, 2}, {9, 9}, {1, 1}});
    ASSERT_EQ(doc.Current().Bottom().At(1, 1), kBlack);
    doc.ToggleCaptureMode();
    doc.StepBack();
    doc.StepForward();
    EXPECT_EQ(doc.Current().Bottom().At(1, 1), kBlack);
    int listing = 0;
    for (const auto& s : doc.Current().HoloStrings()) listing += s.Lists({1, 1});
    EXPECT_EQ(listing, 1);
    for (const auto& s : doc.Current().BottomStrings())
        for (const MovePoint& p : s.points)
            EXPECT_EQ(doc.Current().Bottom().At(p), doc.Current().Bottom().At(s.points[0]));
}

// Random games with many flower stones: going to the end lands on the position that stepping
// forward one move at a time reaches, in both star modes.
TEST(Replay, GoToEndEqualsSteppingForward) {
    std::mt19937 rng(7);
    for (int game = 0; game < 15; ++game) {
        const int n = game % 3 == 0 ? 9 : game % 3 == 1 ? 13 : 19;
        CTessikDoc doc;
        StartGame(doc, n);
        if (game % 4 == 3) doc.ToggleManualStars();
        for (int move = 0; move < 120; ++move) {
            if (rng() % 4 == 0) {
                doc.DudBomb();
                continue;
            }
            const int c = 1 + static_cast<int>(rng() % n), r = 1 + static_cast<int>(rng() % n);
            if (!doc.TestUserStone(c, r)) doc.PlayMove(c, r);
        }
        // Each forward step rebuilds from the record, so one step onto the last move is the
        // position that stepping one move at a time reaches.
        CTessikDoc stepped = doc;
        stepped.StepBack();
        stepped.StepForward();
        doc.GoToStart();
        doc.GoToEnd();
        ASSERT_EQ(doc.Current().Holo(), stepped.Current().Holo()) << "game " << game;
        ASSERT_EQ(doc.Current().Shown(), stepped.Current().Shown()) << "game " << game;
        ASSERT_EQ(doc.Current().Bottom(), stepped.Current().Bottom()) << "game " << game;
        ASSERT_EQ(doc.MoveLabel(), stepped.MoveLabel());
    }
}

}  // namespace

namespace {

TEST(Replay, PreparedPositionsAreThoseOfTheReplay) {
    CTessikDoc prepared, plain;
    for (CTessikDoc* doc : {&prepared, &plain}) {
        StartGame(*doc, 9);
        PlayAll(*doc, {{3, 3}, {0, 0}, {4, 3}, {5, 5}, {3, 4}, {2, 2}, {-1, -1}, {6, 6}});
    }
    // Idle time's work: the position before the current move (for a short record, looking at
    // the record may do it all).
    if (auto work = prepared.WorkFor(prepared.MoveCount() - 1, false, 0)) {
        EXPECT_FALSE(work->IsEndWalk());
        while (prepared.DoWork(*work, 3)) {
        }
        EXPECT_EQ(work->Remaining(), 0);
    }
    EXPECT_FALSE(prepared.WorkFor(prepared.MoveCount() - 1, false, 0));
    prepared.StepBack();
    plain.StepBack();
    EXPECT_EQ(prepared.Current().Holo(), plain.Current().Holo());
    EXPECT_EQ(prepared.Current().Shown(), plain.Current().Shown());
    EXPECT_EQ(prepared.MoveLabel(), plain.MoveLabel());
}

// Preparing in steps, to a far target and the position before it, changes nothing that the
// commands compute.
TEST(Replay, PreparedInStepsAsComputedAtOnce) {
    CTessikDoc prepared, plain, ended;
    std::vector<MovePoint> record;
    for (int i = 1; i <= 300; ++i)
        record.push_back(i % 25 == 0   ? prepared.PassPoint()
                         : i % 10 == 0 ? prepared.DudPoint()
                                       : MovePoint{i * 7 % 9 + 1, i * 4 % 9 + 1});
    for (CTessikDoc* doc : {&prepared, &plain, &ended}) {
        StartGame(*doc, 9);
        doc->SetRecord(record);
    }
    // Go to end keeps the position a click's ko test there asks for: idle time finds nothing left.
    ended.GoToEnd();
    EXPECT_FALSE(ended.WorkFor(ended.MoveCount() - 1, false, 0));
    // From the start Go to end shows the replayed end: its work is those positions, in pieces.
    auto work = prepared.WorkFor(300, true, 100);
    ASSERT_TRUE(work);
    EXPECT_FALSE(work->IsEndWalk());
    EXPECT_GT(work->Remaining(), 200);
    int before = work->Remaining(), pieces = 0;
    while (prepared.DoWork(*work, 8)) {
        EXPECT_LE(work->Remaining(), before);
        before = work->Remaining();
        ASSERT_EQ(prepared.MoveCount(), 0);
        ++pieces;
    }
    EXPECT_GT(pieces, 5);
    EXPECT_FALSE(prepared.WorkFor(300, true, 0));
    EXPECT_TRUE(DocumentTestAccess::HoldsReplayed(prepared, 299));
    prepared.GoToEnd();
    EXPECT_FALSE(prepared.WorkFor(prepared.MoveCount() - 1, false, 0));
    plain.GoToEnd();
    EXPECT_EQ(prepared.Current().Holo(), plain.Current().Holo());
    EXPECT_EQ(prepared.Current().Shown(), plain.Current().Shown());
    EXPECT_EQ(prepared.Current().BottomStrings(), plain.Current().BottomStrings());
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) ASSERT_EQ(prepared.IsKo(c, r), plain.IsKo(c, r)) << c << r;
}

// Go to end after a hand edit walks from the edited position; in parts it leaves the board
// alone until it shows the position GoToEnd gives. From a replayed position, or at the end,
// there is nothing to walk.
TEST(Replay, EndWalkInPartsIsGoToEnd) {
    std::vector<MovePoint> record;
    for (int i = 1; i <= 300; ++i)
        record.push_back(i % 25 == 0   ? PassPoint(9)
                         : i % 10 == 0 ? DudPoint(9)
                                       : MovePoint{i * 7 % 9 + 1, i * 4 % 9 + 1});
    {
        CTessikDoc walked, blocking;
        for (CTessikDoc* doc : {&walked, &blocking}) {
            StartGame(*doc, 9);
            doc->SetRecord(record);
            for (int i = 0; i < 40; ++i) doc->StepForward();
        }
        EXPECT_FALSE(walked.WorkFor(300, true, 0)->IsEndWalk());  // a replayed end
        MovePoint stone{};
        for (int c = 1; c <= 9 && !stone.col; ++c)
            for (int r = 1; r <= 9 && !stone.col; ++r)
                if (walked.Current().Bottom().At(c, r) != kEmpty) stone = {c, r};
        ASSERT_NE(stone.col, 0);
        for (CTessikDoc* doc : {&walked, &blocking})
            doc->RightClick(stone, RightClickMode::kDeleteStone);

        std::optional<CTessikDoc::ReplayWork> walk = walked.WorkFor(300, true, 100);
        ASSERT_TRUE(walk);
        ASSERT_TRUE(walk->IsEndWalk());
        EXPECT_EQ(walk->Remaining(), 260);
        EXPECT_FALSE(walked.WorkFor(300, true, 260));  // short enough to walk at once
        const Layer edited = walked.Current().Bottom();
        while (walked.DoWork(*walk, 7)) {
            ASSERT_EQ(walked.MoveCount(), 40);
            ASSERT_EQ(walked.Current().Bottom(), edited);
        }
        walked.ShowEndWalk(std::move(*walk));
        blocking.GoToEnd();
        EXPECT_EQ(walked.MoveCount(), 300);
        EXPECT_EQ(walked.Current().Bottom(), blocking.Current().Bottom());
        EXPECT_EQ(walked.Current().Holo(), blocking.Current().Holo());
        EXPECT_EQ(walked.Current().Shown(), blocking.Current().Shown());
        EXPECT_EQ(walked.Current().BottomStrings(), blocking.Current().BottomStrings());
        EXPECT_EQ(walked.Current().HoloStrings(), blocking.Current().HoloStrings());
        EXPECT_EQ(walked.MoveLabel(), blocking.MoveLabel());
        EXPECT_FALSE(walked.WorkFor(300, true, 0));  // at the end
    }
}

}  // namespace

// The prefix cache hands out states of strides walked in any order; revisiting an older stride
// moves it to the front, which must not disturb the states it holds.
TEST(PrefixCacheTest, StatesAfterAnyOrderOfVisits) {
    struct Applied {
        std::vector<int> entries;
    };
    std::vector<MovePoint> record;
    for (int i = 0; i < 300; ++i) record.push_back({i % 19 + 1, i / 19 + 1});
    PrefixCache<Applied> cache;
    cache.Validate(record);
    auto start = [] { return Applied{}; };
    auto apply = [](Applied& s, int i) { s.entries.push_back(i); };
    for (int count :
         {10, 40, 70, 100, 15, 45, 15, 70, 130, 45, 5, 260, 100, 33, 299, 64, 1, 0, 200}) {
        const Applied& s = cache.After(count, record, start, apply);
        ASSERT_EQ(static_cast<int>(s.entries.size()), count) << "after " << count;
        for (int i = 0; i < count; ++i) ASSERT_EQ(s.entries[i], i) << "after " << count;
    }
    record.resize(50);  // a shorter record drops what was made from the entries beyond it
    cache.Validate(record);
    EXPECT_FALSE(cache.Holds(100));
    EXPECT_EQ(cache.After(50, record, start, apply).entries.size(), 50u);
}

// However long the record, the cache keeps a bounded number of states, hands out the right one
// anywhere, and prepares in pieces of the size asked.
TEST(PrefixCacheTest, BoundedForLongRecordsAndPreparedInPieces) {
    struct Applied {
        int count = 0;
        int64_t sum = 0;  // of the entries' indices, so that a skipped or repeated one shows
    };
    const int n = 1'000'000;
    const std::vector<MovePoint> record(n, MovePoint{1, 1});
    PrefixCache<Applied> cache;
    int applied = 0;
    auto start = [] { return Applied{}; };
    auto apply = [&applied](Applied& s, int i) {
        ++applied;
        ++s.count;
        s.sum += i;
    };
    const auto expectAfter = [&](int count) {
        const Applied& s = cache.After(count, record, start, apply);
        ASSERT_EQ(s.count, count);
        ASSERT_EQ(s.sum, int64_t{count} * (count - 1) / 2);
    };
    // In pieces: no call applies much more than it is allowed.
    int calls = 0;
    for (bool more = true; more; ++calls) {
        applied = 0;
        more = cache.Prepare(n, 4096, start, apply);
        ASSERT_LE(applied, 4096 + PrefixCache<Applied>::kBlock);
    }
    EXPECT_GT(calls, n / 4096 / 2);
    applied = 0;
    expectAfter(n);
    EXPECT_LE(applied, PrefixCache<Applied>::kBlock);
    for (int count : {n - 1, n - 33, n / 2 + 17, 31, 32, 33, 70000, n - 40000, 1, n}) {
        expectAfter(count);
        EXPECT_LE(cache.KeptStates(), 900u) << count;
    }
    EXPECT_EQ(cache.NearestKept(n - 5), n - 5);  // in the block walked last
}
