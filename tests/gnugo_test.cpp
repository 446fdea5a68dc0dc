// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The engine bridge against the real GNU Go.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <sstream>

#include "engine/engine_link.h"
#include "model/notation.h"
#include "model/sgf.h"
#include "tests/engine_test_util.h"
#include "tests/model_test_util.h"
#include "tests/plain_go_board.h"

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
        link->SetCommandObserver([this](const std::string& c) { sent.push_back(c); });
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
        EXPECT_EQ(e.Board().Size(), n);
        ASSERT_TRUE(e.WritePipeMessage("query_boardsize\n"));
        EXPECT_EQ(e.ReadPipeMessage(ReplyWait::kCommand), "= " + std::to_string(n) + "\n\n");
        e.OnTogglePlayMode();
        EXPECT_FALSE(e.EngineRunning());
        EXPECT_EQ(sent, (std::vector<std::string>{"boardsize " + std::to_string(n) + "\n",
                                                  "clear_board\n", "komi 7.5\n",
                                                  "query_boardsize\n", "quit\n"}));
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(GnuGoTest, PlaysAFewMoves) {
    StartGame(doc, 13);
    EngineLink& e = Open(GnuGo({"--level", "1"}));
    for (MovePoint p : {MovePoint{4, 4}, MovePoint{10, 10}, MovePoint{4, 10}}) {
        if (doc.Current().Shown().At(p) != kEmpty) continue;  // the engine took it
        e.Click(p);
        ASSERT_TRUE(e.AcceptsClicks());
    }
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_GE(doc.Record().size(), 4u);
    for (size_t i = 1; i < doc.Record().size(); i += 2) {
        EXPECT_TRUE(doc.IsOnBoard(doc.Record()[i]));
        EXPECT_EQ(doc.Current().Bottom().At(doc.Record()[i]), kWhite);
    }
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "genmove white\n"),
              static_cast<long>(doc.Record().size() / 2));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "undo\n"), 0);
}

// GNU Go's own picture of its board ("showboard"), rows from the top, as a plain Go board's.
PlainGoBoard::Picture ShowBoard(EngineLink& e, int n) {
    e.WritePipeMessage("showboard\n");
    const auto reply = e.ReadPipeMessage(ReplyWait::kCommand);
    PlainGoBoard::Picture rows(n, std::string(n, '?'));
    if (!reply) return rows;
    std::istringstream lines(*reply);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int number = 0;
        if (!(words >> number) || number < 1 || number > n) continue;
        std::string row;
        for (std::string w; row.size() < static_cast<size_t>(n) && words >> w;)
            row += w == "X" ? 'X' : w == "O" ? 'O' : '.';
        rows[n - number] = row;
    }
    return rows;
}

// Stones set up before the mode is switched on are told to the engine before it is asked.
TEST_F(GnuGoTest, SetUpStonesAreToldBeforeGenmove) {
    StartGame(doc, 9);
    PlayAll(doc, {{3, 3}, {7, 7}, {3, 7}, {7, 3}, {5, 5}});
    EngineLink& e = Open(GnuGo({"--level", "1"}));  // White to move: the engine moves at once
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(doc.MoveCount(), 6);
    EXPECT_EQ(doc.Current().Bottom().At(doc.Record()[5]), kWhite);
    const auto genmove = std::find(sent.begin(), sent.end(), "genmove white\n");
    ASSERT_NE(genmove, sent.end());
    ASSERT_GE(genmove - sent.begin(), 2);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2),
              (std::vector<std::string>{"boardsize 9\n", "clear_board\n"}));
    std::vector<std::string> told(sent.begin() + 2, genmove);
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told,
              (std::vector<std::string>{"komi 7.5\n", "play black C3\n", "play black C7\n",
                                        "play black E5\n", "play white G3\n", "play white G7\n"}));
    EXPECT_EQ(ShowBoard(e, 9), PlainGoBoard::Expected(doc, 9));
}

// A 9 x 9 game of 40 moves and more with two take-backs, a dud bomb and a pass: whenever the
// link holds the engine in step, GNU Go's own board is ours, every engine stone is White's, and
// the game ends with the engine in step.
TEST_F(GnuGoTest, GameWithTakeBacksADudBombAndAPass) {
    StartGame(doc, 9);
    EngineLink& e = Open(GnuGo({"--level", "1"}));
    std::vector<int> order(81);
    for (int i = 0; i < 81; ++i) order[i] = (i * 37) % 81;  // spread over the board
    int turn = 0, takeBacks = 0, duds = 0, passes = 0, inStepChecks = 0;
    while (doc.MoveCount() < 40 || !e.Board().InStepWith(doc, 9)) {
        ASSERT_LT(turn, 80) << "the game does not end in step";
        ASSERT_EQ(e.State(), LinkState::kReady);
        ASSERT_EQ(doc.SideToMove(), kBlack);
        ++turn;
        if (turn == 6 || turn == 12) {
            doc.StepBack();
            doc.StepBack();
            ++takeBacks;
        } else if (turn == 8) {
            e.DudBomb();
            ++duds;
        } else if (turn == 15) {
            e.Pass();
            ++passes;
        } else {
            std::optional<MovePoint> free;
            for (int i : order)
                if (!free && !doc.TestUserStone(1 + i % 9, 1 + i / 9))
                    free = MovePoint{1 + i % 9, 1 + i / 9};
            ASSERT_TRUE(free);
            e.Click(*free);
        }
        ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].second;
        if (e.Board().InStepWith(doc, 9)) {
            ++inStepChecks;
            ASSERT_EQ(ShowBoard(e, 9), PlainGoBoard::Expected(doc, 9)) << "turn " << turn;
        }
    }
    EXPECT_EQ(takeBacks, 2);
    EXPECT_EQ(duds, 1);
    EXPECT_EQ(passes, 1);
    EXPECT_GE(inStepChecks, 10);
    EXPECT_EQ(ShowBoard(e, 9), PlainGoBoard::Expected(doc, 9));
    // Each turn began with Black to move, so the engine's moves all fall on White's numbers.
    EXPECT_EQ(doc.MoveCount() % 2, 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "genmove black\n"), 0);
}

// A 19 x 19 handicap game with a small komi against GNU Go as White, and a game with the user
// as White: the engine moves first when the mode is switched on, gets the komi, plays only its
// own colour, and its own board is ours after every exchange.
TEST_F(GnuGoTest, HandicapAndTheUserAsWhiteStayInStep) {
    const struct {
        int handicap;
        const char* komi;
        int computer;
    } cases[] = {{4, "0.5", kWhite}, {0, "7.5", kBlack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handicap);
        StartGame(doc, 19);
        doc.SetKomi(*Komi::Parse(c.komi));
        doc.NewHandicapGame(c.handicap);
        sent.clear();
        link = std::make_unique<EngineLink>(doc, sink, GnuGo({"--level", "1"}));
        link->SetCommandObserver([this](const std::string& command) { sent.push_back(command); });
        link->SetComputerColour(c.computer);
        link->OnTogglePlayMode();  // the engine's colour is to move: it moves at once
        EngineLink& e = *link;
        ASSERT_EQ(doc.MoveCount(), c.handicap ? 2 * c.handicap : 1);
        ASSERT_TRUE(e.WritePipeMessage("get_komi\n"));
        const auto komi = e.ReadPipeMessage(ReplyWait::kCommand);
        ASSERT_TRUE(komi);
        EXPECT_EQ(MoveWord(*komi), c.komi);
        for (int turn = 0; turn < 12; ++turn) {
            ASSERT_EQ(e.State(), LinkState::kReady);
            ASSERT_NE(doc.SideToMove(), c.computer);
            std::optional<MovePoint> free;
            for (int i = turn * 53; !free; i = (i + 41) % 361)
                if (!doc.TestUserStone(1 + i % 19, 1 + i / 19))
                    free = MovePoint{1 + i % 19, 1 + i / 19};
            e.Click(*free);
            ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].second;
            ASSERT_TRUE(e.Board().InStepWith(doc, 19)) << "turn " << turn;
            ASSERT_EQ(ShowBoard(e, 19), PlainGoBoard::Expected(doc, 19)) << "turn " << turn;
        }
        const std::string own = c.computer == kWhite ? "genmove white\n" : "genmove black\n";
        const std::string other = c.computer == kWhite ? "genmove black\n" : "genmove white\n";
        EXPECT_EQ(std::count(sent.begin(), sent.end(), own), 13);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), other), 0);
        e.OnTogglePlayMode();
    }
}

// A hint from GNU Go between humans: a point our rules permit for the side to move, from its
// candidates, with nothing played or recorded; the engine stays for the next hint.
TEST_F(GnuGoTest, HintBetweenHumans) {
    StartGame(doc, 9);
    PlayAll(doc, {{5, 5}, {3, 3}, {0, 0}, {7, 7}});  // White's flower stone at G3
    link = std::make_unique<EngineLink>(doc, sink, GnuGo({"--level", "1"}));
    link->SetCommandObserver([this](const std::string& command) { sent.push_back(command); });
    for (int turn = 0; turn < 2; ++turn) {
        link->Hint();
        ASSERT_EQ(link->State(), LinkState::kHumanHuman);
        const auto hint = link->CurrentHint();
        ASSERT_TRUE(hint && hint->point);
        EXPECT_FALSE(doc.TestUserStone(hint->point->col, hint->point->row));
        EXPECT_EQ(doc.MoveCount(), 4 + turn);
        doc.PlayMove(hint->point->col, hint->point->row);
        EXPECT_FALSE(link->CurrentHint());
    }
    EXPECT_TRUE(link->EngineRunning());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "list_commands\n"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "top_moves_black\n"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "top_moves_white\n"), 1);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::string& c) { return c.rfind("genmove", 0) == 0; }),
              0);
    EXPECT_TRUE(sink.messages.empty());
}

// GNU Go reads our SGF export, passes and dud bombs included, to the stones on our board: a
// flower stone as the colour its node is written with.
TEST(GnuGoSgf, ReadsOurExportToTheSameStones) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int n : {9, 13, 19}) {
        SCOPED_TRACE(n);
        CTessikDoc doc;
        StartGame(doc, n);
        PlayAll(doc, {{1, 2},
                      {1, 1},
                      {2, 1},
                      {5, 5},
                      {0, 0},
                      {7, 7},
                      {-1, -1},
                      {3, 5},
                      {5, 3},
                      {0, 0},
                      {8, 2},
                      {-1, -1},
                      {-1, -1},
                      {n, n}});
        ASSERT_EQ(doc.Current().Bottom().At(1, 1), kEmpty);  // captured on both sides
        const QString in = dir.filePath(QString("ours%1.sgf").arg(n));
        const QString out = dir.filePath(QString("gnugo%1.sgf").arg(n));
        ASSERT_TRUE(ExportSgfFile(doc, in.toStdString()).ok);

        QProcess gnugo;
        gnugo.start(QString::fromStdString(GnuGo().program),
                    {"--infile", in, "--printsgf", out, "--quiet"});
        ASSERT_TRUE(gnugo.waitForFinished(60000));
        ASSERT_EQ(gnugo.exitCode(), 0) << gnugo.readAllStandardError().toStdString();
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string printed = file.readAll().toStdString();
        EXPECT_NE(printed.find("SZ[" + std::to_string(n) + "]"), std::string::npos) << printed;

        // GNU Go writes the position as setup stones; what it read is what it prints.
        std::map<std::pair<int, int>, int> theirs;
        for (const auto& [property, colour] : {std::pair{"AB", kBlack}, {"AW", kWhite}}) {
            size_t at = printed.find(property);
            if (at == std::string::npos) continue;
            at += 2;
            while (at < printed.size() && printed[at] == '[') {
                theirs[{printed[at + 1] - 96, printed[at + 2] - 96}] = colour;
                at = printed.find_first_not_of("\r\n ", at + 4);
            }
        }
        std::map<std::pair<int, int>, int> ours;
        for (int c = 1; c <= n; ++c) {
            for (int r = 1; r <= n; ++r) {
                int stone = doc.Current().Bottom().At(c, r);
                if (stone == kEmpty) continue;
                if (stone == kFlower) {  // written with the letter of its entry's number
                    for (size_t k = 0; k < doc.Record().size(); ++k)
                        if (doc.Record()[k] == MovePoint{c, r}) stone = k % 2 ? kWhite : kBlack;
                }
                ours[{c, r}] = stone;
            }
        }
        EXPECT_EQ(ours.size(), 8u);
        EXPECT_EQ(theirs, ours) << printed;
    }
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

namespace {

// One GTP exchange with a process: the reply's text after "= ", or nothing on failure.
std::optional<std::string> Ask(QProcess& engine, const std::string& command) {
    engine.write((command + "\n").c_str());
    std::string reply;
    while (reply.find("\n\n") == std::string::npos) {
        if (!engine.waitForReadyRead(60000)) return std::nullopt;
        reply += engine.readAll().toStdString();
    }
    if (reply.rfind("= ", 0) != 0) return std::nullopt;
    reply = reply.substr(2, reply.find("\n\n") - 2);
    return reply;
}

// A result as a signed margin for Black: "B+3.5" 3.5, "W+12.0" -12, "0" 0.
double Margin(const std::string& result) {
    if (result == "0") return 0;
    const double m = std::stod(result.substr(2));
    return result[0] == 'B' ? m : -m;
}

// Our count of finished games without flowers, with the dead stones GNU Go lists, is GNU Go's
// own score under Chinese rules with the same komi.
TEST(GnuGoCount, FinishedGamesCountAsGnuGoScoresThem) {
    const QDir games(QString(WEYRA_SOURCE_DIR) + "/tests/gnugo_games");
    const QStringList files = games.entryList({"*.sgf"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 20);
    const EngineCommand gnugo = GnuGo();
    QProcess engine;
    QStringList arguments{"--mode", "gtp", "--chinese-rules", "--quiet"};
    engine.start(QString::fromStdString(gnugo.program), arguments);
    ASSERT_TRUE(engine.waitForStarted());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QFile in(games.filePath(file));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const std::string text = in.readAll().toStdString();
        const size_t km = text.find("KM[");
        ASSERT_NE(km, std::string::npos);
        const std::optional<Komi> komi =
            Komi::Parse(text.substr(km + 3, text.find(']', km) - km - 3));
        ASSERT_TRUE(komi);

        ASSERT_TRUE(Ask(engine, "loadsgf " + games.filePath(file).toStdString()));
        const std::optional<std::string> dead = Ask(engine, "final_status_list dead");
        const std::optional<std::string> score = Ask(engine, "final_score");
        ASSERT_TRUE(dead && score);

        const SgfParse game = ParseSgf(text, 9);
        ASSERT_TRUE(game.ok());
        CTessikDoc doc;
        doc.SelectBoardSize(game.boardSize);
        AppendSgfEntries(doc, game);
        doc.GoToEnd();
        CellSet marks;
        std::istringstream vertices(*dead);
        for (std::string v; vertices >> v;) {
            const std::optional<MovePoint> p = ParseGtpVertex(v, game.boardSize);
            ASSERT_TRUE(p) << v;
            if (!marks.Has(Layer::Index(p->col, p->row)))
                ToggleDead(marks, doc.Current().Holo(), game.boardSize, *p);
        }
        const AreaCount count = CountArea(doc.Current().Holo(), game.boardSize, marks);
        EXPECT_EQ(Margin(komi->Result(count.black - count.white)), Margin(*score))
            << "ours " << komi->Result(count.black - count.white) << ", GNU Go's " << *score;
    }
    engine.write("quit\n");
    engine.waitForFinished();
}

}  // namespace
