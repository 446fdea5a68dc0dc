// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// SGF export of the game record and import of a file's main-line moves.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "model/file_result.h"
#include "model/game_info.h"

// The exported file for a record on an n x n board: the header line, one ;B[..] or ;W[..] node
// per entry (colour by parity, letter = 96 + value; a pass as an empty move, a dud bomb as an
// empty move marked DU[]), a line break after every tenth node, ")".
// What the root says beside the board: KM when komi is not empty, HA when handicap is not 0,
// then PB, PW, BR, WR, RE, DT, EV, GN and CA[UTF-8] with game information; its comment follows
// the header line after a blank line, and a move's comment is C on its node. Without any of it
// the text is exactly the bare record's.
struct SgfHeader {
    GameInfo info;
    std::string komi;
    int handicap = 0;
};
std::string SgfText(const std::vector<MovePoint>& record, int boardSize,
                    const SgfHeader& header = {});

// How property values are stepped over: byte by byte, or by the characters of a double-byte
// encoding, whose second byte may be ']' or '\'.
enum class SgfCharset { kBytes, kGb18030, kBig5, kShiftJis, kEucKr };

// The charset a CA value names (GB2312, GBK, Big5, Shift_JIS, EUC-KR, UTF-8, ... in their
// usual spellings), or nothing for a name that is not known.
std::optional<SgfCharset> CharsetFromName(std::string_view name);
// True when every byte of text belongs to a whole character of the charset.
bool IsValidIn(SgfCharset charset, std::string_view text);

struct SgfParse {
    enum class Error {
        kNone,
        kNotSgf,
        kIncomplete,
        kDamaged,
        kBadMove,
        kBadSetup,
        kClearedPoints,
        kBadSize
    };
    Error error = Error::kNone;
    size_t offset = 0;                        // kDamaged: the byte that does not fit
    int moveNumber = 0;                       // kBadMove: which move of the main line
    std::string value;                        // kBadMove, kBadSetup, kBadSize: as written
    SgfCharset charset = SgfCharset::kBytes;  // the one the file was read with
    int boardSize = 0;                        // the board the entries are for
    int games = 0;                            // game trees in the file
    std::vector<MovePoint> entries;           // the record entries of the main line, in order
    // PB, PW, BR, WR, RE, DT, EV, GN and the root's C in UTF-8, and each move node's C by the
    // number of the entry its move made (counted on from the record's entries, as the colours).
    GameInfo info;
    std::optional<std::string> komi;      // the root node's KM, as written
    std::optional<std::string> handicap;  // the root node's HA, as written
    bool ok() const { return error == Error::kNone; }
};

// The main line (first variation at every branch) of the first game tree in text, as record
// entries. The root node's SZ (19, 13, 9) decides the board; a file without SZ is 19 x 19.
// Each node gives its AB points, its AW points (a rectangle aa:cc row by row), then its move: a
// point of the board, or a pass (empty, tt, or the pass point's letters) or a dud bomb (the dud
// point's letters, or empty with DU); blanks and line breaks around a point are skipped. Colour
// goes by entry number, counted on from the recordLength entries already there when the board
// stays, and a stone of the other colour gets a pass before it. AE, other letters and other sizes
// refuse the file. The charset comes from the root node's CA, else from what the bytes are valid
// in.
SgfParse ParseSgf(std::string_view text, int selectedSize, size_t recordLength = 0);
// The same, stepping over values with the given charset whatever the file says.
SgfParse ParseSgfAs(std::string_view text, int selectedSize, SgfCharset charset,
                    size_t recordLength = 0);

// The text the user is shown for a refused parse of the file at path.
std::string SgfErrorText(const SgfParse& parse, const std::string& path);
// The information that only the first of several games was imported; empty for one game.
std::string SgfCollectionText(const SgfParse& parse, const std::string& path);

// Writes the whole record; the document does not change. The komi is written only when it is
// not 7.5 and the handicap only when there is one, so that a plain game's file stays as it was.
FileResult ExportSgfFile(const CTessikDoc& doc, const std::string& path);
// Reads the file for an import into doc; nothing changes. parse.boardSize names the board the
// entries need: when it is not the selected one, the board size is to be selected first.
FileResult ReadSgfFile(const std::string& path, const CTessikDoc& doc, SgfParse& parse);
// Appends the entries to the record and marks the document modified; a KM that reads as a
// komi sets the game's, and an HA of 2 to 9 names the handicap of a record that was empty.
void AppendSgfEntries(CTessikDoc& doc, const SgfParse& parse);
// The whole import without questions: the file is read, the board size it needs selected,
// and its entries appended; the notice names a collection.
FileResult ImportSgfFile(CTessikDoc& doc, const std::string& path);
