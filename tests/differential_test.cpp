// The fast paths against the literal algorithms: random games on all sizes, compared after
// every command, strings and labels included.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/random_commands.h"
#include "tools/script_runner.h"

namespace {

#ifdef WEYRA_SANITIZED
constexpr uint32_t kGames = 10;  // the literal side is slow under the sanitizers
#else
constexpr uint32_t kGames = 40;
#endif

void ExpectSameGame(const CTessikDoc& fast, const CTessikDoc& ref, const std::string& context) {
    ASSERT_EQ(fast.Current().m_shownBoard, ref.Current().m_shownBoard) << context;
    ASSERT_EQ(fast.Current().m_bottomBoard, ref.Current().m_bottomBoard) << context;
    ASSERT_EQ(fast.Current().m_holoBoard, ref.Current().m_holoBoard) << context;
    ASSERT_EQ(fast.Record(), ref.Record()) << context;
    ASSERT_EQ(fast.MoveCount(), ref.MoveCount()) << context;
    ASSERT_EQ(fast.MoveLabel(), ref.MoveLabel()) << context;
    ASSERT_EQ(fast.Current().m_strCaptureMode, ref.Current().m_strCaptureMode) << context;
    auto points = [](const StringList& l) {
        std::vector<std::vector<MovePoint>> out;
        for (const auto& s : l) out.push_back(s.points);
        return out;
    };
    ASSERT_EQ(points(fast.Current().m_holoStrings), points(ref.Current().m_holoStrings)) << context;
    ASSERT_EQ(points(fast.Current().m_bottomStrings), points(ref.Current().m_bottomStrings))
        << context;
}

TEST(Differential, FastPathsAgreeWithTheLiteralRules) {
    for (uint32_t game = 0; game < kGames; ++game) {
        std::ostringstream fastOut, refOut;
        ScriptRunner fast(fastOut);
        ScriptRunner ref(refOut, ResolveEngineCommand(std::nullopt), Algorithms::kLiteral);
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
            ref.RunLine(line);
            ExpectSameGame(fast.Document(), ref.Document(),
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
