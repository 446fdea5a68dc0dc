// SGF export of the game record and import of a file's main-line moves.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "model/file_result.h"

// The exported file for a record on an n x n board: the header line, one ;B[..] or ;W[..] node
// per entry (colour by parity, letter = 96 + value), a line break after every tenth node, ")".
std::string SgfText(const std::vector<MovePoint>& record, int boardSize);

// How property values are stepped over: byte by byte, or by the characters of a double-byte
// encoding, whose second byte may be ']' or '\'.
enum class SgfCharset { kBytes, kGb18030, kBig5, kShiftJis, kEucKr };

// The charset a CA value names (GB2312, GBK, Big5, Shift_JIS, EUC-KR, UTF-8, ... in their
// usual spellings), or nothing for a name that is not known.
std::optional<SgfCharset> CharsetFromName(std::string_view name);
// True when every byte of text belongs to a whole character of the charset.
bool IsValidIn(SgfCharset charset, std::string_view text);

struct SgfParse {
    enum class Error { kNone, kNotSgf, kIncomplete, kDamaged, kBadMove };
    Error error = Error::kNone;
    size_t offset = 0;                        // kDamaged: the byte that does not fit
    int moveNumber = 0;                       // kBadMove: which move of the main line
    std::string value;                        // kBadMove: the value as written
    SgfCharset charset = SgfCharset::kBytes;  // the one the file was read with
    std::vector<MovePoint> moves;             // the main line's B and W moves, in order
    bool ok() const { return error == Error::kNone; }
};

// The moves of the main line (first variation at every branch) of the first game tree in text.
// Empty values and tt are passes on the n x n board; other values must be two letters a..u.
// The charset comes from the root node's CA, else from what the bytes are valid in.
SgfParse ParseSgf(std::string_view text, int boardSize);
// The same, stepping over values with the given charset whatever the file says.
SgfParse ParseSgfAs(std::string_view text, int boardSize, SgfCharset charset);

// The text the user is shown for a refused parse of the file at path.
std::string SgfErrorText(const SgfParse& parse, const std::string& path);

// Writes the whole record; the document does not change.
FileResult ExportSgfFile(const CTessikDoc& doc, const std::string& path);
// Appends the file's moves to the record and marks the document modified.
FileResult ImportSgfFile(CTessikDoc& doc, const std::string& path);
