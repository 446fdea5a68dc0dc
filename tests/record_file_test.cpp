// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/record_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "tests/file_test_util.h"
#include "tests/model_test_util.h"

namespace {

// The loop variable must be unsigned: with a signed char, a byte such as 0xfe would shift to a
// negative index into digits.
std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Takes ints so that values above 127 can be listed without a narrowing error. Building byte by
// byte also keeps zero bytes, at which a string made from a plain literal would end.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

TEST(RecordBytes, LayoutOfShortAndLongCounts) {
    // The board size comes after the entries, where a reader of the count and the entries
    // alone never looks.
    EXPECT_EQ(Hex(EncodeRecord({}, 9)),
              "0000"
              "5759535a"
              "09000000");
    EXPECT_EQ(Hex(EncodeRecord({{4, 4}, {16, 4}, {21, 21}}, 19)),
              "0300"
              "0400000004000000"
              "1000000004000000"
              "1500000015000000"
              "5759535a"
              "13000000");

    // The count switches to its six-byte form at 65535, not at 65536.
    const struct {
        size_t n;
        std::string head;
    } counts[] = {{65534, "feff"}, {65535, "ffffffff0000"}, {70000, "ffff70110100"}};
    for (const auto& c : counts) {
        const std::string bytes = EncodeRecord(std::vector<MovePoint>(c.n, MovePoint{1, 2}), 13);
        EXPECT_EQ(Hex(bytes.substr(0, c.head.size() / 2)), c.head) << c.n;
        EXPECT_EQ(bytes.size(), c.head.size() / 2 + 8 * c.n + 8);
        const auto back = DecodeRecord(bytes);
        ASSERT_TRUE(back) << c.n;
        EXPECT_EQ(back->entries.size(), c.n);
        EXPECT_EQ(back->entries.back(), (MovePoint{1, 2}));
        EXPECT_EQ(back->boardSize, 13);
    }
}

TEST(RecordBytes, DecodeAcceptsOnlyExactCountsLayerPointsAndBoardSizes) {
    const std::string entry = Bytes({4, 0, 0, 0, 5, 0, 0, 0});
    const auto sized = [](int n) { return "WYSZ" + Bytes({n, 0, 0, 0}); };
    const struct {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"ends inside the short count", Bytes({1})},
        {"ends inside the long count", Bytes({0xff, 0xff, 1, 0, 0})},
        {"count beyond the file", Bytes({3, 0}) + entry + entry},
        {"half an entry", Bytes({2, 0}) + entry + entry.substr(0, 4)},
        {"bytes after the last entry", Bytes({1, 0}) + entry + Bytes({0})},
        {"four billion entries claimed", Bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff}) + entry},
        {"long count beyond the file", Bytes({0xff, 0xff, 0xff, 0xff, 0, 0}) + entry},
        {"column 22", Bytes({1, 0, 22, 0, 0, 0, 1, 0, 0, 0})},
        {"row -1", Bytes({1, 0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff})},
        {"column far out", Bytes({1, 0, 0, 0, 0, 0x80, 1, 0, 0, 0})},
        {"board size 7", Bytes({1, 0}) + entry + sized(7)},
        {"board size 0", Bytes({1, 0}) + entry + sized(0)},
        {"board size 9 in the high byte", Bytes({1, 0}) + entry + "WYSZ" + Bytes({0, 0, 0, 9})},
        {"another tag", Bytes({1, 0}) + entry + "WYSz" + Bytes({9, 0, 0, 0})},
        {"board size cut short", Bytes({1, 0}) + entry + sized(9).substr(0, 7)},
        {"a byte after the board size", Bytes({1, 0}) + entry + sized(9) + Bytes({0})},
        {"board size twice", Bytes({1, 0}) + entry + sized(9) + sized(9)},
        {"board size without a count", sized(9)},
        {"count too small for the entries", Bytes({0, 0}) + entry},
    };
    for (const auto& r : refused) EXPECT_FALSE(DecodeRecord(r.bytes)) << r.what;

    using Decoded = DecodedRecord;
    EXPECT_EQ(DecodeRecord(""), Decoded{});
    EXPECT_EQ(DecodeRecord(Bytes({0, 0})), Decoded{});
    EXPECT_EQ(DecodeRecord(Bytes({0, 0}) + sized(13)), (Decoded{{}, 13}));
    EXPECT_EQ(DecodeRecord(Bytes({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 21, 0, 0, 0, 21, 0, 0, 0})),
              (Decoded{{{0, 0}, {21, 21}}, 0}));
    EXPECT_EQ(DecodeRecord(Bytes({1, 0}) + entry + sized(19)), (Decoded{{{4, 5}}, 19}));
    // The archive reads a long count whatever its value.
    EXPECT_EQ(DecodeRecord(Bytes({0xff, 0xff, 1, 0, 0, 0}) + entry), (Decoded{{{4, 5}}, 0}));
    EXPECT_EQ(DecodeRecord(Bytes({0xff, 0xff, 1, 0, 0, 0}) + entry + sized(9)),
              (Decoded{{{4, 5}}, 9}));
}

// Whatever the bytes, a decoded record writes back to the same bytes (up to a long count that
// could have been short, and a board size that the file did not name), and the size check
// agrees with the decoder.
TEST(RecordBytes, RandomBytesAreRefusedOrReadExactly) {
    std::mt19937 rng(4);
    for (int i = 0; i < 20000; ++i) {
        const int entries = static_cast<int>(rng() % 4);
        std::string bytes = rng() % 4 ? Bytes({entries, 0}) : Bytes({0xff, 0xff, entries, 0, 0, 0});
        for (int k = 0; k < entries * 8; ++k)
            bytes += static_cast<char>(rng() % 3 ? rng() % 23 : rng());
        if (rng() % 2) bytes += "WYSZ" + Bytes({static_cast<int>(rng() % 20), 0, 0, 0});
        if (rng() % 3 == 0) bytes.resize(rng() % (bytes.size() + 2));
        if (rng() % 5 == 0 && !bytes.empty())
            bytes[rng() % bytes.size()] = static_cast<char>(rng());

        const auto record = DecodeRecord(bytes);
        const auto size = RecordFileSize(bytes.substr(0, kRecordHeadBytes));
        if (!size || (*size != bytes.size() && *size + kRecordSizeBytes != bytes.size())) {
            EXPECT_FALSE(record) << Hex(bytes);
        }
        if (!record || bytes.empty()) continue;
        const bool longCount = bytes.substr(0, 2) == "\xff\xff";
        std::string again =
            EncodeRecord(record->entries, record->boardSize ? record->boardSize : 9);
        if (!record->boardSize) again.resize(again.size() - kRecordSizeBytes);
        EXPECT_EQ(again.substr(2), bytes.substr(longCount ? 6 : 2)) << Hex(bytes);
    }
}

// Games with dud bombs, passes and stepped-back moves, saved and opened on every board size.
TEST(RecordFile, SaveAndOpenOnEveryBoardSize) {
    TempDir dir;
    for (int n : {9, 13, 19}) {
        CTessikDoc doc;
        StartGame(doc, n);
        PlayAll(doc,
                {{3, 3}, {n, n}, {0, 0}, {2, 5}, {-1, -1}, {1, 1}, {-1, -1}, {-1, -1}, {n - 1, 2}});
        doc.StepBack();
        doc.StepBack();
        const std::vector<MovePoint> record = doc.Record();
        ASSERT_EQ(record.size(), 9u);
        EXPECT_EQ(record[2], doc.DudPoint());
        EXPECT_EQ(record[4], doc.PassPoint());

        const std::string path = dir.Path("game " + std::to_string(n) + ".wyr");
        const FileResult saved = SaveRecordFile(doc, path);
        ASSERT_TRUE(saved.ok) << saved.message;
        EXPECT_EQ(ReadBytes(path), EncodeRecord(record, n));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.PathName(), path);
        EXPECT_EQ(doc.Title(), "game " + std::to_string(n) + ".wyr");
        EXPECT_EQ(doc.MoveCount(), 7);
        doc.GoToEnd();
        const Layer end = doc.Current().Bottom();
        EXPECT_EQ(end.At(2, 5), kFlower);  // after the dud bomb

        // The file names its board, so the record opens there although, with its dud and pass
        // points, it fits the larger boards on which they are board points too.
        for (int other : {9, 13, 19}) {
            CTessikDoc opened;
            StartGame(opened, other);
            PlayAll(opened, {{5, 5}});
            const FileResult r = OpenRecordFile(opened, path);
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(opened.BoardSize(), n);
            EXPECT_EQ(opened.Record(), record);
            EXPECT_EQ(opened.MoveCount(), 0);
            EXPECT_EQ(opened.Current().Holo().At(5, 5), kEmpty);
            EXPECT_TRUE(opened.CanStepForward());
            EXPECT_FALSE(opened.IsModified());
            EXPECT_EQ(opened.Title(), "game " + std::to_string(n) + ".wyr");
            opened.GoToEnd();
            EXPECT_EQ(opened.MoveCount(), 9);
            EXPECT_EQ(opened.Current().Bottom(), end);
        }
    }
}

// The board a file that does not name one opens on while another is selected: the selected one
// when the record fits it, else the smallest it fits; no board at all refuses it.
TEST(RecordFile, BoardChosenOnOpenWithoutASize) {
    using Record = std::vector<MovePoint>;
    const Record on19{{4, 4}, {19, 19}, {21, 20}, {21, 21}, {10, 10}};
    const Record on9{{5, 5}, {9, 9}, {11, 10}, {11, 11}, {1, 1}};
    const Record on13{{5, 5}, {13, 1}, {15, 15}};
    const Record offEveryBoard{{4, 4}, {20, 20}};
    const struct {
        const char* what;
        Record record;
        int selected;
        std::optional<int> size;
    } cases[] = {
        {"19 record on 9", on19, 9, 19},
        {"19 record on 13", on19, 13, 19},
        {"9 record on 9", on9, 9, 9},
        {"9 record on 19", on9, 19, 19},
        {"9 record on 13", on9, 13, 13},
        {"13 record on 9", on13, 9, 13},
        {"empty record", {}, 13, 13},
        {"a point of no board", offEveryBoard, 9, std::nullopt},
        {"the border row", {{1, 1}, {5, 0}}, 19, std::nullopt},
        {"the border column", {{0, 3}}, 9, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordBoardSize(c.record, c.selected), c.size) << c.what;
        const auto loaded = LoadRecordBytes(RecordWithoutSize(c.record), c.selected);
        ASSERT_EQ(loaded.has_value(), c.size.has_value()) << c.what;
        if (!loaded) continue;
        EXPECT_EQ(loaded->entries, c.record) << c.what;
        EXPECT_EQ(loaded->boardSize, *c.size) << c.what;
    }

    // Opening selects the board as the board-size command does: a new game, then the record.
    TempDir dir;
    WriteBytes(dir.Path("big.wyr"), RecordWithoutSize(on19));
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{5, 5}});
    ASSERT_TRUE(OpenRecordFile(doc, dir.Path("big.wyr")).ok);
    EXPECT_EQ(doc.BoardSize(), 19);
    EXPECT_EQ(doc.Record(), on19);
    EXPECT_EQ(doc.Current().Holo().At(19, 19), kEmpty);
    EXPECT_EQ(doc.Current().Holo().At(5, 5), kEmpty);
    EXPECT_EQ(doc.Title(), "big.wyr");
    EXPECT_FALSE(doc.IsModified());
    doc.GoToEnd();
    EXPECT_EQ(doc.Current().Bottom().At(19, 19), kWhite);
}

// A file that names its board opens on it whatever is selected, when every entry fits it.
TEST(RecordFile, BoardNamedByTheFile) {
    using Record = std::vector<MovePoint>;
    const Record on9{{5, 5}, {11, 11}, {3, 3}, {11, 10}};  // a dud bomb and a pass of 9 x 9
    const Record on19{{4, 4}, {19, 19}, {21, 20}};
    const struct {
        const char* what;
        Record record;
        int named;
        std::optional<int> size;
    } cases[] = {
        {"9 x 9 record named 9", on9, 9, 9},
        {"9 x 9 record named 13", on9, 13, 13},
        {"9 x 9 record named 19", on9, 19, 19},
        {"19 x 19 record named 19", on19, 19, 19},
        {"19 x 19 record named 9", on19, 9, std::nullopt},
        {"19 x 19 record named 13", on19, 13, std::nullopt},
        {"13 x 13 pass named 9", {{15, 14}}, 9, std::nullopt},
        {"empty record named 13", {}, 13, 13},
    };
    for (const auto& c : cases) {
        for (int selected : {9, 13, 19}) {
            const auto loaded = LoadRecordBytes(EncodeRecord(c.record, c.named), selected);
            ASSERT_EQ(loaded.has_value(), c.size.has_value()) << c.what << " on " << selected;
            if (!loaded) continue;
            EXPECT_EQ(loaded->entries, c.record) << c.what;
            EXPECT_EQ(loaded->boardSize, *c.size) << c.what << " on " << selected;
        }
    }

    // A 9 x 9 game saved and opened while 19 x 19 is selected comes back on 9 x 9, its dud bomb
    // and pass as such and not as stones in the corner of the larger board.
    TempDir dir;
    CTessikDoc game;
    StartGame(game, 9);
    PlayAll(game, {{5, 5}, {0, 0}, {3, 3}, {-1, -1}, {7, 7}});
    ASSERT_TRUE(SaveRecordFile(game, dir.Path("small.wyr")).ok);
    CTessikDoc doc;
    StartGame(doc, 19);
    PlayAll(doc, {{10, 10}});
    ASSERT_TRUE(OpenRecordFile(doc, dir.Path("small.wyr")).ok);
    EXPECT_EQ(doc.BoardSize(), 9);
    EXPECT_EQ(doc.Record(), game.Record());
    EXPECT_FALSE(doc.IsModified());
    doc.GoToEnd();
    EXPECT_EQ(Picture(doc.Current().Bottom(), 9), Picture(game.Current().Bottom(), 9));
    EXPECT_EQ(Picture(doc.Current().Bottom(), 9)[2], "..F......");
}

TEST(RecordFile, EmptyFileOpensAsEmptyGame) {
    TempDir dir;
    WriteBytes(dir.Path("empty.wyr"), "");
    CTessikDoc doc;
    StartGame(doc, 9);
    // Two moves are played first, so an empty record afterwards shows that the old game was really
    // replaced.
    PlayAll(doc, {{5, 5}, {4, 4}});
    const FileResult r = OpenRecordFile(doc, dir.Path("empty.wyr"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(doc.Record().empty());
    EXPECT_FALSE(doc.CanStepForward());
    EXPECT_EQ(doc.Title(), "empty.wyr");
}

TEST(RecordFile, RefusedFileLeavesNewEmptyGame) {
    TempDir dir;
    const std::string entry = Bytes({4, 0, 0, 0, 5, 0, 0, 0});
    const std::string damaged[] = {
        Bytes({7}),
        Bytes({3, 0}) + entry,
        Bytes({1, 0}) + entry + Bytes({9}),
        Bytes({1, 0, 23, 0, 0, 0, 1, 0, 0, 0}),
        Bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff}),
        RecordWithoutSize({{4, 4}, {20, 20}}),
        EncodeRecord({{4, 4}, {19, 19}}, 9),
        EncodeRecord({{4, 4}}, 21),
        EncodeRecord({{4, 4}}, 9) + Bytes({0}),
        // Found by fuzzing: entries in the border row and column, replayed on any board,
        // wrote stones into the border cells and left a string of both colours.
        // (fuzz/corpus/record/border-entries.wyr)
        RecordWithoutSize({{19, 0},
                           {0, 12},
                           {2, 3},
                           {0, 0},
                           {4, 4},
                           {4, 13},
                           {0, 2},
                           {3, 0},
                           {0, 1},
                           {0, 2},
                           {1, 1},
                           {0, 13},
                           {0, 3},
                           {3, 0}}),
    };
    for (const std::string& bytes : damaged) {
        const std::string path = dir.Path("damaged.wyr");
        WriteBytes(path, bytes);
        CTessikDoc doc;
        StartGame(doc, 13);
        PlayAll(doc, {{5, 5}, {4, 4}, {6, 6}});
        doc.SetPathName("/somewhere/earlier.wyr");
        const FileResult r = OpenRecordFile(doc, path);
        EXPECT_FALSE(r.ok) << Hex(bytes);
        EXPECT_EQ(r.message, "非预期的文件格式。");
        CTessikDoc fresh;
        StartGame(fresh, 13);
        EXPECT_TRUE(doc.Record().empty());
        EXPECT_EQ(doc.MoveCount(), 0);
        EXPECT_EQ(doc.Current().Holo(), fresh.Current().Holo());
        EXPECT_EQ(doc.Current().Shown(), fresh.Current().Shown());
        EXPECT_FALSE(doc.IsModified());
        // A later Save must not write the empty game over the earlier file.
        EXPECT_EQ(doc.PathName(), "");
        EXPECT_EQ(doc.Title(), "Weyra");
        EXPECT_EQ(ReadBytes(path), bytes);
    }
}

TEST(RecordFile, UnreadableFileLeavesTheGame) {
    TempDir dir;
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{5, 5}, {4, 4}});
    const std::string missing = dir.Path("missing.wyr");
    const FileResult r = OpenRecordFile(doc, missing);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "没有找到 " + missing + "。");
    // Unlike a damaged file, a missing one must cost the user nothing: record, position and
    // unsaved state all stay.
    EXPECT_EQ(doc.Record(), (std::vector<MovePoint>{{5, 5}, {4, 4}}));
    EXPECT_EQ(doc.MoveCount(), 2);
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
