// The ko test's scratch position against its literal form: the same whole layer after every
// entry, off-board cells included, and the same strings once repeated points are set aside.
#include "model/ko_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "model/document.h"
#include "model/ko_state.h"

namespace {

// KoState's strings as KoBoard reports them: the first point, then the others once each;
// those of the pass and dud-bomb points alone last.
StringList AsSets(const StringList& list, int n) {
    const auto byCell = [](MovePoint a, MovePoint b) {
        return Layer::Index(a.col, a.row) < Layer::Index(b.col, b.row);
    };
    StringList out;
    for (const StoneString& s : list) {
        std::vector<MovePoint> rest(s.points.begin() + 1, s.points.end());
        std::erase(rest, s.points.front());
        std::sort(rest.begin(), rest.end(), byCell);
        rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
        StoneString set{{s.points.front()}};
        set.points.insert(set.points.end(), rest.begin(), rest.end());
        out.push_back(std::move(set));
    }
    std::stable_partition(out.begin(), out.end(), [n](const StoneString& s) {
        return std::any_of(s.points.begin(), s.points.end(),
                           [n](MovePoint p) { return p != PassPoint(n) && p != DudPoint(n); });
    });
    return out;
}

bool Same(const KoBoard& fast, const KoState& literal, int n) {
    return fast.Board() == literal.board && fast.Strings() == AsSets(literal.strings, n);
}

// Random entries on the n x n board: stones, a good share in one corner so that strings meet,
// are captured and their points played again, and passes and dud bombs (up to three in a row,
// some followed at once by a pass), `offBoard` percent of the draws. `stray` percent are
// points of the layer's border, most of them beside the pass and dud-bomb points: no record
// from a file holds them, but the scratch position takes any point of the layer. With a
// rhythm, every `dudEvery`-th entry is a dud bomb and every other `passEvery`-th a pass.
struct RecordMix {
    int n, entries, offBoard, stray = 0, dudEvery = 0, passEvery = 0;
};

std::vector<MovePoint> RandomRecord(const RecordMix& mix, uint32_t seed) {
    const int n = mix.n;
    std::mt19937 rng(seed);
    const auto roll = [&rng](int k) { return static_cast<int>(rng() % k); };
    std::vector<MovePoint> record;
    while (static_cast<int>(record.size()) < mix.entries) {
        const int number = static_cast<int>(record.size()) + 1;
        const int draw = roll(100);
        if (mix.dudEvery > 0 && number % mix.dudEvery == 0) {
            record.push_back(DudPoint(n));
        } else if (mix.passEvery > 0 && number % mix.passEvery == 0) {
            record.push_back(PassPoint(n));
        } else if (draw < mix.stray) {
            const MovePoint p = roll(4) == 0 ? MovePoint{roll(kLayerSide), roll(kLayerSide)}
                                             : MovePoint{n + roll(4), n - 1 + roll(5)};
            if (!IsOnBoard(p, n) && p != PassPoint(n) && p != DudPoint(n) &&
                Layer::InArray(p.col, p.row))
                record.push_back(p);
        } else if (draw < mix.stray + mix.offBoard / 2) {
            for (int k = roll(3); k >= 0; --k) record.push_back(DudPoint(n));
            if (roll(2) == 0) record.push_back(PassPoint(n));
        } else if (draw < mix.stray + mix.offBoard) {
            record.push_back(PassPoint(n));
        } else {
            const int span = roll(2) == 0 ? 4 : n;
            record.push_back({1 + roll(span), 1 + roll(span)});
        }
    }
    record.resize(mix.entries);
    return record;
}

TEST(KoBoard, EveryEntryOfRandomRecordsAsTheLiteralScratchPosition) {
#ifdef WEYRA_SANITIZED
    constexpr int kShorter = 4;  // the literal lists are slow to compare there
    constexpr uint32_t kSeeds = 1;
#else
    constexpr int kShorter = 1;
    constexpr uint32_t kSeeds = 2;
#endif
    // The last three in rhythms that leave many strings of the off-board points behind.
    const RecordMix mixes[] = {
        {9, 3000, 20},  {13, 3000, 50},         {19, 4000, 10},        {19, 2000, 90},
        {9, 2000, 0},   {13, 1500, 100},        {9, 1500, 40, 4},      {19, 1500, 40, 4},
        {19, 3000, 95}, {19, 3000, 0, 0, 5, 3}, {9, 3000, 0, 0, 3, 2}, {13, 3000, 0, 0, 4, 3}};
    for (size_t m = 0; m < std::size(mixes); ++m) {
        RecordMix c = mixes[m];
        c.entries /= kShorter;
        const int entries = c.entries;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const std::vector<MovePoint> record = RandomRecord(c, seed);
            CTessikDoc doc;  // for the colour rule
            doc.SelectBoardSize(c.n);
            doc.SetRecord(record);
            KoState literal = KoState::Start(c.n);
            KoBoard fast = KoBoard::Start(c.n);
            ASSERT_TRUE(Same(fast, literal, c.n));
            for (int i = 0; i < entries; ++i) {
                const int stone = doc.StoneOfMove(i + 1);
                literal.Apply(record[i], stone);
                fast.Apply(record[i], stone);
                ASSERT_TRUE(Same(fast, literal, c.n))
                    << "mix " << m << ", seed " << seed << ": entry " << i + 1 << " ("
                    << record[i].col << "," << record[i].row << ") stone " << stone;
            }
        }
    }
}

// Passes and dud bombs never meet the stones on the board, so the off-board cells are a small
// machine of their own: every sequence of its six entries (pass or dud-bomb point, any stone)
// up to a length, from the empty board.
bool ExploreOffBoard(int n, const KoState& literal, const KoBoard& fast, int depth,
                     std::string& path) {
    if (depth == 0) return true;
    const MovePoint points[] = {PassPoint(n), DudPoint(n)};
    for (const MovePoint& p : points) {
        for (int stone : {kBlack, kWhite, kFlower}) {
            KoState l = literal;
            KoBoard f = fast;
            l.Apply(p, stone);
            f.Apply(p, stone);
            path += (p == points[0] ? 'P' : 'D') + std::to_string(stone) + ' ';
            if (!Same(f, l, n) || !ExploreOffBoard(n, l, f, depth - 1, path)) return false;
            path.resize(path.rfind(' ', path.size() - 2) + 1);
        }
    }
    return true;
}

TEST(KoBoard, EverySequenceOfPassesAndDudBombs) {
#ifdef WEYRA_SANITIZED
    constexpr int kShorter = 2;
#else
    constexpr int kShorter = 0;
#endif
    // On 19 x 19 the dud-bomb point lies in the layer's corner, its other neighbours outside.
    for (const auto& [n, length] : {std::pair{9, 7}, {13, 7}, {19, 8}}) {
        std::string path;
        EXPECT_TRUE(
            ExploreOffBoard(n, KoState::Start(n), KoBoard::Start(n), length - kShorter, path))
            << n << " x " << n << ": " << path;
    }
}

}  // namespace
