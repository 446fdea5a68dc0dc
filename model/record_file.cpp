// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/record_file.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "model/file_io.h"

namespace {

constexpr char kUnexpectedFormat[] = "非预期的文件格式。";
// A two-byte count of this value means that the real count follows in four bytes, so a record of
// exactly 65535 entries already takes the long form.
constexpr uint32_t kLongCount = 0xFFFF;
constexpr int32_t kLastLayerIndex = kLayerSide - 1;
// Marks the board size behind the entries, where readers of the count and entries never look.
constexpr std::string_view kSizeTag = "WYSZ";

// Lowest byte first, whatever the machine's own order: 300 (0x012C) in 2 bytes goes out as 2C 01.
void PutLe(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Checks no bounds: the caller must know that at + bytes lies within `in`.
uint32_t GetLe(std::string_view in, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint32_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
    return v;
}

// The last component of the path, extension included: "games/a.rec" gives "a.rec".
std::string FileTitle(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

std::string EncodeRecord(const std::vector<MovePoint>& record, int boardSize) {
    std::string out;
    out.reserve(kRecordHeadBytes + 8 * record.size() + kRecordSizeBytes);
    const uint32_t n = static_cast<uint32_t>(record.size());
    if (n < kLongCount) {
        PutLe(out, n, 2);
    } else {
        PutLe(out, kLongCount, 2);
        PutLe(out, n, 4);
    }
    for (const MovePoint& p : record) {
        PutLe(out, static_cast<uint32_t>(p.col), 4);
        PutLe(out, static_cast<uint32_t>(p.row), 4);
    }
    out += kSizeTag;
    PutLe(out, static_cast<uint32_t>(boardSize), 4);
    return out;
}

// The length that the count and entries must have, without the board size behind them, or nothing
// when `head` is too short to hold its count. A count of 3 gives 2 + 8 * 3 = 26 bytes. The sum is
// done in 64 bits because 8 times a four-byte count can overflow 32.
std::optional<uint64_t> RecordFileSize(std::string_view head) {
    // An empty file is a valid record without entries, not a truncated one.
    if (head.empty()) return 0;
    if (head.size() < 2) return std::nullopt;
    const uint32_t shortCount = GetLe(head, 0, 2);
    if (shortCount != kLongCount) return 2 + 8 * uint64_t{shortCount};
    if (head.size() < 6) return std::nullopt;
    return 6 + 8 * uint64_t{GetLe(head, 2, 4)};
}

std::optional<DecodedRecord> DecodeRecord(std::string_view bytes) {
    // The count is only believed once the file is exactly as long as it says.
    const std::optional<uint64_t> size = RecordFileSize(bytes.substr(0, kRecordHeadBytes));
    // Both lengths are accepted because the board size is optional: with a count of 3, either 26
    // bytes or 26 + kRecordSizeBytes.
    if (!size || (*size != bytes.size() && *size + kRecordSizeBytes != bytes.size()))
        return std::nullopt;
    DecodedRecord decoded;
    // Stops here because there is no count to read below.
    if (bytes.empty()) return decoded;
    const std::string_view entries = bytes.substr(0, static_cast<size_t>(*size));
    const std::string_view tail = bytes.substr(entries.size());
    if (!tail.empty()) {
        const uint32_t named = GetLe(tail, 4, 4);
        if (!tail.starts_with(kSizeTag) || (named != 9 && named != 13 && named != 19))
            return std::nullopt;
        decoded.boardSize = static_cast<int>(named);
    }
    // From here the length stands for the count: 26 bytes with a two-byte head give (26 - 2) / 8 =
    // 3 entries.
    const size_t head = GetLe(entries, 0, 2) == kLongCount ? 6 : 2;
    const uint64_t n = (entries.size() - head) / 8;
    // Move numbers are ints throughout the game.
    if (n > static_cast<uint64_t>(INT_MAX)) return std::nullopt;

    decoded.entries.reserve(static_cast<size_t>(n));
    for (size_t at = head; at < entries.size(); at += 8) {
        // Values from 0x80000000 up turn negative in the cast, which is why the test below also
        // checks for less than 0.
        const MovePoint p{static_cast<int32_t>(GetLe(entries, at, 4)),
                          static_cast<int32_t>(GetLe(entries, at + 4, 4))};
        // The layers have no cell for anything else.
        if (p.col < 0 || p.col > kLastLayerIndex || p.row < 0 || p.row > kLastLayerIndex)
            return std::nullopt;
        decoded.entries.push_back(p);
    }
    return decoded;
}

FileResult SaveRecordFile(CTessikDoc& doc, const std::string& path) {
    // The document is touched only after the write succeeded; on failure it keeps its modified
    // flag, path and title.
    if (FileResult r = WriteFileReplacing(path, EncodeRecord(doc.Record(), doc.BoardSize())); !r.ok)
        return r;
    doc.SetModifiedFlag(false);
    doc.SetPathName(path);
    doc.SetTitle(FileTitle(path));
    return FileResult::Ok();
}

// True when each entry is a point of the n x n board or one of its two marks; for n = 9 these are
// the pass {11, 10} and the dud {11, 11}. An empty record fits any size.
bool RecordFitsBoard(const std::vector<MovePoint>& record, int n) {
    const MovePoint pass{n + 2, n + 1}, dud{n + 2, n + 2};
    return std::all_of(record.begin(), record.end(), [&](MovePoint p) {
        return (p.col >= 1 && p.col <= n && p.row >= 1 && p.row <= n) || p == pass || p == dud;
    });
}

// One record can fit several sizes: {11, 10} is a pass on 9 x 9 but a point on 13 x 13 and 19 x
// 19. The selected size therefore goes first, and the others follow from the smallest up.
std::optional<int> RecordBoardSize(const std::vector<MovePoint>& record, int selectedSize) {
    if (RecordFitsBoard(record, selectedSize)) return selectedSize;
    for (int n : {9, 13, 19})
        if (RecordFitsBoard(record, n)) return n;
    return std::nullopt;
}

// `selectedSize` matters only when the bytes name no size. A named size is binding: if the entries
// do not fit it, the record is refused and no other size is tried.
std::optional<LoadedRecord> LoadRecordBytes(std::string_view bytes, int selectedSize) {
    std::optional<DecodedRecord> decoded = DecodeRecord(bytes);
    if (!decoded) return std::nullopt;
    // Entries off the board would write stones into the border cells.
    const std::optional<int> n =
        decoded->boardSize == 0 ? RecordBoardSize(decoded->entries, selectedSize)
        : RecordFitsBoard(decoded->entries, decoded->boardSize) ? std::optional(decoded->boardSize)
                                                                : std::nullopt;
    if (!n) return std::nullopt;
    return LoadedRecord{std::move(decoded->entries), *n};
}

// Touches no document. `damaged` is set only for contents that were read and refused; a failure to
// open or read returns earlier with its own result.
RecordRead ReadRecordFile(const std::string& path, int selectedSize) {
    RecordRead read;
    InputFile in;
    if (read.result = in.Open(path); !read.result.ok) return read;
    std::string bytes;
    if (read.result = in.Read(kRecordHeadBytes, bytes); !read.result.ok) return read;
    // A count that does not match the file's size refuses it before the rest is read.
    const std::optional<uint64_t> size = RecordFileSize(bytes);
    std::optional<LoadedRecord> record;
    if (size && (*size == in.Size() || *size + kRecordSizeBytes == in.Size())) {
        if (read.result = in.ReadRest(bytes); !read.result.ok) return read;
        record = LoadRecordBytes(bytes, selectedSize);
    }
    if (!record) {
        read.damaged = true;
        read.result = FileResult::Fail(kUnexpectedFormat);
        return read;
    }
    read.record = std::move(*record);
    return read;
}

// Does not check that the entries fit `record.boardSize`; LoadRecordBytes has done so for what it
// returns. The board size is set before the entries that depend on it.
void LoadRecord(CTessikDoc& doc, LoadedRecord record, const std::string& path) {
    if (record.boardSize != doc.BoardSize()) doc.SelectBoardSize(record.boardSize);
    doc.DeleteContents();
    doc.SetRecord(std::move(record.entries));
    doc.SetModifiedFlag(false);
    doc.SetPathName(path);
    doc.SetTitle(FileTitle(path));
}

FileResult OpenRecordFile(CTessikDoc& doc, const std::string& path) {
    // A file that cannot be read at all, or is too large to be read, leaves the game as it was;
    // only a file that was read and refused replaces it with a new, empty one.
    RecordRead read = ReadRecordFile(path, doc.BoardSize());
    // A damaged read also carries a failed result, so the next line still reports the error after
    // the game was replaced.
    if (read.damaged) doc.OnNewDocument();
    if (!read.result.ok) return read.result;
    LoadRecord(doc, std::move(read.record), path);
    return FileResult::Ok();
}
