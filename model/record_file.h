// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The program's own record file (.wyr): the game record and the board it was played on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "model/file_result.h"

// The file's bytes for a record on the n x n board: the archive count (16 bits, or 0xFFFF and
// 32 bits from 65535 on), column and row of every entry, then "WYSZ" and n, all little-endian.
// Readers that take only the count and the entries read such a file as before.
std::string EncodeRecord(const std::vector<MovePoint>& record, int boardSize);

struct DecodedRecord {
    std::vector<MovePoint> entries;
    int boardSize = 0;  // the board the file names; 0 for a file written before files named it
    bool operator==(const DecodedRecord&) const = default;
};
// The record held by a file's bytes, or nothing when they are not exactly a count, that many
// entries with columns and rows in 0..21 and, if anything, the board size 9, 13 or 19 behind
// them. No bytes at all are an empty record.
std::optional<DecodedRecord> DecodeRecord(std::string_view bytes);

// The number of bytes the count its first bytes give and that many entries take, or nothing
// when they end inside the count; a file is that long, or longer by its board size. Lets a
// reader refuse a file before reading all of it.
std::optional<uint64_t> RecordFileSize(std::string_view head);
constexpr size_t kRecordHeadBytes = 6;
constexpr size_t kRecordSizeBytes = 8;  // "WYSZ" and the board size

// True when every entry is on the n x n board, its pass point or its dud point.
bool RecordFitsBoard(const std::vector<MovePoint>& record, int n);
// The board a record that does not name one opens on while the n x n board is selected: that one
// when the record fits it, else the smallest of 9, 13 and 19 that it fits; nothing when it fits
// none.
std::optional<int> RecordBoardSize(const std::vector<MovePoint>& record, int selectedSize);

struct LoadedRecord {
    std::vector<MovePoint> entries;
    int boardSize = 0;
};
// What Open accepts from a file's bytes while the n x n board is selected: the record and the
// board it needs (the one the file names, else as RecordBoardSize chooses), or nothing for a
// damaged file or a record that does not fit that board.
std::optional<LoadedRecord> LoadRecordBytes(std::string_view bytes, int selectedSize);

struct RecordRead {
    FileResult result;
    bool damaged = false;  // read and refused, as opposed to not readable at all
    LoadedRecord record;
};
// Reads a record file for Open while the n x n board is selected; nothing changes.
RecordRead ReadRecordFile(const std::string& path, int selectedSize);
// The rest of Open: selects the record's board when it is not the selected one (a new game, as
// the board-size command makes), resets the document and takes the record and the file's name.
void LoadRecord(CTessikDoc& doc, LoadedRecord record, const std::string& path);

// Save As: writes every record entry and the board size; on success the document is unmodified
// and named after the file.
FileResult SaveRecordFile(CTessikDoc& doc, const std::string& path);
// Open: the record's board, a reset, then the record; the board stays empty at move 0. A file
// that is refused leaves a new, empty document; one that cannot be read leaves the game.
FileResult OpenRecordFile(CTessikDoc& doc, const std::string& path);
