// The program's own record file (.wyr): the game record and nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "model/file_result.h"

// The file's bytes for a record: the archive count (16 bits, or 0xFFFF and 32 bits from 65535
// on), then column and row of every entry, all little-endian.
std::string EncodeRecord(const std::vector<MovePoint>& record);

// The record held by a file's bytes, or nothing when they are not exactly a count and that many
// entries with columns and rows in 0..21. No bytes at all are an empty record.
std::optional<std::vector<MovePoint>> DecodeRecord(std::string_view bytes);

// The number of bytes a file must have for the count its first bytes give, or nothing when
// they end inside the count. Lets a reader refuse a file before reading all of it.
std::optional<uint64_t> RecordFileSize(std::string_view head);
constexpr size_t kRecordHeadBytes = 6;

// Save As: writes every record entry; on success the document is unmodified and named after the
// file.
FileResult SaveRecordFile(CTessikDoc& doc, const std::string& path);
// Open: resets the document, then loads the record; the board stays empty at move 0. A file that
// is refused leaves a new, empty document.
FileResult OpenRecordFile(CTessikDoc& doc, const std::string& path);
