// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/engine_exchange.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "model/notation.h"
#include "tests/engine_test_util.h"
#include "tests/model_test_util.h"

namespace {

using Outcome = EngineExchange::Outcome;

// A GTP success without content: the equals sign, then the blank line that ends a reply.
const std::string kOk = "= \n\n";

// Runs one exchange from the user's stone, answering each request from `replies` in turn,
// and gives the commands asked.
std::vector<std::string> Drive(EngineExchange& exchange, MovePoint user,
                               const std::vector<std::optional<std::string>>& replies) {
    std::vector<std::string> commands{exchange.Begin(UserMove::kStone, user).command};
    for (const auto& reply : replies) {
        const auto next = exchange.OnReply(reply);
        // Replies left over once the exchange has ended are not used, so the number of commands
        // returned shows where it stopped.
        if (!next) break;
        commands.push_back(next->command);
    }
    return commands;
}

class ExchangeTest : public ::testing::Test {
  protected:
    void SetUp() override { StartGame(doc, 9); }

    // An engine that holds the game's position, as after its start or a sync.
    EngineBoard& InStep() {
        board = EngineBoard();
        for (const std::string& c : board.StepCommands(doc, doc.BoardSize())) board.Observe(c, kOk);
        board.Observe("komi 7.5\n", kOk);
        return board;
    }

    CTessikDoc doc;
    RecordingSink sink;
    EngineBoard board;
    EngineAbilities abilities{.known = true, .commands = {}};  // an engine without candidates
    EngineMoveCounts counts;
    // A fixed seed, and a new fixture for each test, make the draws repeatable.
    std::mt19937 random{12345};
};

TEST_F(ExchangeTest, PlaysTheEnginesPoint) {
    EngineExchange exchange(doc, sink, InStep(), abilities, counts, random);
    EXPECT_EQ(exchange.Begin(UserMove::kStone, {5, 5}),
              (GtpRequest{"play black E5\n", ReplyWait::kCommand}));
    EXPECT_EQ(exchange.OnReply(kOk), (GtpRequest{"genmove white\n", ReplyWait::kMove}));
    EXPECT_EQ(exchange.OnReply("= C3\r\n\r\n"), std::nullopt);
    EXPECT_EQ(exchange.outcome(), Outcome::kFinished);
    EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{5, 5}, {3, 7}}));
    EXPECT_EQ(doc.Current().Bottom().At(3, 7), kWhite);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ExchangeTest, VerticesOnNineteen) {
    StartGame(doc, 19);
    EngineExchange exchange(doc, sink, InStep(), abilities, counts, random);
    EXPECT_EQ(Drive(exchange, {4, 16}, {kOk, "= Q16\n\n"}),
              (std::vector<std::string>{"play black D4\n", "genmove white\n"}));
    EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{4, 16}, {16, 4}}));
}

TEST_F(ExchangeTest, AFailedReadOfThePlayReplyIsIgnored) {
    EngineExchange exchange(doc, sink, InStep(), abilities, counts, random);
    EXPECT_EQ(Drive(exchange, {5, 5}, {std::nullopt, "= C3\n\n"}),
              (std::vector<std::string>{"play black E5\n", "genmove white\n"}));
    EXPECT_EQ(exchange.outcome(), Outcome::kFinished);
    EXPECT_EQ(doc.Record().size(), 2u);
}

// Occupied, suicidal for White, or not a point of this board: undo, a substitute stone, the
// engine told of it, undo again.
TEST_F(ExchangeTest, RefusedAnswersGetASubstitute) {
    const char* const words[] = {"E5", "e5", "A9", "Z9", "I5", "A10", "J0", "", "!!", "C3x"};
    for (const char* word : words) {
        SCOPED_TRACE(word);
        StartGame(doc, 9);
        SetPosition(doc, {".X", "X"});  // (1, 1) is a black eye: suicide for White
        EngineExchange exchange(doc, sink, InStep(), abilities, counts, random);
        const auto commands =
            Drive(exchange, {5, 5}, {kOk, "= " + std::string(word) + "\n\n", kOk, kOk, kOk});
        ASSERT_EQ(commands.size(), 5u);
        EXPECT_EQ(commands[2], "undo\n");
        EXPECT_EQ(commands[4], "undo\n");
        EXPECT_EQ(exchange.outcome(), Outcome::kFinished);
        ASSERT_EQ(doc.Record().size(), 2u);
        const MovePoint s = doc.Record()[1];
        EXPECT_TRUE(doc.IsOnBoard(s));
        EXPECT_FALSE(s == MovePoint({1, 1}) || s == MovePoint({5, 5}));
        EXPECT_EQ(doc.Current().Bottom().At(s), kWhite);
        EXPECT_EQ(commands[3], "play white " + GtpVertex(s, 9) + "\n");
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ExchangeTest, KoRetakeGetsASubstitute) {
    // The user's stone at (3,2) takes White's (2,2); the engine retakes at once.
    PlayAll(doc, {{2, 1}, {3, 1}, {1, 2}, {4, 2}, {2, 3}, {3, 3}, {5, 5}, {2, 2}});
    EngineExchange exchange(doc, sink, InStep(), abilities, counts, random);
    const auto commands = Drive(exchange, {3, 2}, {kOk, "= B8\n\n", kOk, kOk, kOk});
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[2], "undo\n");
    ASSERT_EQ(doc.Record().size(), 10u);
    EXPECT_NE(doc.Record()[9], (MovePoint{2, 2}));
    EXPECT_EQ(doc.Current().Bottom().At(3, 2), kBlack);
    EXPECT_EQ(commands[3], "play white " + GtpVertex(doc.Record()[9], 9) + "\n");
}

TEST_F(ExchangeTest, SubstitutesAreDrawnAcrossTheBoard) {
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 20; ++i) {
        StartGame(doc, 9);
        EngineExchange exchange(doc, sink, InStep(), abilities, counts, random);
        Drive(exchange, {5, 5}, {kOk, "= E5\n\n", kOk, kOk, kOk});
        seen.insert({doc.Record()[1].col, doc.Record()[1].row});
    }
    EXPECT_GT(seen.size(), 10u);
}

TEST_F(ExchangeTest, PassOrResignIsRecordedAsAPass) {
    for (const char* reply : {"= PASS\n\n", "= pass\r\n\r\n", "= Pass\n\n", "= resign\n\n",
                              "= Resign\n\n", "= RESIGN\n\n", "= resigns\n\n"}) {
        SCOPED_TRACE(reply);
        StartGame(doc, 9);
        sink.messages.clear();
        EngineExchange exchange(doc, sink, InStep(), abilities, counts, random);
        EXPECT_EQ(Drive(exchange, {5, 5}, {kOk, reply}).size(), 2u);
        EXPECT_EQ(exchange.outcome(), Outcome::kFinished);
        EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{5, 5}, doc.PassPoint()}));
        EXPECT_EQ(doc.StoneOfMove(doc.MoveCount() + 1), kBlack);  // the user keeps black
        EXPECT_EQ(sink.messages, (std::vector<std::pair<std::string, std::string>>{
                                     {"Sarketon", "无点可下，PASS一手!"}}));
    }
}

TEST_F(ExchangeTest, NoPointLeftForASubstituteMeansAPass) {
    // Black everywhere but four eyes; after the user fills one, White has only suicides.
    SetPosition(doc, {".XXXXXXXX", "XXXXXXXXX", "XX.XXXXXX", "XXXXXXXXX", "XXXX.XXXX", "XXXXXXXXX",
                      "XXXXXX.XX", "XXXXXXXXX", "XXXXXXXXX"});
    EngineExchange exchange(doc, sink, InStep(), abilities, counts, random);
    const auto commands = Drive(exchange, {1, 1}, {kOk, "= B9\n\n", kOk});
    EXPECT_EQ(commands, (std::vector<std::string>{"play black A9\n", "genmove white\n", "undo\n"}));
    EXPECT_EQ(exchange.outcome(), Outcome::kFinished);
    EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{1, 1}, doc.PassPoint()}));
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{"无点可下，PASS一手!"});
}

TEST_F(ExchangeTest, SubstituteOnTheLastRowWhenNowhereElse) {
    // As above, but two points of the last row are free: White may play there and nowhere else.
    SetPosition(doc, {".XXXXXXXX", "XXXXXXXXX", "XX.XXXXXX", "XXXXXXXXX", "XXXX.XXXX", "XXXXXXXXX",
                      "XXXXXX.XX", "XXXXXXXXX", "XXXXXXX.."});
    EngineExchange exchange(doc, sink, InStep(), abilities, counts, random);
    const auto commands = Drive(exchange, {1, 1}, {kOk, "= B9\n\n", kOk, kOk, kOk});
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_TRUE(commands[3] == "play white H1\n" || commands[3] == "play white J1\n")
        << commands[3];
    ASSERT_EQ(doc.Record().size(), 2u);
    EXPECT_EQ(doc.Record()[1].row, 9);
    EXPECT_TRUE(sink.messages.empty());
}

// An engine whose board is not known (a fresh one here) is brought in step before it is asked,
// the user's stone among the others; a flower goes as a stone of the colour it counts as.
TEST_F(ExchangeTest, SyncComesFirstAndTellsFlowersByTheirColour) {
    SetPosition(doc, {".XF......", "XX.......", ".........", ".........", ".........", ".........",
                      ".........", ".......OO", "......FO."});
    SettleFlowers(doc);
    ASSERT_EQ(doc.Current().Shown().At(3, 1), kShownFlowerBlack);
    ASSERT_EQ(doc.Current().Shown().At(7, 9), kShownFlowerWhite);
    EngineBoard fresh;
    EngineExchange exchange(doc, sink, fresh, abilities, counts, random);
    const auto commands = Drive(exchange, {5, 5}, std::vector<std::optional<std::string>>(12, kOk));
    EXPECT_EQ(commands, (std::vector<std::string>{
                            "boardsize 9\n", "clear_board\n", "play black A8\n", "play black B9\n",
                            "play black B8\n", "play black C9\n", "play black E5\n",
                            "play white G1\n", "play white H2\n", "play white H1\n",
                            "play white J2\n", "komi 7.5\n", "genmove white\n"}));
}

// A start the engine refused leaves its board unknown, so the next exchange starts with the
// sync rather than telling the user's stone alone.
TEST_F(ExchangeTest, RefusedBoardsizeOrClearBoardLeavesTheBoardUnknown) {
    const struct {
        const char* boardsize;
        const char* clearBoard;
        const char* first;  // the next exchange's first command
    } cases[] = {
        {"? unacceptable size\n\n", "= \n\n", "boardsize 9\n"},
        {"= \n\n", "? cannot clear\n\n", "clear_board\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        StartGame(doc, 9);
        EngineBoard engine;
        engine.Observe("boardsize 9\n", std::string(c.boardsize));
        engine.Observe("clear_board\n", std::string(c.clearBoard));
        EXPECT_FALSE(engine.InStepWith(doc, 9));
        EngineExchange exchange(doc, sink, engine, abilities, counts, random);
        EXPECT_EQ(exchange.Begin(UserMove::kStone, {5, 5}).command, c.first);
    }
}

TEST_F(ExchangeTest, LostOrUnusableMoveReplyLocks) {
    struct Case {
        std::optional<std::string> reply;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {std::nullopt, {}},  // the failed read has shown its own message
        {"? illegal move\n\n", {"读管道消息为空!"}},
    };
    for (const Case& c : cases) {
        StartGame(doc, 9);
        sink.messages.clear();
        EngineExchange exchange(doc, sink, InStep(), abilities, counts, random);
        Drive(exchange, {5, 5}, {kOk, c.reply});
        EXPECT_EQ(exchange.outcome(), Outcome::kLocked);
        EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{5, 5}}));
        EXPECT_EQ(sink.Texts(), c.messages);
    }
}

// A hint asks for the side to move and records nothing: the first candidate our rules permit,
// reg_genmove without candidates, a pass when nothing is permitted.
TEST_F(ExchangeTest, HintIsTheFirstPermittedCandidate) {
    const struct {
        bool topMoves;
        const char* reply;
        const char* asked;
        std::optional<MovePoint> hint;
    } cases[] = {
        {true, "= E5 30.5 D6 20 C3 10\n\n", "top_moves_black\n", MovePoint{3, 7}},
        {true, "= E5 30.5 D6 20\n\n", "top_moves_black\n", std::nullopt},
        {true, "= \n\n", "top_moves_black\n", std::nullopt},
        {false, "= C3\n\n", "reg_genmove black\n", MovePoint{3, 7}},
        {false, "= D6\n\n", "reg_genmove black\n", std::nullopt},
        {false, "= PASS\n\n", "reg_genmove black\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        StartGame(doc, 9);
        PlayAll(doc, {{5, 5}, {4, 4}});
        EngineAbilities offers{.known = true, .commands = {}};
        if (c.topMoves) offers.commands = {"top_moves_black", "top_moves_white"};
        EngineExchange exchange(doc, sink, InStep(), offers, counts, random);
        EXPECT_EQ(exchange.Begin(UserMove::kHint), (GtpRequest{c.asked, ReplyWait::kMove}));
        EXPECT_EQ(exchange.OnReply(std::string(c.reply)), std::nullopt);
        EXPECT_EQ(exchange.outcome(), Outcome::kFinished);
        EXPECT_EQ(exchange.hint(), c.hint);
        EXPECT_EQ(doc.Record().size(), 2u);
    }
    EXPECT_TRUE(sink.messages.empty());
}

// A refused answer: undo, then the first permitted candidate; when none is, the engine's choice
// among the permitted points, and its pass when it would rather pass; a refused choice still
// gets the random point.
TEST_F(ExchangeTest, RefusedAnswerTakesTheNextCandidateThenTheEnginesChoice) {
    const struct {
        const char* candidates;
        std::optional<const char*> restricted;  // its reply, when it is asked
        std::optional<MovePoint> played;        // nothing: the random point
        bool pass;
    } cases[] = {
        {"= E5 30 A9 20 C3 10\n\n", std::nullopt, MovePoint{3, 7}, false},
        {"= E5 30 A9 20\n\n", "= C3\n\n", MovePoint{3, 7}, false},
        {"= \n\n", "= PASS\n\n", std::nullopt, true},
        {"= E5 30\n\n", "= A9\n\n", std::nullopt, false},
        {"? unknown\n\n", "? unknown\n\n", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.candidates);
        StartGame(doc, 9);
        SetPosition(doc, {".X", "X"});  // (1, 1), A9, is a black eye: suicide for White
        sink.messages.clear();
        EngineAbilities offers{.known = true,
                               .commands = {"top_moves_white", "restricted_genmove"}};
        EngineExchange exchange(doc, sink, InStep(), offers, counts, random);
        std::vector<std::optional<std::string>> replies{kOk, "= E5\n\n", kOk, c.candidates};
        if (c.restricted) replies.push_back(std::string(*c.restricted));
        replies.insert(replies.end(), {kOk, kOk});
        const auto commands = Drive(exchange, {5, 5}, replies);
        ASSERT_GE(commands.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(commands.begin() + 2, commands.begin() + 4),
                  (std::vector<std::string>{"undo\n", "top_moves_white\n"}));
        if (c.restricted) {
            ASSERT_GE(commands.size(), 5u);
            EXPECT_EQ(commands[4].rfind("restricted_genmove white ", 0), 0u);
            EXPECT_EQ(commands[4].find(" A9"), std::string::npos);  // only permitted points
            EXPECT_NE(commands[4].find(" C3"), std::string::npos);
        }
        EXPECT_EQ(exchange.outcome(), Outcome::kFinished);
        ASSERT_EQ(doc.Record().size(), 2u);
        if (c.played) {
            EXPECT_EQ(doc.Record()[1], *c.played);
            EXPECT_EQ(commands.back(), "play white C3\n");
        } else if (c.pass) {
            EXPECT_EQ(doc.Record()[1], doc.PassPoint());
            EXPECT_EQ(sink.Texts(), std::vector<std::string>{"无点可下，PASS一手!"});
        } else {
            EXPECT_TRUE(doc.IsOnBoard(doc.Record()[1]));
            EXPECT_EQ(commands.back(), "undo\n");  // the random point, taken back again
        }
    }
}

TEST(CandidateWords, VerticesOfAnAnswerBestFirst) {
    EXPECT_EQ(CandidateWords("= D4 12.5 E5 10.1 PASS 0\n\n"),
              (std::vector<std::string>{"D4", "E5", "PASS"}));
    EXPECT_EQ(CandidateWords("= \n\n"), std::vector<std::string>{});
    EXPECT_EQ(CandidateWords("? unknown command\n\n"), std::vector<std::string>{});
}

TEST(MoveWord, FirstWordAfterTheEqualsSign) {
    EXPECT_EQ(MoveWord("= C3\r\n\r\n"), "C3");
    EXPECT_EQ(MoveWord("=  \tQ16 extra\n\n"), "Q16");
    // An empty word still counts as an answer, and the exchange replaces it with a substitute; no
    // value at all, as for the "?" reply below, locks it.
    EXPECT_EQ(MoveWord("=\n\n"), "");
    EXPECT_EQ(MoveWord("? no\n\n"), std::nullopt);
}

}  // namespace
