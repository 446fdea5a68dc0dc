// The engine bridge against the real GNU Go.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <sstream>

#include "engine/engine_link.h"
#include "model/notation.h"
#include "tests/engine_test_util.h"
#include "tests/model_test_util.h"

namespace {

// GNU Go as the program starts it; more arguments (a low level) make the games quicker.
EngineCommand GnuGo(const std::vector<std::string>& extra = {}) {
    qunsetenv("WEYRA_GTP_ENGINE");
    EngineCommand command = ResolveEngineCommand(std::nullopt);
    command.arguments.insert(command.arguments.end(), extra.begin(), extra.end());
    return command;
}

class GnuGoTest : public ::testing::Test {
  protected:
    EngineLink& Open(const EngineCommand& command) {
        link = std::make_unique<EngineLink>(doc, sink, command);
        link->Channel().SetCommandObserver([this](const std::string& c) { sent.push_back(c); });
        link->OnTogglePlayMode();
        return *link;
    }

    CTessikDoc doc;
    RecordingSink sink;
    std::vector<std::string> sent;
    std::unique_ptr<EngineLink> link;
};

TEST_F(GnuGoTest, StartsOnEachSizeAndQuits) {
    EXPECT_EQ(GnuGo().arguments,
              (std::vector<std::string>{"--mode", "gtp", "--never-resign", "--quiet"}));
    for (int n : {19, 13, 9}) {
        SCOPED_TRACE(n);
        StartGame(doc, n);
        sent.clear();
        EngineLink& e = Open(GnuGo());
        EXPECT_TRUE(e.EngineRunning());
        EXPECT_EQ(e.EngineBoardSize(), n);
        ASSERT_TRUE(e.WritePipeMessage("query_boardsize\n"));
        EXPECT_EQ(e.ReadPipeMessage(ReplyWait::kCommand), "= " + std::to_string(n) + "\n\n");
        e.OnTogglePlayMode();
        EXPECT_FALSE(e.EngineRunning());
        EXPECT_EQ(sent, (std::vector<std::string>{"boardsize " + std::to_string(n) + "\n",
                                                  "clear_board\n", "query_boardsize\n", "quit\n"}));
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(GnuGoTest, PlaysAFewMoves) {
    StartGame(doc, 13);
    EngineLink& e = Open(GnuGo({"--level", "1"}));
    for (MovePoint p : {MovePoint{4, 4}, MovePoint{10, 10}, MovePoint{4, 10}}) {
        if (doc.m_shownBoard.At(p) != kEmpty) continue;  // the engine took it
        e.Click(p);
        ASSERT_TRUE(e.AcceptsClicks());
    }
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_GE(doc.m_moveList.size(), 4u);
    for (size_t i = 1; i < doc.m_moveList.size(); i += 2) {
        EXPECT_TRUE(doc.IsOnBoard(doc.m_moveList[i]));
        EXPECT_EQ(doc.m_bottomBoard.At(doc.m_moveList[i]), kWhite);
    }
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "genmove white\n"),
              static_cast<long>(doc.m_moveList.size() / 2));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "undo\n"), 0);
}

// The engine does not know the stones set up here, so it answers on a point this game has
// taken: the answer is undone, and a substitute is played and told.
TEST_F(GnuGoTest, ForbiddenAnswerGetsASubstitute) {
    StartGame(doc, 9);
    EngineLink& e = Open(GnuGo({"--level", "1"}));
    // Black fills columns 2-5 and White 6-8; columns 1 and 9 stay free, no stone is captured.
    for (int i = 0; i < 36; ++i) {
        doc.PlayMove(2 + i / 9, 1 + i % 9);
        if (i < 27)
            doc.PlayMove(6 + i / 9, 1 + i % 9);
        else
            doc.Pass();
    }
    ASSERT_EQ(doc.m_nMoveCount, 72);
    e.Click({1, 1});
    ASSERT_TRUE(e.AcceptsClicks());
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(doc.m_moveList.size(), 74u);
    const MovePoint s = doc.m_moveList.back();
    EXPECT_TRUE(s.col == 1 || s.col == 9) << s.col << "," << s.row;
    EXPECT_EQ(doc.m_bottomBoard.At(s), kWhite);
    const std::vector<std::string> tail(sent.end() - 5, sent.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"play black A9\n", "genmove white\n", "undo\n",
                                              "play white " + GtpVertex(s, 9) + "\n", "undo\n"}));
}

// A whole 9 x 9 game from the batch tool, on a low level to be quick: every engine answer is
// on the board, and the record replays to the position the game reached.
TEST(GnuGoGame, FortyMovesFromTheBatchTool) {
    const QString script = WEYRA_SOURCE_DIR "/examples/gnugo-game.script";
    EngineCommand gnugo = GnuGo({"--level", "1"});
    std::string engine = gnugo.program;
    for (const std::string& a : gnugo.arguments) engine += " " + a;

    QProcess tool;
    tool.start(WEYRA_TOOL, {"script", "--engine", QString::fromStdString(engine), script});
    ASSERT_TRUE(tool.waitForFinished(180000));
    EXPECT_EQ(tool.exitCode(), 0);
    std::istringstream out(tool.readAllStandardOutput().toStdString());

    std::vector<std::string> dumps;
    for (std::string line; std::getline(out, line);) {
        EXPECT_FALSE(line.rfind("message", 0) == 0 || line.rfind("error", 0) == 0) << line;
        if (line.rfind("moves ", 0) == 0) dumps.emplace_back();
        if (!dumps.empty()) dumps.back() += line + "\n";
    }
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0], dumps[1]);

    std::istringstream dump(dumps[0]);
    std::string word;
    int moves = 0;
    size_t entries = 0;
    dump >> word >> moves >> entries >> word;
    EXPECT_GE(moves, 40);
    EXPECT_EQ(static_cast<size_t>(moves), entries);
    for (int i = 1; i <= moves; ++i) {
        int c = 0, r = 0;
        char comma = 0;
        dump >> c >> comma >> r;
        EXPECT_TRUE(c >= 1 && c <= 9 && r >= 1 && r <= 9) << "entry " << i << ": " << c << "," << r;
    }
}

}  // namespace
