// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The game's model against the reference model of the rules (tests/reference): random games on
// all sizes, compared after every command, strings and labels included.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <utility>

#include "tests/document_test_access.h"
#include "tests/random_commands.h"
#include "tests/random_ints.h"
#include "tests/reference/reference_model.h"
#include "tools/script_runner.h"

namespace {

#ifdef WEYRA_SANITIZED
constexpr uint32_t kGames = 10;  // the literal side is slow under the sanitizers
#else
constexpr uint32_t kGames = 40;
#endif

// The strings in list order, each as its set of points (the order of a string's own points is
// no rule: nothing reads it).
std::vector<std::vector<MovePoint>> Points(const StringList& l) {
    std::vector<std::vector<MovePoint>> out;
    for (const auto& s : l) {
        out.push_back(s.points);
        std::sort(out.back().begin(), out.back().end(), [](MovePoint a, MovePoint b) {
            return Layer::Index(a.col, a.row) < Layer::Index(b.col, b.row);
        });
    }
    return out;
}

void ExpectSameGame(const CTessikDoc& game, const reference::Game& ref, bool bottomLayer,
                    const std::string& context) {
    ASSERT_EQ(game.Current().Shown(bottomLayer), ref.position.Shown(bottomLayer)) << context;
    ASSERT_EQ(game.Current().Bottom(), ref.position.bottom) << context;
    ASSERT_EQ(game.Current().Holo(), ref.position.holo) << context;
    ASSERT_EQ(game.Record(), ref.record) << context;
    ASSERT_EQ(game.MoveCount(), ref.moveCount) << context;
    ASSERT_EQ(game.MoveLabel(), ref.MoveLabel()) << context;
    ASSERT_EQ(game.Current().CaptureModeLabel(), ref.position.captureModeLabel) << context;
    ASSERT_EQ(Points(game.Current().HoloStrings()), Points(ref.position.holoStrings)) << context;
    ASSERT_EQ(Points(game.Current().BottomStrings()), Points(ref.position.bottomStrings))
        << context;
}

void ExpectSameGame(const CTessikDoc& fast, const CTessikDoc& ref, const std::string& context) {
    ASSERT_EQ(fast.Current().Shown(), ref.Current().Shown()) << context;
    ASSERT_EQ(fast.Current().Bottom(), ref.Current().Bottom()) << context;
    ASSERT_EQ(fast.Current().Holo(), ref.Current().Holo()) << context;
    ASSERT_EQ(fast.Record(), ref.Record()) << context;
    ASSERT_EQ(fast.MoveCount(), ref.MoveCount()) << context;
    ASSERT_EQ(fast.MoveLabel(), ref.MoveLabel()) << context;
    ASSERT_EQ(fast.Current().CaptureModeLabel(), ref.Current().CaptureModeLabel()) << context;
    auto points = [](const StringList& l) {
        std::vector<std::vector<MovePoint>> out;
        for (const auto& s : l) out.push_back(s.points);
        return out;
    };
    ASSERT_EQ(points(fast.Current().HoloStrings()), points(ref.Current().HoloStrings())) << context;
    ASSERT_EQ(points(fast.Current().BottomStrings()), points(ref.Current().BottomStrings()))
        << context;
}

TEST(Differential, GameAgreesWithTheReferenceRules) {
    for (uint32_t game = 0; game < kGames; ++game) {
        std::ostringstream fastOut, refOut;
        ScriptRunner fast(fastOut);
        reference::Script ref(refOut);
        RandomCommands commands(game);
        const char* size = game % 3 == 0 ? "size 19" : game % 3 == 1 ? "size 13" : "size 9";
        fast.RunLine(size);
        ref.RunLine(size);
        std::ostringstream log;
        for (int i = 0; i < 250; ++i) {
            // Size changes now and then: cached positions must not outlive their board.
            static const char* const kSizes[] = {"size 9", "size 13", "size 19"};
            const std::string line =
                i % 60 == 59 ? kSizes[(game + i) % 3] : commands.Next(fast.Document());
            log << line << '\n';
            fast.RunLine(line);
            ASSERT_TRUE(ref.RunLine(line)) << line;
            ExpectSameGame(fast.Document(), ref.Played(), ref.ShowsBottomLayer(),
                           "game " + std::to_string(game) + ":\n" + log.str());
            ASSERT_EQ(fastOut.str(), refOut.str());
        }
    }
}

// Documents of different sizes in one process: each plays, replays and refuses exactly as it
// does alone, whatever the other one did in between.
TEST(Differential, DocumentsOfDifferentSizesStayIndependent) {
    constexpr int kCommands = 300;
    auto next = [](RandomCommands& commands, const CTessikDoc& doc) {
        const std::string line = commands.Next(doc);
        return line.rfind("size", 0) == 0 ? std::string("dump") : line;
    };
    auto alone = [&](const char* size, uint32_t seed) {
        std::ostringstream out;
        ScriptRunner runner(out);
        RandomCommands commands(seed);
        runner.RunLine(size);
        for (int i = 0; i < kCommands; ++i) runner.RunLine(next(commands, runner.Document()));
        return out.str();
    };
    for (uint32_t seed = 0; seed < 4; ++seed) {
        std::ostringstream out19, out9;
        ScriptRunner big(out19), small(out9);
        RandomCommands bigCommands(seed), smallCommands(seed + 100);
        big.RunLine("size 19");
        small.RunLine("size 9");
        for (int i = 0; i < kCommands; ++i) {
            big.RunLine(next(bigCommands, big.Document()));
            small.RunLine(next(smallCommands, small.Document()));
        }
        EXPECT_EQ(big.Document().BoardSize(), 19);
        EXPECT_EQ(small.Document().BoardSize(), 9);
        EXPECT_EQ(out19.str(), alone("size 19", seed)) << "seed " << seed;
        EXPECT_EQ(out9.str(), alone("size 9", seed + 100)) << "seed " << seed;
    }
}

}  // namespace

namespace {

// A long record on 19 x 19: random points (some already taken), a dud bomb every `dudEvery`
// entries and a pass every `passEvery`.
std::vector<MovePoint> LongRecord(int entries, int dudEvery, int passEvery, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<MovePoint> record;
    for (int k = 1; k <= entries; ++k) {
        if (k % dudEvery == 0)
            record.push_back(DudPoint(19));
        else if (k % passEvery == 0)
            record.push_back(PassPoint(19));
        else
            record.push_back({1 + static_cast<int>(rng() % 19), 1 + static_cast<int>(rng() % 19)});
    }
    return record;
}

CTessikDoc Opened(const std::vector<MovePoint>& record) {
    CTessikDoc doc;
    doc.SelectBoardSize(19);
    doc.SetRecord(record);
    return doc;
}

// Long records: the positions replay keeps, walking back from the end through every stride,
// are those made from nothing, and so are the ko test's answers, after many passes and dud
// bombs.
TEST(Differential, LongRecordsReplayAndKoAsFromNothing) {
#ifdef WEYRA_SANITIZED
    constexpr int n = 400;
#else
    constexpr int n = 1200;
#endif
    const std::vector<MovePoint> record = LongRecord(n, 10, 4, 7);
    CTessikDoc cached = Opened(record);
    cached.GoToEnd();
    for (int k : {n, n - 1, n - 47, n - 48, n - 49, n / 2 + 1, n / 2, 97, 64, 33, 32, 31, 2, 1}) {
        while (cached.MoveCount() > k) cached.StepBack();
        CTessikDoc fresh = Opened(record);
        fresh.GoToMove(k);
        const std::string at = "move " + std::to_string(k);
        ExpectSameGame(cached, fresh, at);
        for (MovePoint p : {MovePoint{1, 1}, MovePoint{10, 10}, MovePoint{19, 3}, record[k - 1]}) {
            if (!fresh.IsOnBoard(p)) continue;
            ASSERT_EQ(cached.IsKo(p.col, p.row), fresh.IsKo(p.col, p.row)) << at;
        }
    }
    // Forward again across the strides, then to the end from a replayed position.
    for (int i = 0; i < 70; ++i) cached.StepForward();
    CTessikDoc fresh = Opened(record);
    fresh.GoToMove(71);
    ExpectSameGame(cached, fresh, "move 71");
}

// Each way the record changes under caches that know it: what they hand out afterwards is
// made from the record as it is then.
TEST(Differential, CachesFollowEveryChangeOfTheRecord) {
    const std::vector<MovePoint> record = LongRecord(300, 10, 25, 3);
    const MovePoint other{10, 10};
    const auto play = [](CTessikDoc& doc, MovePoint p) {
        if (p == doc.DudPoint())
            doc.DudBomb();
        else if (p == doc.PassPoint())
            doc.Pass();
        else
            doc.PlayMove(p.col, p.row);
    };
    struct Edit {
        const char* name;
        std::function<void(CTessikDoc&)> apply;
    };
    const Edit edits[] = {
        {"a move after stepping back",
         [&](CTessikDoc& doc) {
             while (doc.MoveCount() > 250) doc.StepBack();
             doc.PlayMove(other.col, other.row);
         }},
        {"a new record",
         [&](CTessikDoc& doc) {
             std::vector<MovePoint> changed = record;
             changed[200] = other;
             doc.SetRecord(changed);
         }},
        {"moves appended",
         [&](CTessikDoc& doc) {
             doc.AppendToRecord({other, {3, 3}});
         }},
        {"an entry edited by hand",
         [&](CTessikDoc& doc) { DocumentTestAccess::Record(doc)[200] = other; }},
        {"a new game played alike but for one move",
         [&](CTessikDoc& doc) {
             doc.OnNewDocument();
             for (int i = 0; i < 260; ++i) play(doc, i == 200 ? other : record[i]);
         }},
    };
    for (const Edit& edit : edits) {
        CTessikDoc doc = Opened(record);
        doc.GoToEnd();
        for (int k = 300; k > 260; --k) doc.StepBack();
        edit.apply(doc);
        const int end = static_cast<int>(doc.Record().size());
        CTessikDoc fresh = Opened(doc.Record());
        doc.GoToStart();
        doc.GoToEnd();
        fresh.GoToEnd();
        ExpectSameGame(doc, fresh, edit.name);
        for (int c = 1; c <= 19; c += 3)
            for (int r = 1; r <= 19; r += 3)
                ASSERT_EQ(doc.IsKo(c, r), fresh.IsKo(c, r)) << edit.name << ", " << c << "," << r;
        for (int k = end - 1; k >= 195; --k) {
            doc.StepBack();
            if (k % 16 != 0 && k != end - 1 && k != 199) continue;
            fresh.GoToMove(k);
            ExpectSameGame(doc, fresh, std::string(edit.name) + ", move " + std::to_string(k));
        }
    }
}

}  // namespace

namespace {

// 19, 13 or 9 by the number's remainder modulo 3, so that seeds take the sizes in turn.
int BoardSizeOf(uint32_t number) {
    return number % 3 == 0 ? 19 : number % 3 == 1 ? 13 : 9;
}

// `formed`: the holographic strings were formed since its values last changed, as between any
// two operations of the game.
void ExpectSamePosition(const Position& fast, const reference::Position& ref,
                        const std::string& context, bool formed = true) {
    ASSERT_EQ(fast.Shown(), ref.Shown()) << context;
    ASSERT_EQ(fast.Bottom(), ref.Bottom()) << context;
    ASSERT_EQ(fast.Holo(), ref.Holo()) << context;
    ASSERT_EQ(Points(fast.HoloStrings()), Points(ref.HoloStrings())) << context;
    ASSERT_EQ(Points(fast.BottomStrings()), Points(ref.BottomStrings())) << context;
    ASSERT_EQ(fast.CapturedStrings(), ref.CapturedStrings()) << context;
    if (formed) {
        ASSERT_EQ(fast.CheckConsistency(), "") << context;
    }
}

// The rules of a position called in orders that no move makes: flower colours decided again with
// nothing or only stars changed in between, captures and rebuilds over strings that hand edits
// left stale, stones on the off-board pass and dud points, copies that start without scratch.
TEST(Differential, PositionRulesInAnyOrderAgreeWithTheReferenceRules) {
    for (uint32_t seed = 0; seed < kGames; ++seed) {
        RandomInts uniform(seed);
        const int n = BoardSizeOf(seed);
        Position fast(n);
        reference::Position ref(n);
        std::ostringstream log;
        for (int step = 0; step < 600; ++step) {
            const MovePoint p{uniform(1, n), uniform(1, n)};
            const int op = uniform(0, 99);
            log << op << " " << p.col << "," << p.row << "\n";
            auto both = [&](auto f) {
                f(fast);
                f(ref);
            };
            if (op < 40) {
                const int stone = uniform(0, 3) == 0 ? kFlower : uniform(0, 1) ? kBlack : kWhite;
                if (fast.Bottom().At(p) == kEmpty)
                    both([&](auto& pos) { pos.PlaceStone(p, stone); });
                if (op % 3 == 0) both([&](auto& pos) { pos.RecomputeFlowerColours(); });
            } else if (op < 52) {
                ASSERT_EQ(fast.CapturePass(), ref.CapturePass()) << log.str();
            } else if (op < 70) {
                both([](auto& pos) { pos.RecomputeFlowerColours(); });
            } else if (op < 78) {
                both([&](auto& pos) { pos.RebuildHoloStrings(p); });
            } else if (op < 82) {
                both([](auto& pos) { pos.ClearStars(); });
            } else if (op < 88) {
                const int code = uniform(0, 1) ? kShownFlowerBlack : kShownFlowerWhite;
                both([&](auto& pos) { pos.StarGroup(p, code); });
            } else if (op < 92) {
                both([&](auto& pos) { pos.RemoveStoneAt(p); });
            } else if (op < 95) {
                both([&](auto& pos) { pos.RemoveStringAt(p); });
            } else if (op < 97) {
                const int stone = uniform(0, 2) == 0 ? kFlower : uniform(0, 1) ? kBlack : kWhite;
                if (fast.Bottom().At(p) != kEmpty)
                    both([&](auto& pos) {
                        if (op == 95)
                            pos.TakeOffForReplay(p);
                        else
                            pos.ReplaceStoneForReplay(p, stone);
                    });
            } else {
                both([](auto& pos) {
                    const auto copy = pos;
                    pos = copy;
                });
            }
            // What changes holographic values leaves the strings to a rebuild, as every caller
            // in the game runs one next.
            if ((op < 40 && op % 3 == 0) || (op >= 52 && op < 70) || (op >= 78 && op < 95))
                both([&](auto& pos) { pos.RebuildHoloStrings(p); });
            ExpectSamePosition(fast, ref, "seed " + std::to_string(seed) + ":\n" + log.str());
        }
    }
}

// Replay entries on a filling board, many of them over stones still standing: the fast rules
// skip the capture step there when they can tell it takes nothing, and must never skip one that
// takes something.
// The longest of these: in parts that ctest runs side by side, each over every size.
class StonesReplacedByReplay : public ::testing::TestWithParam<uint32_t> {};
constexpr uint32_t kStonesReplacedParts = 4;

TEST_P(StonesReplacedByReplay, CaptureAsTheReferenceRules) {
    for (uint32_t seed = GetParam(); seed < kGames; seed += kStonesReplacedParts) {
        RandomInts uniform(seed);
        const int n = BoardSizeOf(seed);
        Position fast(n);
        reference::Position ref(n);
        std::ostringstream log;
        for (int step = 0; step < 500; ++step) {
            const MovePoint p{uniform(1, n), uniform(1, n)};
            const int stone = uniform(0, 3) == 0 ? kFlower : uniform(0, 1) ? kBlack : kWhite;
            log << p.col << "," << p.row << " " << stone << "\n";
            const std::string context = "seed " + std::to_string(seed) + ":\n" + log.str();
            auto both = [&](auto f) {
                f(fast);
                f(ref);
            };
            both([&](auto& pos) {
                if (pos.Bottom().At(p) == kEmpty)
                    pos.PlaceStone(p, stone);
                else
                    pos.ReplaceStoneForReplay(p, stone);
                pos.RunCaptureStep(false);
            });
            ASSERT_EQ(fast.Holo(), ref.Holo()) << context;
            ASSERT_EQ(fast.Bottom(), ref.Bottom()) << context;
            ASSERT_EQ(Points(fast.BottomStrings()), Points(ref.BottomStrings())) << context;
            ASSERT_EQ(fast.CapturedStrings(), ref.CapturedStrings()) << context;
            ASSERT_EQ(fast.CaptureModeLabel(), ref.CaptureModeLabel()) << context;
            both([&](auto& pos) {
                pos.RecomputeFlowerColours();
                pos.RebuildHoloStringsAndCapture(p, false);
                pos.RecomputeFlowerColours();
                pos.RebuildHoloStrings(p);
            });
            ExpectSamePosition(fast, ref, context);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Differential, StonesReplacedByReplay,
                         ::testing::Range<uint32_t>(0, kStonesReplacedParts));

// The fast rebuilds form again only the strings that changed cells reach. Layers changed a few
// cells at a time (stones added and taken off, values swapped, big connected groups split and
// joined) and now and then many at once, on all sizes and across size changes and copies, must
// give the strings and the order of a rebuild from nothing.
TEST(Differential, RebuildsFromChangedCellsAsFromNothing) {
    for (uint32_t seed = 0; seed < kGames; ++seed) {
        RandomInts uniform(seed);
        int n = BoardSizeOf(seed);
        Position fast(n);
        reference::Position ref(n);
        // Few values, so that big groups form and split.
        const int values[] = {kEmpty, kEmpty, kBlack, kWhite, kFlower, kBlack};
        std::ostringstream log;
        for (int step = 0; step < 400; ++step) {
            const int op = uniform(0, 99);
            const int changes = op < 80 ? uniform(1, 3) : op < 95 ? uniform(4, 40) : 400;
            for (int i = 0; i < changes; ++i) {
                const MovePoint p{uniform(1, n), uniform(1, n)};
                const int v = values[uniform(0, 5)];
                for (Layer* layer :
                     {&PositionTestAccess::Holo(fast), &PositionTestAccess::Holo(ref),
                      &PositionTestAccess::Bottom(fast), &PositionTestAccess::Bottom(ref)})
                    layer->Set(p, v);
            }
            const MovePoint tail{uniform(1, n), uniform(1, n)};
            log << op << " " << changes << " " << tail.col << "," << tail.row << "\n";
            auto rebuild = [&](auto& pos) {
                pos.RebuildHoloStrings(tail);
                pos.RebuildBottomStrings();
            };
            rebuild(fast);
            rebuild(ref);
            if (op == 0) {
                const Position copy = fast;
                fast = copy;
            } else if (op == 1) {
                n = BoardSizeOf(uniform(0, 2));
                fast.Clear(n);
                ref.Clear(n);
            }
            ExpectSamePosition(fast, ref, "seed " + std::to_string(seed) + ":\n" + log.str());
        }
    }
}

}  // namespace

// A kept eye answer must go when a cell its search read changes, however far from the string:
// a white stone in the far column of the only region next to a black wall takes the wall's eye,
// and the flowers along it stop counting black. Also when the stone comes while the flowers are
// away, so that the decisions in between have no flower to decide.
TEST(Differential, EyeAnswersFollowCellsFarFromTheString) {
    for (const bool flowersAway : {false, true}) {
        SCOPED_TRACE(flowersAway ? "stone played while no flower stands" : "stone played");
        Position fast(9);
        reference::Position ref(9);
        auto both = [&](auto f) {
            f(fast);
            f(ref);
        };
        for (int r = 1; r <= 9; ++r) {
            both([r](auto& pos) { pos.PlaceStone({3, r}, kBlack); });
            both([r](auto& pos) { pos.PlaceStone({4, r}, kFlower); });
        }
        both([](auto& pos) { pos.RecomputeFlowerColours(); });
        ExpectSamePosition(fast, ref, "wall with an empty region", false);
        ASSERT_EQ(fast.Holo().At(4, 5), kBlack);

        auto flowers = [&](int value) {
            for (int r = 1; r <= 9; ++r)
                both([&](auto& pos) {
                    PositionTestAccess::Bottom(pos).Set(4, r, value);
                    PositionTestAccess::Holo(pos).Set(4, r, value);
                });
            both([](auto& pos) {
                pos.RebuildBottomStrings();
                pos.RecomputeFlowerColours();
            });
        };
        if (flowersAway) flowers(kEmpty);
        both([](auto& pos) { pos.PlaceStone({1, 5}, kWhite); });
        both([](auto& pos) { pos.RecomputeFlowerColours(); });
        if (flowersAway) flowers(kFlower);
        ExpectSamePosition(fast, ref, "white stone in the far column", false);
        EXPECT_EQ(fast.Holo().At(4, 5), kFlower);
    }
}

// Flower decisions where the bottom layer changes under them in ways no move makes: cells of the
// board written directly (the strings formed again), every flower taken away for a while and a
// far cell changed before they return, board sizes switched, copies. The model carries its eye
// answers from one decision to the next through the cells that changed in between.
TEST(Differential, FlowerColoursFollowTheLayerThroughEveryChange) {
    for (uint32_t seed = 0; seed < kGames; ++seed) {
        RandomInts uniform(1000 + seed);
        int n = BoardSizeOf(seed);
        Position fast(n);
        reference::Position ref(n);
        std::ostringstream log;
        auto both = [&](auto f) {
            f(fast);
            f(ref);
        };
        auto decide = [&](const char* what) {
            both([](auto& pos) { pos.RecomputeFlowerColours(); });
            ASSERT_EQ(fast.Shown(), ref.Shown()) << what << "\n" << log.str();
            ASSERT_EQ(fast.Holo(), ref.Holo()) << what << "\n" << log.str();
        };
        auto write = [&](MovePoint p, int value) {
            log << "write " << p.col << "," << p.row << " " << value << "\n";
            both([&](auto& pos) {
                PositionTestAccess::Bottom(pos).Set(p, value);
                PositionTestAccess::Holo(pos).Set(p, value);
                pos.RebuildBottomStrings();
            });
        };
        for (int step = 0; step < 400; ++step) {
            const int op = uniform(0, 99);
            const MovePoint p{uniform(1, n), uniform(1, n)};
            const int value = std::array{kFlower, kFlower, kBlack, kWhite, kEmpty}[uniform(0, 4)];
            if (op < 35) {
                write(p, value);
            } else if (op < 60) {
                if (fast.Bottom().At(p) == kEmpty && value != kEmpty) {
                    log << "place " << p.col << "," << p.row << " " << value << "\n";
                    both([&](auto& pos) { pos.PlaceStone(p, value); });
                }
            } else if (op < 75) {
                log << "rebuild\n";
                both([](auto& pos) { pos.RebuildBottomStrings(); });
            } else if (op < 82) {
                // Every flower gone for two decisions, one far cell changed, then back.
                std::vector<MovePoint> flowers;
                for (int c = 1; c <= n; ++c)
                    for (int r = 1; r <= n; ++r)
                        if (fast.Bottom().At(c, r) == kFlower) flowers.push_back({c, r});
                for (const MovePoint& f : flowers) write(f, kEmpty);
                decide("flowers taken away");
                if (fast.Bottom().At(p) != kFlower) write(p, value == kFlower ? kEmpty : value);
                decide("a cell changed while no flower stands");
                for (const MovePoint& f : flowers) write(f, kFlower);
            } else if (op < 85) {
                n = BoardSizeOf(uniform(0, 2));
                log << "clear " << n << "\n";
                both([&](auto& pos) { pos.Clear(n); });
            } else if (op < 88) {
                log << "copy\n";
                both([](auto& pos) {
                    const auto copy = pos;
                    pos = copy;
                });
            }
            decide("step");
            if (uniform(0, 3) == 0) decide("again");
        }
    }
}
