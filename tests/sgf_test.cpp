// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/sgf.h"

#include <gtest/gtest.h>

#include <random>

#include "model/record_file.h"
#include "tests/file_test_util.h"
#include "tests/model_test_util.h"

namespace {

using Moves = std::vector<MovePoint>;
using Error = SgfParse::Error;

// These are arrays and not pointers, so sizeof minus one is the length of the text without its
// terminating NUL. The tests below use that length to cut the header off an export.
const char kHeader9[] = "(;C[9*9 Sarket three color Go/Sarketon/Weyra]SZ[9]\r\n";
const char kHeader19[] = "(;C[19*19 Sarket three color Go/Sarketon/Weyra]SZ[19]\r\n";

TEST(SgfExport, BytesOfKnownRecords) {
    EXPECT_EQ(SgfText({}, 9), std::string(kHeader9) + ")");
    EXPECT_EQ(SgfText({}, 13), "(;C[13*13 Sarket three color Go/Sarketon/Weyra]SZ[13]\r\n)");
    // The special points move with the size: the pass is (21,20) here, (15,14) on 13 and (11,10)
    // on 9. A pass and a dud bomb both become an empty move, and DU[] is what tells them apart.
    EXPECT_EQ(SgfText({{4, 4}, {16, 16}, {21, 20}}, 19),
              std::string(kHeader19) + ";B[dd];W[pp];B[])");
    EXPECT_EQ(SgfText({{15, 15}, {15, 14}, {1, 1}, {13, 13}}, 13),
              "(;C[13*13 Sarket three color Go/Sarketon/Weyra]SZ[13]\r\n;B[]DU[];W[];B[aa];W[mm])");
    EXPECT_EQ(SgfText({{11, 10}, {11, 11}, {9, 9}}, 9),
              std::string(kHeader9) + ";B[];W[]DU[];B[ii])");
    // The break follows the tenth node even when no eleventh comes, so the closing parenthesis
    // stands on a line of its own. Repeating one point is fine because the writer does not check
    // moves against a board.
    const Moves ten(10, MovePoint{1, 2});
    EXPECT_EQ(SgfText(ten, 9).substr(sizeof kHeader9 - 1),
              ";B[ab];W[ab];B[ab];W[ab];B[ab];W[ab];B[ab];W[ab];B[ab];W[ab]\r\n)");
}

TEST(SgfExport, LineBreaksAfterTenthNodesAndColoursByNumber) {
    CTessikDoc doc;
    StartGame(doc, 19);
    Moves moves;
    // Entry 5 is given as {0, 0}, which PlayAll turns into a dud bomb. The other 24 points are all
    // different, running along row 1 and, from k = 19 on, row 2.
    for (int k = 1; k <= 25; ++k)
        moves.push_back(k == 5 ? MovePoint{0, 0} : MovePoint{k % 19 + 1, k / 19 + 1});
    PlayAll(doc, moves);
    const std::string text = SgfText(doc.Record(), 19);
    const std::string body = text.substr(sizeof kHeader19 - 1);
    // 24 ordinary nodes of 6 bytes, the 8 bytes of ";B[]DU[]", two line breaks of 2 bytes and the
    // closing parenthesis make 157.
    EXPECT_EQ(body.size(), 24 * 6 + 8 + 2 * 2 + 1);
    // The first ten nodes take 9 * 6 + 8 = 62 bytes. The next ten start after the break at 64 and
    // end at 124, and the last five are too few for a third break.
    EXPECT_EQ(body.substr(62, 2), "\r\n");
    EXPECT_EQ(body.substr(124, 2), "\r\n");
    EXPECT_EQ(body.find("\r\n", 126), std::string::npos);
    EXPECT_EQ(body.substr(24, 8), ";B[]DU[]");  // the dud bomb, entry 5
    EXPECT_EQ(body.substr(32, 3), ";W[");       // its flower stone still goes by number
    EXPECT_EQ(body.substr(38, 3), ";B[");
    EXPECT_EQ(body.back(), ')');
}

// The program's own exports read back to the entries they came from, on every size.
TEST(SgfImport, OwnExportsReadBackExactly) {
    std::mt19937 rng(7);
    for (int n : {9, 13, 19}) {
        // 9, 10 and 11 lie around the line break after the tenth node, 0 gives a file without
        // moves, and 333 gives many lines and, on the smaller boards, points that repeat.
        for (int len : {0, 1, 9, 10, 11, 333}) {
            Moves record;
            for (int k = 0; k < len; ++k) {
                // Of six equally likely kinds, 0 is a dud bomb, 1 a pass and the other four a
                // point on the board, so about a third of the entries take the empty-move form.
                const int kind = static_cast<int>(rng() % 6);
                record.push_back(kind == 0   ? MovePoint{n + 2, n + 2}
                                 : kind == 1 ? MovePoint{n + 2, n + 1}
                                             : MovePoint{static_cast<int>(rng() % n) + 1,
                                                         static_cast<int>(rng() % n) + 1});
            }
            // Whatever board is selected, and after whatever record (when the size changes,
            // the record is a new one).
            for (int selected : {9, 13, 19}) {
                // The third argument is the number of entries already in the record. It is odd on
                // purpose: if the colours wrongly went on from it on another board, the first
                // black move would be entry 8, a white number, and gain a pass.
                const SgfParse p = ParseSgf(SgfText(record, n), selected, 7);
                ASSERT_TRUE(p.ok()) << n << " " << len;
                EXPECT_EQ(p.boardSize, n);
                // On the same board the file is appended after 7 entries, so a non-empty one
                // rightly starts with an extra pass and differs from the record. The exact
                // comparison for this size follows below with a count of 0.
                if (selected == n) continue;
                EXPECT_EQ(p.entries, record) << n << " " << len;
            }
            EXPECT_EQ(ParseSgf(SgfText(record, n), n, 0).entries, record) << n << " " << len;
        }
    }
}

// Files in the conventions of other programs and of our own earlier versions. P9, P13, P19 are
// the pass entries; a stone whose colour its entry number does not give gets a pass before it.
TEST(SgfImport, FilesOfOtherProgramsAndOfOurOwn) {
    const MovePoint P9{11, 10}, P13{15, 14}, P19{21, 20};
    const struct {
        const char* what;
        std::string text;
        int selected;  // the board selected at the import
        int size;      // the board the entries are for
        Moves moves;
        int games = 1;
    } cases[] = {
        {"GNU Go game: handicap, White first, passes, a value on the next line",
         "(;GM[1]FF[4]\nSZ[9]\nKM[0.5]HA[2]RU[Japanese]AP[GNU Go:3.8]\nAB[cc]\n[gg]\nPL[W]\n"
         ";W[ee]\n;B[dc]\n;W[]\n;B[]\n)\n",
         19,
         9,
         {{3, 3}, P9, {7, 7}, {5, 5}, {4, 3}, P9, P9}},
        {"GNU Go printsgf: setup only, AW before AB",
         "(;GM[1]FF[4]\nSZ[9]\nGN[GNU Go 3.8 load and print]\nKM[5.5]HA[0]RU[Japanese]"
         "AP[GNU Go:3.8]AW[dd][ee]\nAB[cc][cd][gg]\nPL[W]\n)\n",
         9,
         9,
         {{3, 3}, P9, {3, 4}, P9, {7, 7}, {4, 4}, P9, {5, 5}}},
        {"double move by one side",
         "(;SZ[13];B[dd];W[jj];W[dj];B[jd])",
         9,
         13,
         {{4, 4}, {10, 10}, P13, {4, 10}, {10, 4}}},
        {"AB then AW before the node's move",
         "(;SZ[9]AW[cc]AB[aa][bb];W[dd])",
         9,
         9,
         {{1, 1}, P9, {2, 2}, {3, 3}, P9, {4, 4}}},
        {"setup in a later node", "(;SZ[9];B[ee];W[dd]AB[aa])", 9, 9, {{5, 5}, P9, {1, 1}, {4, 4}}},
        {"compressed rectangles, row by row, either corner first",
         "(;SZ[9]AB[ab:bc]AW[ii:hi])",
         9,
         9,
         {{1, 2}, P9, {2, 2}, P9, {1, 3}, P9, {2, 3}, {8, 9}, P9, {9, 9}}},
        {"SZ written N:N, tt as pass", "(;SZ[ 13:13 ];B[mm];W[tt])", 19, 13, {{13, 13}, P13}},
        {"our 19 x 19 export of old",
         std::string(kHeader19) + ";B[dd];W[ut];B[uu];W[pp];B[ss])",
         9,
         19,
         {{4, 4}, P19, {21, 21}, {16, 16}, {19, 19}}},
        {"our 13 x 13 export of old",
         "(;C[13*13 Sarket three color Go/Sarketon/Weyra]SZ[13]\r\n;B[on];W[oo];B[mm])",
         19,
         13,
         {P13, {15, 15}, {13, 13}}},
        {"our 9 x 9 export of old",
         std::string(kHeader9) + ";B[kk];W[ii];B[kj])",
         13,
         9,
         {{11, 11}, {9, 9}, P9}},
        {"our export: passes and dud bombs as empty moves",
         std::string(kHeader9) + ";B[];W[]DU[];B[ii];W[]DU[])",
         9,
         9,
         {P9, {11, 11}, {9, 9}, {11, 11}}},
        {"without SZ 19 x 19, whatever is selected", "(;B[ss];W[])", 9, 19, {{19, 19}, P19}},
        {"blanks and line breaks around points",
         "(;AB[ dd]\n[pp ]AW[\tcc:cd ]AB[ee : ee];B[pd\r\n];W[\noq];B[ ];W[ \r\n]DU[])",
         13,
         19,
         {{4, 4},
          P19,
          {16, 16},
          P19,
          {5, 5},
          {3, 3},
          P19,
          {3, 4},
          {16, 4},
          {15, 17},
          P19,
          {21, 21}}},
        {"a collection: the first game",
         "(;SZ[9];B[aa])\n(;SZ[9];B[bb])\r\n(;B[cc](;W[dd])(;W[ee]))",
         9,
         9,
         {{1, 1}},
         3},
        {"comment with ';' and '['", "(;GM[1]C[a;b[cd];B[pd];W[dp])", 19, 19, {{16, 4}, {4, 16}}},
        {"escaped ']' in a comment", "(;C[see \\] here ;W[aa]B[dd])", 19, 19, {{4, 4}}},
        {"escaped '\\' before the end", "(;C[back\\\\]B[dd])", 19, 19, {{4, 4}}},
        {"variations, AE off the main line",
         "(;B[aa](;W[bb];B[cc](;W[dd])(;W[ee]))(;W[ff]AE[aa];B[gg]))",
         19,
         19,
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"markup", "(;PL[W];B[ee]LB[ff:x]TR[gg];W[hh]MN[3])", 19, 19, {{5, 5}, {8, 8}}},
        {"CR LF lines", "(;FF[4]SZ[19]\r\n;B[pd]\r\n;W[dp]\r\n)\r\n", 9, 19, {{16, 4}, {4, 16}}},
        {"text before the game",
         "From: a friend\r\nSubject: (see below)\r\n\r\n(;B[aa])",
         9,
         19,
         {{1, 1}}},
        {"old mixed-case names", "(;Black[cc];White[dd])", 13, 19, {{3, 3}, {4, 4}}},
        {"UTF-8 comment", "(;C[黑棋没有眼]B[dd])", 19, 19, {{4, 4}}},
    };
    for (const auto& c : cases) {
        const SgfParse p = ParseSgf(c.text, c.selected);
        EXPECT_TRUE(p.ok()) << c.what << ": " << SgfErrorText(p, "f.sgf");
        EXPECT_EQ(p.boardSize, c.size) << c.what;
        EXPECT_EQ(p.entries, c.moves) << c.what;
        EXPECT_EQ(p.games, c.games) << c.what;
        EXPECT_EQ(SgfCollectionText(p, "f.sgf").empty(), c.games == 1) << c.what;
    }
    EXPECT_EQ(SgfCollectionText(ParseSgf(cases[13].text, 9), "f.sgf"),
              "SGF文件 f.sgf 含有 3 局棋，只导入了第一局。");

    // Appended to a record that stays on its board, the colours go on from its last entry.
    EXPECT_EQ(ParseSgf("(;SZ[9];B[aa];W[bb])", 9, 3).entries, (Moves{P9, {1, 1}, {2, 2}}));
    EXPECT_EQ(ParseSgf("(;B[aa];W[bb])", 19, 3).entries, (Moves{P19, {1, 1}, {2, 2}}));
    EXPECT_EQ(ParseSgf("(;B[aa];W[bb])", 9, 3).entries, (Moves{{1, 1}, {2, 2}}));
    EXPECT_EQ(ParseSgf("(;SZ[19];B[aa];W[bb])", 9, 3).entries, (Moves{{1, 1}, {2, 2}}));
}

TEST(SgfImport, LongAndDeepFiles) {
    // 2,000 moves with a comment on every node: far beyond a 2,000-byte buffer.
    std::string text = "(;GM[1]FF[4]SZ[19]";
    Moves expected;
    for (int k = 0; k < 2000; ++k) {
        // The points run through the board row by row and start again after 361 moves, so later
        // moves name points used before. The reader has to accept that, since it does not judge
        // whether a move is legal.
        const MovePoint p{k % 19 + 1, (k / 19) % 19 + 1};
        expected.push_back(p);
        text += std::string("\n;") + (k % 2 ? "W[" : "B[") + static_cast<char>(96 + p.col) +
                static_cast<char>(96 + p.row) + "]C[move " + std::to_string(k + 1) + "; fine]";
    }
    text += ")";
    SgfParse p = ParseSgf(text, 19);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.entries, expected);

    // A main line written as 100,000 nested variations, which a recursive reader would not survive.
    const int depth = 100000;
    text = "(;FF[4]";
    // The colours alternate from black, so no pass is put in and the number of entries equals the
    // depth.
    for (int k = 0; k < depth; ++k) text += k % 2 ? "(;W[aa]" : "(;B[aa]";
    // One more parenthesis than the depth, for the one that opens the root node.
    text += std::string(depth + 1, ')');
    p = ParseSgf(text, 9);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.entries.size(), static_cast<size_t>(depth));
}

// Comments written in East Asian encodings hold characters whose second byte is ']' or '\'.
// Read byte by byte they would end the comment early and turn its text into moves.
TEST(SgfImport, DoubleByteCharactersInValues) {
    const std::string gbkMei = "\x9b\x5d";                                 // 沒 in GBK
    const std::string big5Ye = "\xa4\x5d";                                 // 也 in Big5
    const std::string sjisHyo = "\x95\x5c";                                // 表 in Shift_JIS
    const std::string eucKrHeuk = "\xc8\xe6";                              // 흑 in EUC-KR
    const std::string gbkText = "\xba\xda" + gbkMei + "\xd3\xd0\xd1\xdb";  // 黑沒有眼 in GBK
    // The first comment is left open on purpose: it runs through ";B[aa" and ends at that ']'. If
    // a second byte 0x5d inside the comment were taken for its end, B[aa] would turn into a real
    // move and (1,1) would appear before the two expected entries.
    const auto game = [](const std::string& root, const std::string& comment) {
        return "(;" + root + "C[" + comment + ";B[aa]\n;B[dd]C[" + comment + "];W[pp])";
    };
    const struct {
        const char* what;
        std::string text;
        // The charset the reader settled on. Shift_JIS without CA expects GB18030 because the pair
        // 0x95 0x5c is valid there too, and the moves still come out right. UTF-8 is read as plain
        // bytes, as none of its multi-byte characters contains an ASCII byte.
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
        EXPECT_EQ(p.entries, (Moves{{4, 4}, {16, 16}})) << c.what;
        EXPECT_EQ(p.charset, c.charset) << c.what;
    }
    // A byte-oriented writer escapes the ']' and '\' inside 也 and 功: read by characters the
    // comment ends early, so the file is read once more with the escapes on single bytes.
    const std::string escaped = "(;CA[Big5]C[\xa4\\]\xa5\\\\]\n;B[dd]C[\xa4\\]];W[pp])";
    // By Big5 characters 0xa4 0x5c is one character, so the ']' after it closes the comment and
    // the bytes that follow are no property. By single bytes the backslash escapes that ']', the
    // next pair is an escaped backslash, and the comment closes where it was meant to.
    EXPECT_FALSE(ParseSgfAs(escaped, 19, SgfCharset::kBig5).ok());
    const SgfParse big5 = ParseSgf(escaped, 19);
    EXPECT_TRUE(big5.ok()) << SgfErrorText(big5, "f.sgf");
    EXPECT_EQ(big5.entries, (Moves{{4, 4}, {16, 16}}));
    EXPECT_EQ(big5.charset, SgfCharset::kBytes);
    // A file that neither reading makes whole is refused as the named charset reads it.
    EXPECT_EQ(ParseSgf("(;CA[Big5]C[\xa4\\]];B[dd]", 19).error, Error::kDamaged);

    // Read as bytes, the Shift_JIS comment's '\' escapes the next byte and the file falls apart.
    EXPECT_NE(ParseSgfAs(game("", sjisHyo), 19, SgfCharset::kBytes).entries,
              (Moves{{4, 4}, {16, 16}}));
}

TEST(SgfImport, CharsetNamesAndValidity) {
    // Names match without regard to case, and hyphens and underscores make no difference, as the
    // spellings below show. GB2312 maps to GB18030, which contains it.
    EXPECT_EQ(CharsetFromName("GB2312"), SgfCharset::kGb18030);
    EXPECT_EQ(CharsetFromName("gb18030"), SgfCharset::kGb18030);
    EXPECT_EQ(CharsetFromName("BIG-5"), SgfCharset::kBig5);
    EXPECT_EQ(CharsetFromName("shift-jis"), SgfCharset::kShiftJis);
    EXPECT_EQ(CharsetFromName("EUC_KR"), SgfCharset::kEucKr);
    EXPECT_EQ(CharsetFromName("ISO-8859-1"), SgfCharset::kBytes);
    EXPECT_EQ(CharsetFromName("utf8"), SgfCharset::kBytes);
    // A name that is not known gives nullopt and not kBytes, so it can be told apart from a
    // single-byte charset such as ISO-8859-1.
    EXPECT_EQ(CharsetFromName("ISO-8859"), std::nullopt);
    EXPECT_EQ(CharsetFromName("klingon"), std::nullopt);
    EXPECT_EQ(CharsetFromName(""), std::nullopt);

    // A two-byte character followed by a four-byte one, the form in which the second and fourth
    // bytes are digits.
    EXPECT_TRUE(IsValidIn(SgfCharset::kGb18030, "\x9b\x5d\x81\x30\x81\x30"));
    // A lead byte at the end of the text has no partner, so the text is not valid.
    EXPECT_FALSE(IsValidIn(SgfCharset::kGb18030, "\x9b"));
    EXPECT_FALSE(IsValidIn(SgfCharset::kGb18030, "\x80"));
    EXPECT_FALSE(IsValidIn(SgfCharset::kBig5, "\xa4\x80"));
    EXPECT_TRUE(IsValidIn(SgfCharset::kShiftJis, "\xb1\x95\x5c"));  // katakana, then 表
    EXPECT_FALSE(IsValidIn(SgfCharset::kShiftJis, "\xfd"));
    // In EUC-KR the second byte has its high bit set, so a ']' cannot be part of a character
    // there.
    EXPECT_FALSE(IsValidIn(SgfCharset::kEucKr, "\xc8\x5d"));
}

TEST(SgfImport, RefusedFiles) {
    const struct {
        std::string text;
        Error error;
    } cases[] = {
        // Letters off the board of the file's size, also in the setup and in rectangles.
        {"(;SZ[9];B[ii];W[jj])", Error::kBadMove},
        {"(;SZ[9];B[ut])", Error::kBadMove},
        {"(;SZ[9];B[kl])", Error::kBadMove},
        {"(;SZ[13];B[mm];W[nn])", Error::kBadMove},
        {"(;SZ[13];B[po])", Error::kBadMove},
        {"(;SZ[13];B[uu])", Error::kBadMove},
        {"(;B[ss];W[tu])", Error::kBadMove},
        {"(;B[ss];W[vv])", Error::kBadMove},
        {"(;SZ[9]AB[aa][jj])", Error::kBadSetup},
        {"(;SZ[9]AW[aa:jj])", Error::kBadSetup},
        {"(;SZ[19]AB[tt])", Error::kBadSetup},
        {"(;SZ[19]AB[])", Error::kBadSetup},
        {"(;SZ[19]AB[aa:b])", Error::kBadSetup},
        {"(;SZ[9];B[aa]AB[jj];W[])", Error::kBadSetup},
        // Boards the program does not have.
        {"(;SZ[7];B[aa])", Error::kBadSize},
        {"(;SZ[19:13])", Error::kBadSize},
        {"(;SZ[25])", Error::kBadSize},
        {"(;SZ[])", Error::kBadSize},
        {"(;SZ[nine])", Error::kBadSize},
        // Stones taken off by hand cannot be a record entry.
        {"(;SZ[9];B[aa];W[bb];B[cc]AE[aa];W[dd])", Error::kClearedPoints},
        {"(;AE[aa])", Error::kClearedPoints},
        {"(;B[DD])", Error::kBadMove},
        {"(;B[dd];W[vv])", Error::kBadMove},
        {"(;B[d])", Error::kBadMove},
        {"(;B[ddd])", Error::kBadMove},
        {"(;B[ d])", Error::kBadMove},
        {"(;B[d d])", Error::kBadMove},
        {"(;B[\x01"
         "dd])",
         Error::kBadMove},
        {"(;AB[dd :])", Error::kBadSetup},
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
    EXPECT_TRUE(bad.entries.empty());
    EXPECT_EQ(SgfErrorText(bad, "a.sgf"), "SGF文件 a.sgf 第 2 手的落子位置“DD”无法识别。");
    EXPECT_EQ(SgfErrorText(ParseSgf("(;B[dd]1)", 19), "a.sgf"),
              "SGF文件 a.sgf 已损坏：第 8 字节不符合SGF格式。");
    EXPECT_EQ(SgfErrorText(ParseSgf("(;B[dd]", 19), "a.sgf"),
              "SGF文件 a.sgf 不完整，棋谱没有结束。");
    EXPECT_EQ(SgfErrorText(ParseSgf("x", 19), "a.sgf"), "a.sgf 不是SGF棋谱文件。");
    EXPECT_EQ(SgfErrorText(ParseSgf("(;W[" + std::string(40, '\x01') + "])", 19), "a.sgf"),
              "SGF文件 a.sgf 第 1 手的落子位置“????????????????…”无法识别。");
    // The move is counted among the file's moves, not the entries its setup makes.
    EXPECT_EQ(SgfErrorText(ParseSgf("(;SZ[9]AB[aa][bb];W[cc];B[mm])", 19), "a.sgf"),
              "SGF文件 a.sgf 第 2 手的落子位置“mm”无法识别。");
    EXPECT_EQ(SgfErrorText(ParseSgf("(;SZ[9]AB[aa:jj])", 19), "a.sgf"),
              "SGF文件 a.sgf 中摆放棋子的位置“aa:jj”无法识别。");
    EXPECT_EQ(SgfErrorText(ParseSgf("(;SZ[7])", 19), "a.sgf"),
              "SGF文件 a.sgf 的棋盘大小“7”不受支持：只能导入19路、13路和9路的棋谱。");
    EXPECT_EQ(SgfErrorText(ParseSgf("(;B[aa]AE[aa])", 19), "a.sgf"),
              "SGF文件 a.sgf 用AE从棋盘上拿走棋子，本程序的棋谱无法表示，不能导入。");
}

TEST(SgfImport, FileAppendsToRecordOrChangesNothing) {
    TempDir dir;
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{5, 5}, {4, 4}, {3, 3}});
    doc.StepBack();
    doc.SetModifiedFlag(false);

    const std::string good = dir.Path("good.sgf");
    WriteBytes(good, "(;SZ[9];W[dd];B[ee];W[])");
    FileResult r = ImportSgfFile(doc, good);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.notice, "");
    EXPECT_EQ(doc.Record(), (Moves{{5, 5}, {4, 4}, {3, 3}, {4, 4}, {5, 5}, {11, 10}}));
    EXPECT_EQ(doc.MoveCount(), 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Current().Holo().At(3, 3), kEmpty);

    // Refused files change nothing, not even when they name another board.
    doc.SetModifiedFlag(false);
    const Moves before = doc.Record();
    const std::string bad = dir.Path("bad.sgf");
    WriteBytes(bad, "(;B[aa];W[bb];B[cc];W[ZZ])");
    r = ImportSgfFile(doc, bad);
    EXPECT_EQ(r.message, "SGF文件 " + bad + " 第 4 手的落子位置“ZZ”无法识别。");
    WriteBytes(bad, "(;SZ[19];B[pd];W[dp]AE[pd])");
    EXPECT_FALSE(ImportSgfFile(doc, bad).ok);
    WriteBytes(bad, "(;SZ[7];B[aa])");
    EXPECT_FALSE(ImportSgfFile(doc, bad).ok);
    r = ImportSgfFile(doc, dir.Path("missing.sgf"));
    EXPECT_EQ(r.message, "没有找到 " + dir.Path("missing.sgf") + "。");
    EXPECT_EQ(doc.Record(), before);
    EXPECT_EQ(doc.MoveCount(), 2);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.BoardSize(), 9);

    // A game tree without moves appends nothing but still counts as a change.
    WriteBytes(good, "(;GM[1]SZ[9]C[nothing yet])");
    ASSERT_TRUE(ImportSgfFile(doc, good).ok);
    EXPECT_EQ(doc.Record(), before);
    EXPECT_TRUE(doc.IsModified());

    // Another board: a new game on it, the file's entries from move 1 on, and the news of
    // the other games in the file.
    WriteBytes(good, "(;SZ[19]AB[pd][dp];W[pp])(;SZ[19];B[aa])");
    r = ImportSgfFile(doc, good);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.notice, "SGF文件 " + good + " 含有 2 局棋，只导入了第一局。");
    EXPECT_EQ(doc.BoardSize(), 19);
    EXPECT_EQ(doc.Record(), (Moves{{16, 4}, {21, 20}, {4, 16}, {16, 16}}));
    EXPECT_EQ(doc.MoveCount(), 0);
    EXPECT_EQ(doc.Current().Holo().At(19, 19), kEmpty);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Title(), "Weyra");
    doc.GoToEnd();
    EXPECT_EQ(doc.Current().Bottom().At(16, 4), kBlack);
    EXPECT_EQ(doc.Current().Bottom().At(4, 16), kBlack);
    EXPECT_EQ(doc.Current().Bottom().At(16, 16), kWhite);
}

TEST(SgfExport, FileOfTheSelectedSizeLeavesTheDocumentAlone) {
    TempDir dir;
    CTessikDoc doc;
    StartGame(doc, 13);
    PlayAll(doc, {{0, 0}, {7, 7}, {-1, -1}});
    // The export below still holds all three entries, because it is made from the record and not
    // from the position shown.
    doc.StepBack();
    const std::string path = dir.Path("out.sgf");
    WriteBytes(path, "an older, much longer file that must not leave a tail behind");
    ASSERT_TRUE(ExportSgfFile(doc, path).ok);
    EXPECT_EQ(ReadBytes(path),
              "(;C[13*13 Sarket three color Go/Sarketon/Weyra]SZ[13]\r\n;B[]DU[];W[gg];B[])");
    // An export does not count as saving: the modified flag stays set, and the document takes
    // neither title nor path from the file.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Title(), "Weyra");
    EXPECT_EQ(doc.PathName(), "");
    EXPECT_EQ(doc.MoveCount(), 2);
}

// KM only for a komi other than 7.5 and HA only for a handicap game, so a plain game's file is
// as before; both come back on import, a KM that is no komi and a bad HA leave the game's alone.
TEST(SgfExport, KomiAndHandicapGoIntoTheHeaderAndComeBack) {
    TempDir dir;
    const std::string path = dir.Path("game.sgf");
    const struct {
        const char* komi;
        int handicap;
        const char* header;
    } cases[] = {
        {"7.5", 0, "SZ[19]\r\n"},
        {"0.5", 4, "SZ[19]KM[0.5]HA[4]\r\n"},
        {"-3", 0, "SZ[19]KM[-3]\r\n"},
        {"7.5", 2, "SZ[19]HA[2]\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        CTessikDoc doc;
        StartGame(doc, 19);
        doc.SetKomi(*Komi::Parse(c.komi));
        doc.NewHandicapGame(c.handicap);
        ASSERT_TRUE(ExportSgfFile(doc, path).ok);
        const std::string text = ReadBytes(path);
        EXPECT_EQ(text.substr(text.find("SZ["), text.find('\n') + 1 - text.find("SZ[")), c.header);
        CTessikDoc back;
        StartGame(back, 19);
        back.SetKomi(*Komi::Parse("100"));  // stays unless the file has KM
        ASSERT_TRUE(ImportSgfFile(back, path).ok);
        EXPECT_EQ(back.GetKomi().ToString(), c.komi == std::string("7.5") ? "100" : c.komi);
        EXPECT_EQ(back.Handicap(), c.handicap);
        EXPECT_EQ(back.Record(), doc.Record());
    }
    for (const char* root : {"KM[abc]HA[12]", "KM[]HA[1]", "KM[ 6.5 ]HA[ 3 ]"}) {
        SCOPED_TRACE(root);
        WriteBytes(path, std::string("(;SZ[9]") + root + ";B[aa])");
        CTessikDoc doc;
        StartGame(doc, 9);
        ASSERT_TRUE(ImportSgfFile(doc, path).ok);
        const bool good = std::string(root).find("6.5") != std::string::npos;
        EXPECT_EQ(doc.GetKomi().ToString(), good ? "6.5" : "7.5");
        EXPECT_EQ(doc.Handicap(), good ? 3 : 0);
        EXPECT_EQ(doc.Record().size(), 1u);
    }
}

// Games with passes and dud bombs, exported and imported again on every size, from a new game
// on the same board and on another one.
TEST(SgfImport, ExportsOfEverySizeComeBackAsTheyWere) {
    TempDir dir;
    for (int n : {9, 13, 19}) {
        CTessikDoc doc;
        StartGame(doc, n);
        PlayAll(doc, {{-1, -1},
                      {3, 3},
                      {0, 0},
                      {n, n},
                      {-1, -1},
                      {-1, -1},
                      {0, 0},
                      {1, n},
                      {2, 2},
                      {0, 0},
                      {4, 4},
                      {n - 1, 1}});
        const Moves record = doc.Record();
        ASSERT_EQ(record.size(), 12u);
        const std::string path = dir.Path("game" + std::to_string(n) + ".sgf");
        ASSERT_TRUE(ExportSgfFile(doc, path).ok);
        for (int selected : {9, 13, 19}) {
            CTessikDoc back;
            StartGame(back, selected);
            ASSERT_TRUE(ImportSgfFile(back, path).ok);
            EXPECT_EQ(back.BoardSize(), n);
            EXPECT_EQ(back.Record(), record) << n << " on " << selected;
            back.GoToEnd();
            EXPECT_EQ(Picture(back.Current().Bottom(), n), Picture(doc.Current().Bottom(), n))
                << n << " on " << selected;
        }
    }
}

// Damaged copies of real files: every outcome is a whole parse or a refusal, never a crash or
// a point outside the layers.
TEST(SgfImport, RandomDamageIsReadOrRefused) {
    const std::string seeds[] = {
        "(;FF[4]CA[GBK]SZ[19]C[\x9b\x5d;B[aa\\]]AB[aa][bb];B[pd](;W[dp];B[])(;W[tt]))",
        "(;CA[Shift_JIS]C[\x95\x5c];B[dd];W[ee]C[\xb1]\n;B[ff])",
        SgfText({{4, 4}, {21, 20}, {21, 21}, {1, 1}}, 19),
    };
    // The characters of SGF syntax, a few letters, and bytes that begin or end double-byte
    // characters, so that the damage falls on structure, escapes and charset detection.
    const char alphabet[] = "()[];\\BWCAtu \n\x9b\x5d\x95\xa4\xff";
    // The seed is fixed, so a failing text comes up again on the next run.
    std::mt19937 rng(11);
    for (int i = 0; i < 30000; ++i) {
        std::string text = seeds[rng() % 3];
        // Counting down to and including 0 gives between one and four edits, so no text goes
        // through undamaged by design, though an edit may happen to change nothing.
        for (int k = static_cast<int>(rng() % 4); k >= 0; --k) {
            // The position may be one past the last byte, where an insertion appends. Erasing and
            // overwriting have to skip that position.
            const size_t at = rng() % (text.size() + 1);
            // The minus one keeps the terminating NUL of the array out of the choice.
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
            EXPECT_TRUE(p.entries.empty());
            EXPECT_FALSE(SgfErrorText(p, "f").empty());
        }
        for (const MovePoint& m : p.entries) {
            // 21 is the largest coordinate in use, that of the pass and the dud bomb on 19. It
            // holds as a bound for the smaller sizes too, should the damage change SZ.
            EXPECT_TRUE(m.col >= 1 && m.col <= 21 && m.row >= 1 && m.row <= 21) << text;
        }
    }
}

}  // namespace

namespace {

// What a game says of itself survives import and export: players, ranks, result, date, event,
// name, the root comment and each move's comment, whatever charset the file was written in.
TEST(SgfInformation, ReadKeptAndWrittenAgain) {
    const std::string utf8 =
        "(;GM[1]FF[4]SZ[19]PB[聂卫平]BR[9段]PW[Cho\nChikun]WR[9p]RE[B+R]DT[1988-05-01]"
        "EV[第一届应氏杯]GN[决赛 \\] 第一局]C[A game\nof two lines]"
        ";B[pd]C[first move];W[dp];W[qp]C[White twice: a pass comes before it])";
    // The same in GB2312 for the Chinese texts.
    const std::string gb =
        "(;SZ[19]CA[GB2312]PB[\xc4\xf4\xce\xc0\xc6\xbd]EV[\xb5\xda\xd2\xbb]C[\xc6\xe5];B[pd])";
    const SgfParse p = ParseSgf(utf8, 19);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.info.blackPlayer, "聂卫平");
    EXPECT_EQ(p.info.whitePlayer, "Cho Chikun");  // simple text: a line break is a blank
    EXPECT_EQ(p.info.blackRank, "9段");
    EXPECT_EQ(p.info.whiteRank, "9p");
    EXPECT_EQ(p.info.result, "B+R");
    EXPECT_EQ(p.info.date, "1988-05-01");
    EXPECT_EQ(p.info.event, "第一届应氏杯");
    EXPECT_EQ(p.info.gameName, "决赛 ] 第一局");
    EXPECT_EQ(p.info.comment, "A game\nof two lines");
    EXPECT_EQ(p.info.moveComments,
              (std::map<int, std::string>{{1, "first move"},
                                          {4, "White twice: a pass comes before it"}}));
    const SgfParse inGb = ParseSgf(gb, 19);
    ASSERT_TRUE(inGb.ok());
    EXPECT_EQ(inGb.info.blackPlayer, "聂卫平");
    EXPECT_EQ(inGb.info.event, "第一");
    EXPECT_EQ(inGb.info.comment, "棋");

    // Written again, every property reads back the same, and our own header is no comment.
    SgfHeader header;
    header.info = p.info;
    const std::string again = SgfText(p.entries, 19, header);
    const SgfParse back = ParseSgf(again, 19);
    ASSERT_TRUE(back.ok()) << again;
    EXPECT_EQ(back.info, p.info) << again;
    EXPECT_EQ(back.entries, p.entries);
    EXPECT_EQ(ParseSgf(SgfText(p.entries, 19), 19).info, GameInfo{});
    EXPECT_EQ(SgfText(p.entries, 19, SgfHeader{}), SgfText(p.entries, 19));

    // Appended to a game, a move's comment stays with its move.
    CTessikDoc doc;
    StartGame(doc, 19);
    PlayAll(doc, {{4, 4}, {16, 16}});
    const SgfParse appended = ParseSgf(utf8, 19, doc.Record().size());
    AppendSgfEntries(doc, appended);
    EXPECT_EQ(doc.Info().moveComments.begin()->first, 3);
    EXPECT_EQ(doc.Info().blackPlayer, "聂卫平");
}

}  // namespace
