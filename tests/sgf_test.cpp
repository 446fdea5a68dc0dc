#include "model/sgf.h"

#include <gtest/gtest.h>

#include <random>

#include "model/record_file.h"
#include "tests/file_test_util.h"
#include "tests/model_test_util.h"

namespace {

using Moves = std::vector<MovePoint>;
using Error = SgfParse::Error;

const char kHeader9[] = "(;C[9*9 Sarket three color Go/Sarketon/Weyra]SZ[9]\r\n";
const char kHeader19[] = "(;C[19*19 Sarket three color Go/Sarketon/Weyra]SZ[19]\r\n";

TEST(SgfExport, BytesOfKnownRecords) {
    EXPECT_EQ(SgfText({}, 9), std::string(kHeader9) + ")");
    EXPECT_EQ(SgfText({}, 13), "(;C[13*13 Sarket three color Go/Sarketon/Weyra]SZ[13]\r\n)");
    EXPECT_EQ(SgfText({{4, 4}, {16, 16}, {21, 20}}, 19),
              std::string(kHeader19) + ";B[dd];W[pp];B[ut])");
    EXPECT_EQ(SgfText({{15, 15}, {15, 14}, {1, 1}, {13, 13}}, 13),
              "(;C[13*13 Sarket three color Go/Sarketon/Weyra]SZ[13]\r\n;B[oo];W[on];B[aa];W[mm])");
    const Moves ten(10, MovePoint{1, 2});
    EXPECT_EQ(SgfText(ten, 9).substr(sizeof kHeader9 - 1),
              ";B[ab];W[ab];B[ab];W[ab];B[ab];W[ab];B[ab];W[ab];B[ab];W[ab]\r\n)");
}

TEST(SgfExport, LineBreaksAfterTenthNodesAndColoursByNumber) {
    CTessikDoc doc;
    StartGame(doc, 19);
    Moves moves;
    for (int k = 1; k <= 25; ++k)
        moves.push_back(k == 5 ? MovePoint{0, 0} : MovePoint{k % 19 + 1, k / 19 + 1});
    PlayAll(doc, moves);
    const std::string text = SgfText(doc.m_moveList, 19);
    const std::string body = text.substr(sizeof kHeader19 - 1);
    EXPECT_EQ(body.size(), 25 * 6 + 2 * 2 + 1);
    EXPECT_EQ(body.substr(60, 2), "\r\n");
    EXPECT_EQ(body.substr(122, 2), "\r\n");
    EXPECT_EQ(body.find("\r\n", 124), std::string::npos);
    EXPECT_EQ(body.substr(24, 6), ";B[uu]");  // the dud bomb, entry 5
    EXPECT_EQ(body.substr(30, 3), ";W[");     // its flower stone still goes by number
    EXPECT_EQ(body.substr(36, 3), ";B[");
    EXPECT_EQ(body.back(), ')');
}

// The program's own exports read back to the entries they came from, on every size.
TEST(SgfImport, OwnExportsReadBackExactly) {
    std::mt19937 rng(7);
    for (int n : {9, 13, 19}) {
        for (int len : {0, 1, 9, 10, 11, 333}) {
            Moves record;
            for (int k = 0; k < len; ++k) {
                const int kind = static_cast<int>(rng() % 6);
                record.push_back(kind == 0   ? MovePoint{n + 2, n + 2}
                                 : kind == 1 ? MovePoint{n + 2, n + 1}
                                             : MovePoint{static_cast<int>(rng() % n) + 1,
                                                         static_cast<int>(rng() % n) + 1});
            }
            const SgfParse p = ParseSgf(SgfText(record, n), n);
            ASSERT_TRUE(p.ok()) << n << " " << len;
            EXPECT_EQ(p.moves, record) << n << " " << len;
        }
    }
}

TEST(SgfImport, MainLineMovesOfFilesFromOtherPrograms) {
    const MovePoint pass9{11, 10};
    const struct {
        const char* what;
        std::string text;
        int size;
        Moves moves;
    } cases[] = {
        {"comment with ';' and '['", "(;GM[1]C[a;b[cd];B[pd];W[dp])", 19, {{16, 4}, {4, 16}}},
        {"escaped ']' in a comment", "(;C[see \\] here ;W[aa]B[dd])", 19, {{4, 4}}},
        {"escaped '\\' before the end", "(;C[back\\\\]B[dd])", 19, {{4, 4}}},
        {"variations",
         "(;B[aa](;W[bb];B[cc](;W[dd])(;W[ee]))(;W[ff];B[gg]))",
         19,
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"setup and markup",
         "(;AB[aa][bb]AW[cc]AE[dd]PL[W];B[ee]LB[ff:x]TR[gg];W[hh]MN[3])",
         19,
         {{5, 5}, {8, 8}}},
        {"passes as B[] and tt", "(;B[];W[tt];B[ab];W[])", 9, {pass9, pass9, {1, 2}, pass9}},
        {"pass on 19", "(;B[tt];W[])", 19, {{21, 20}, {21, 20}}},
        {"LF lines", "(;FF[4]SZ[19]\n;B[pd]\n;W[dp]\n)\n", 19, {{16, 4}, {4, 16}}},
        {"CR LF lines", "(;FF[4]SZ[19]\r\n;B[pd]\r\n;W[dp]\r\n)\r\n", 19, {{16, 4}, {4, 16}}},
        {"blanks between values", "(;AB [aa]\n [bb] ; B [cc] )", 19, {{3, 3}}},
        {"colour letters ignored", "(;W[dd];W[ee])", 9, {{4, 4}, {5, 5}}},
        {"SZ ignored", "(;SZ[19];B[ss];W[ut])", 9, {{19, 19}, {21, 20}}},
        {"text before the game",
         "From: a friend\r\nSubject: (see below)\r\n\r\n(;B[aa])",
         9,
         {{1, 1}}},
        {"only the first game", "(;B[aa])(;B[bb])", 9, {{1, 1}}},
        {"old mixed-case names", "(;Black[cc];White[dd])", 9, {{3, 3}, {4, 4}}},
        {"UTF-8 comment", "(;C[黑棋没有眼]B[dd])", 19, {{4, 4}}},
    };
    for (const auto& c : cases) {
        const SgfParse p = ParseSgf(c.text, c.size);
        EXPECT_TRUE(p.ok()) << c.what << ": " << SgfErrorText(p, "f.sgf");
        EXPECT_EQ(p.moves, c.moves) << c.what;
    }
}

TEST(SgfImport, LongAndDeepFiles) {
    // 2,000 moves with a comment on every node: far beyond a 2,000-byte buffer.
    std::string text = "(;GM[1]FF[4]SZ[19]";
    Moves expected;
    for (int k = 0; k < 2000; ++k) {
        const MovePoint p{k % 19 + 1, (k / 19) % 19 + 1};
        expected.push_back(p);
        text += std::string("\n;") + (k % 2 ? "W[" : "B[") + static_cast<char>(96 + p.col) +
                static_cast<char>(96 + p.row) + "]C[move " + std::to_string(k + 1) + "; fine]";
    }
    text += ")";
    SgfParse p = ParseSgf(text, 19);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.moves, expected);

    // A main line written as 100,000 nested variations, which a recursive reader would not survive.
    const int depth = 100000;
    text = "(;FF[4]";
    for (int k = 0; k < depth; ++k) text += "(;B[aa]";
    text += std::string(depth + 1, ')');
    p = ParseSgf(text, 9);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.moves.size(), static_cast<size_t>(depth));
}

// Comments written in East Asian encodings hold characters whose second byte is ']' or '\'.
// Read byte by byte they would end the comment early and turn its text into moves.
TEST(SgfImport, DoubleByteCharactersInValues) {
    const std::string gbkMei = "\x9b\x5d";                                 // 沒 in GBK
    const std::string big5Ye = "\xa4\x5d";                                 // 也 in Big5
    const std::string sjisHyo = "\x95\x5c";                                // 表 in Shift_JIS
    const std::string eucKrHeuk = "\xc8\xe6";                              // 흑 in EUC-KR
    const std::string gbkText = "\xba\xda" + gbkMei + "\xd3\xd0\xd1\xdb";  // 黑沒有眼 in GBK
    const auto game = [](const std::string& root, const std::string& comment) {
        return "(;" + root + "C[" + comment + ";B[aa]\n;B[dd]C[" + comment + "];W[pp])";
    };
    const struct {
        const char* what;
        std::string text;
        SgfCharset charset;
    } cases[] = {
        {"GBK named GB2312", game("CA[gb2312]", gbkText), SgfCharset::kGb18030},
        {"GBK named after other text", game("GN[" + gbkMei + "]CA[GBK]", gbkMei),
         SgfCharset::kGb18030},
        {"GBK without CA", game("", gbkText), SgfCharset::kGb18030},
        {"Big5", game("CA[Big5]", big5Ye), SgfCharset::kBig5},
        {"Shift_JIS", game("CA[Shift_JIS]", sjisHyo), SgfCharset::kShiftJis},
        {"Shift_JIS without CA", game("", sjisHyo), SgfCharset::kGb18030},
        {"EUC-KR", game("CA[EUC-KR]", eucKrHeuk), SgfCharset::kEucKr},
        {"UTF-8 named", game("CA[UTF-8]", "黑棋"), SgfCharset::kBytes},
    };
    for (const auto& c : cases) {
        const SgfParse p = ParseSgf(c.text, 19);
        EXPECT_TRUE(p.ok()) << c.what << ": " << SgfErrorText(p, "f.sgf");
        EXPECT_EQ(p.moves, (Moves{{4, 4}, {16, 16}})) << c.what;
        EXPECT_EQ(p.charset, c.charset) << c.what;
    }
    // Read as bytes, the Shift_JIS comment's '\' escapes the next byte and the file falls apart.
    EXPECT_NE(ParseSgfAs(game("", sjisHyo), 19, SgfCharset::kBytes).moves,
              (Moves{{4, 4}, {16, 16}}));
}

TEST(SgfImport, CharsetNamesAndValidity) {
    EXPECT_EQ(CharsetFromName("GB2312"), SgfCharset::kGb18030);
    EXPECT_EQ(CharsetFromName("gb18030"), SgfCharset::kGb18030);
    EXPECT_EQ(CharsetFromName("BIG-5"), SgfCharset::kBig5);
    EXPECT_EQ(CharsetFromName("shift-jis"), SgfCharset::kShiftJis);
    EXPECT_EQ(CharsetFromName("EUC_KR"), SgfCharset::kEucKr);
    EXPECT_EQ(CharsetFromName("ISO-8859-1"), SgfCharset::kBytes);
    EXPECT_EQ(CharsetFromName("utf8"), SgfCharset::kBytes);
    EXPECT_EQ(CharsetFromName("ISO-8859"), std::nullopt);
    EXPECT_EQ(CharsetFromName("klingon"), std::nullopt);
    EXPECT_EQ(CharsetFromName(""), std::nullopt);

    EXPECT_TRUE(IsValidIn(SgfCharset::kGb18030, "\x9b\x5d\x81\x30\x81\x30"));
    EXPECT_FALSE(IsValidIn(SgfCharset::kGb18030, "\x9b"));
    EXPECT_FALSE(IsValidIn(SgfCharset::kGb18030, "\x80"));
    EXPECT_FALSE(IsValidIn(SgfCharset::kBig5, "\xa4\x80"));
    EXPECT_TRUE(IsValidIn(SgfCharset::kShiftJis, "\xb1\x95\x5c"));  // katakana, then 表
    EXPECT_FALSE(IsValidIn(SgfCharset::kShiftJis, "\xfd"));
    EXPECT_FALSE(IsValidIn(SgfCharset::kEucKr, "\xc8\x5d"));
}

TEST(SgfImport, RefusedFiles) {
    const struct {
        std::string text;
        Error error;
    } cases[] = {
        {"(;B[DD])", Error::kBadMove},
        {"(;B[dd];W[vv])", Error::kBadMove},
        {"(;B[d])", Error::kBadMove},
        {"(;B[ddd])", Error::kBadMove},
        {"(;B[ d])", Error::kBadMove},
        {"(;B[d\xe9\xe9])", Error::kBadMove},
        {"", Error::kNotSgf},
        {"hello, world", Error::kNotSgf},
        {"()", Error::kNotSgf},
        {std::string("\x03\x00\x04\x00\x00\x00", 6), Error::kNotSgf},
        {"(;B[dd]", Error::kIncomplete},
        {"(;C[never closed)", Error::kIncomplete},
        {"(;B[dd];W", Error::kIncomplete},
        {"(;B[dd]x)", Error::kDamaged},
        {"(;B[dd][ee])", Error::kDamaged},
        {"(;B[dd]C)", Error::kDamaged},
        {"(;B[dd]())", Error::kDamaged},
        {"(;B[dd]);", Error::kNone},  // what follows the game does not matter
    };
    for (const auto& c : cases) EXPECT_EQ(ParseSgf(c.text, 19).error, c.error) << c.text;

    const SgfParse bad = ParseSgf("(;B[dd];W[DD])", 19);
    EXPECT_EQ(bad.moveNumber, 2);
    EXPECT_TRUE(bad.moves.empty());
    EXPECT_EQ(SgfErrorText(bad, "a.sgf"), "SGF文件 a.sgf 第 2 手的落子位置“DD”无法识别。");
    EXPECT_EQ(SgfErrorText(ParseSgf("(;B[dd]1)", 19), "a.sgf"),
              "SGF文件 a.sgf 已损坏：第 8 字节不符合SGF格式。");
    EXPECT_EQ(SgfErrorText(ParseSgf("(;B[dd]", 19), "a.sgf"),
              "SGF文件 a.sgf 不完整，棋谱没有结束。");
    EXPECT_EQ(SgfErrorText(ParseSgf("x", 19), "a.sgf"), "a.sgf 不是SGF棋谱文件。");
    EXPECT_EQ(SgfErrorText(ParseSgf("(;W[" + std::string(40, '\x01') + "])", 19), "a.sgf"),
              "SGF文件 a.sgf 第 1 手的落子位置“????????????????…”无法识别。");
}

TEST(SgfImport, FileAppendsToRecordOrChangesNothing) {
    TempDir dir;
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{5, 5}, {4, 4}, {3, 3}});
    doc.StepBack();
    doc.SetModifiedFlag(false);

    const std::string good = dir.Path("good.sgf");
    WriteBytes(good, "(;SZ[9];B[pd];W[dp];B[])");
    ASSERT_TRUE(ImportSgfFile(doc, good).ok);
    EXPECT_EQ(doc.m_moveList, (Moves{{5, 5}, {4, 4}, {3, 3}, {16, 4}, {4, 16}, {11, 10}}));
    EXPECT_EQ(doc.m_nMoveCount, 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_holoBoard.At(3, 3), kEmpty);

    doc.SetModifiedFlag(false);
    const Moves before = doc.m_moveList;
    const std::string bad = dir.Path("bad.sgf");
    WriteBytes(bad, "(;B[aa];W[bb];B[cc];W[ZZ])");
    FileResult r = ImportSgfFile(doc, bad);
    EXPECT_EQ(r.message, "SGF文件 " + bad + " 第 4 手的落子位置“ZZ”无法识别。");
    r = ImportSgfFile(doc, dir.Path("missing.sgf"));
    EXPECT_EQ(r.message, "没有找到 " + dir.Path("missing.sgf") + "。");
    EXPECT_EQ(doc.m_moveList, before);
    EXPECT_FALSE(doc.IsModified());

    // A game tree without moves appends nothing but still counts as a change.
    WriteBytes(good, "(;GM[1]C[nothing yet])");
    ASSERT_TRUE(ImportSgfFile(doc, good).ok);
    EXPECT_EQ(doc.m_moveList, before);
    EXPECT_TRUE(doc.IsModified());
}

TEST(SgfExport, FileOfTheSelectedSizeLeavesTheDocumentAlone) {
    TempDir dir;
    CTessikDoc doc;
    StartGame(doc, 13);
    PlayAll(doc, {{0, 0}, {7, 7}, {-1, -1}});
    doc.StepBack();
    const std::string path = dir.Path("out.sgf");
    WriteBytes(path, "an older, much longer file that must not leave a tail behind");
    ASSERT_TRUE(ExportSgfFile(doc, path).ok);
    EXPECT_EQ(ReadBytes(path),
              "(;C[13*13 Sarket three color Go/Sarketon/Weyra]SZ[13]\r\n;B[oo];W[gg];B[on])");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Title(), "Weyra");
    EXPECT_EQ(doc.PathName(), "");
    EXPECT_EQ(doc.m_nMoveCount, 2);

    CTessikDoc back;
    StartGame(back, 13);
    ASSERT_TRUE(ImportSgfFile(back, path).ok);
    EXPECT_EQ(back.m_moveList, (Moves{{15, 15}, {7, 7}, {15, 14}}));
}

// Damaged copies of real files: every outcome is a whole parse or a refusal, never a crash or
// a point outside the layers.
TEST(SgfImport, RandomDamageIsReadOrRefused) {
    const std::string seeds[] = {
        "(;FF[4]CA[GBK]SZ[19]C[\x9b\x5d;B[aa\\]]AB[aa][bb];B[pd](;W[dp];B[])(;W[tt]))",
        "(;CA[Shift_JIS]C[\x95\x5c];B[dd];W[ee]C[\xb1]\n;B[ff])",
        SgfText({{4, 4}, {21, 20}, {21, 21}, {1, 1}}, 19),
    };
    const char alphabet[] = "()[];\\BWCAtu \n\x9b\x5d\x95\xa4\xff";
    std::mt19937 rng(11);
    for (int i = 0; i < 30000; ++i) {
        std::string text = seeds[rng() % 3];
        for (int k = static_cast<int>(rng() % 4); k >= 0; --k) {
            const size_t at = rng() % (text.size() + 1);
            const char c = alphabet[rng() % (sizeof alphabet - 1)];
            switch (rng() % 3) {
                case 0:
                    text.insert(at, 1, c);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                default:
                    if (at < text.size()) text[at] = c;
                    break;
            }
        }
        const SgfParse p = ParseSgf(text, 19);
        if (!p.ok()) {
            EXPECT_TRUE(p.moves.empty());
            EXPECT_FALSE(SgfErrorText(p, "f").empty());
        }
        for (const MovePoint& m : p.moves) {
            EXPECT_TRUE(m.col >= 1 && m.col <= 21 && m.row >= 1 && m.row <= 21) << text;
        }
    }
}

}  // namespace
