// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "tools/convert.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "model/record_file.h"
#include "model/sgf.h"
#include "tests/file_test_util.h"
#include "tests/model_test_util.h"
#include "tools/script_runner.h"

namespace {

TEST(Convert, RecordToSgfAndBack) {
    TempDir dir;
    const std::vector<MovePoint> record{{4, 4}, {15, 15}, {7, 7}, {15, 14}, {13, 13}};
    WriteBytes(dir.Path("game.wyr"), RecordWithoutSize(record));
    std::ostringstream err;
    ASSERT_EQ(RunConvert({dir.Path("game.wyr"), dir.Path("game.sgf"), "--size", "13"}, err), 0)
        << err.str();
    EXPECT_EQ(ReadBytes(dir.Path("game.sgf")), SgfText(record, 13));
    ASSERT_EQ(RunConvert({"--size", "13", dir.Path("game.sgf"), dir.Path("BACK.WYR")}, err), 0)
        << err.str();
    EXPECT_EQ(ReadBytes(dir.Path("BACK.WYR")), EncodeRecord(record, 13));

    // Without --size a record that does not name its board goes on the smallest board it fits;
    // with --size such a record that fits the board selected stays on it.
    ASSERT_EQ(RunConvert({dir.Path("game.wyr"), dir.Path("g.sgf")}, err), 0);
    EXPECT_EQ(ReadBytes(dir.Path("g.sgf")), SgfText(record, 13));
    ASSERT_EQ(RunConvert({dir.Path("game.wyr"), dir.Path("g19.sgf"), "--size", "19"}, err), 0);
    EXPECT_EQ(ReadBytes(dir.Path("g19.sgf")), SgfText(record, 19));
    WriteBytes(dir.Path("small.wyr"), RecordWithoutSize({{9, 9}, {11, 11}, {1, 1}}));
    ASSERT_EQ(RunConvert({dir.Path("small.wyr"), dir.Path("small.sgf"), "--size", "9"}, err), 0);
    EXPECT_EQ(ReadBytes(dir.Path("small.sgf")), SgfText({{9, 9}, {11, 11}, {1, 1}}, 9));
    // An SGF file goes on its SZ, or 19 x 19 without one, whatever --size says.
    ASSERT_EQ(RunConvert({dir.Path("g.sgf"), dir.Path("g.wyr"), "--size", "9"}, err), 0);
    EXPECT_EQ(DecodeRecord(ReadBytes(dir.Path("g.wyr"))), (DecodedRecord{record, 13}));
    WriteBytes(dir.Path("pass.sgf"), "(;B[];W[dd])");
    ASSERT_EQ(RunConvert({dir.Path("pass.sgf"), dir.Path("pass.wyr"), "--size", "9"}, err), 0);
    EXPECT_EQ(DecodeRecord(ReadBytes(dir.Path("pass.wyr"))),
              (DecodedRecord{{{21, 20}, {4, 4}}, 19}));
    EXPECT_EQ(err.str(), "");
}

// A 13 x 13 game played in the corner fits 9 x 9 too; the record keeps its board, so the way
// there and back through a record file gives SZ[13] again, with --size or without.
TEST(Convert, RecordKeepsItsBoard) {
    TempDir dir;
    const std::vector<MovePoint> corner{{3, 3}, {7, 7}, {11, 10}, {9, 9}};
    WriteBytes(dir.Path("in.sgf"), SgfText(corner, 13));
    std::ostringstream err;
    ASSERT_EQ(RunConvert({dir.Path("in.sgf"), dir.Path("game.wyr")}, err), 0) << err.str();
    EXPECT_EQ(ReadBytes(dir.Path("game.wyr")), EncodeRecord(corner, 13));
    for (const char* size : {"9", "13", "19"}) {
        ASSERT_EQ(RunConvert({dir.Path("game.wyr"), dir.Path("out.sgf"), "--size", size}, err), 0);
        EXPECT_EQ(ReadBytes(dir.Path("out.sgf")), SgfText(corner, 13)) << size;
    }
    ASSERT_EQ(RunConvert({dir.Path("game.wyr"), dir.Path("out.sgf")}, err), 0);
    EXPECT_EQ(ReadBytes(dir.Path("out.sgf")), SgfText(corner, 13));

    // A record that does not fit the board it names is refused.
    WriteBytes(dir.Path("wrong.wyr"), EncodeRecord({{12, 12}}, 9));
    EXPECT_EQ(RunConvert({dir.Path("wrong.wyr"), dir.Path("wrong.sgf")}, err), 1);
    EXPECT_EQ(err.str(), "非预期的文件格式。\n");
}

// The script prints an import's information as a message line, and a refusal as an error line.
TEST(ScriptFiles, MessageAndErrorLines) {
    TempDir dir;
    WriteBytes(dir.Path("two games.sgf"), "(;SZ[13];B[aa])\n(;SZ[13];B[bb])\n");
    WriteBytes(dir.Path("seven.sgf"), "(;SZ[7];B[aa])");
    WriteBytes(dir.Path("nowhere.wyr"), EncodeRecord({{4, 4}, {0, 5}}, 9));
    std::ostringstream out;
    ScriptRunner runner(out);
    runner.RunLine("click 5 5");
    runner.RunLine("import " + dir.Path("two games.sgf"));
    runner.RunLine("open " + dir.Path("nowhere.wyr"));
    runner.RunLine("import " + dir.Path("seven.sgf"));
    EXPECT_EQ(out.str(), "message SGF文件 " + dir.Path("two games.sgf") +
                             " 含有 2 局棋，只导入了第一局。\n"
                             "error 非预期的文件格式。\n"
                             "error SGF文件 " +
                             dir.Path("seven.sgf") +
                             " 的棋盘大小“7”不受支持：只能导入19路、13路和9路的棋谱。\n");
    EXPECT_EQ(runner.Document().BoardSize(), 13);
}

TEST(Convert, RefusalsAndUsage) {
    TempDir dir;
    WriteBytes(dir.Path("bad.wyr"), "\x01");
    WriteBytes(dir.Path("bad.sgf"), "(;B[ZZ])");
    // Status 1 is a conversion that failed, 2 a wrong command line. An empty err accepts any
    // message, as long as there is one.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{dir.Path("bad.wyr"), dir.Path("out.sgf")}, 1, "非预期的文件格式。\n"},
        {{dir.Path("bad.sgf"), dir.Path("out.wyr")},
         1,
         "SGF文件 " + dir.Path("bad.sgf") + " 第 1 手的落子位置“ZZ”无法识别。\n"},
        {{dir.Path("none.wyr"), dir.Path("out.sgf")},
         1,
         "没有找到 " + dir.Path("none.wyr") + "。\n"},
        {{dir.Path("bad.sgf"), dir.Path("gone/out.wyr")}, 1, ""},
        {{dir.Path("bad.wyr"), dir.Path("out.wyr")}, 2, ""},
        {{dir.Path("bad.wyr"), dir.Path("out.txt")}, 2, ""},
        {{dir.Path("bad.wyr")}, 2, ""},
        {{dir.Path("bad.wyr"), dir.Path("out.sgf"), "--size", "15"}, 2, ""},
        {{dir.Path("bad.wyr"), dir.Path("out.sgf"), "--size"}, 2, ""},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(RunConvert(c.args, err), c.status) << c.args[0];
        EXPECT_FALSE(err.str().empty());
        if (!c.err.empty()) {
            EXPECT_EQ(err.str(), c.err);
        }
    }
    // Only the two inputs remain: a refused conversion must not leave an output file behind.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"bad.sgf", "bad.wyr"}));
}

}  // namespace
