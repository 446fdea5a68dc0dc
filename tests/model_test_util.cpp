// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "tests/model_test_util.h"

#include "model/record_file.h"

// Builds, plays and prints positions for the model tests. Stones are written straight into the
// layers, past the rules of play, so the code that places them must also rebuild what is derived
// from them. Picture turns a layer back into text to compare with the drawing.
void StartGame(CTessikDoc& doc, int n) {
    doc.SelectBoardSize(n);
}

// Expects a fresh board, since cells are only written, never cleared.
void SetPosition(CTessikDoc& doc, const std::vector<std::string>& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            int v = kEmpty;
            switch (rows[r][c]) {
                case 'X':
                    v = kBlack;
                    break;
                case 'O':
                    v = kWhite;
                    break;
                case 'F':
                    v = kFlower;
                    break;
                default:
                    // Any other character, '.' included, leaves its cell as it was.
                    continue;
            }
            // Board points count from 1: the third character of the first string is column 3, row
            // 1.
            const int col = static_cast<int>(c) + 1, row = static_cast<int>(r) + 1;
            PositionTestAccess::Bottom(Live(doc)).Set(col, row, v);
            PositionTestAccess::Holo(Live(doc)).Set(col, row, v);
        }
    }
    // Set changes cells only, so the string lists are formed once all stones are in place.
    Live(doc).RebuildBottomStrings();
    Live(doc).RebuildHoloStrings(std::nullopt);
}

// Colours come first, so that the capture step runs on them; captures can change the position, so
// colours are decided again.
void SettleFlowers(CTessikDoc& doc) {
    Live(doc).RecomputeFlowerColours();
    Live(doc).RebuildHoloStrings(std::nullopt);
    Live(doc).RunCaptureStep(doc.ManualCapture());
    Live(doc).RecomputeFlowerColours();
}

void PlayAll(CTessikDoc& doc, const std::vector<MovePoint>& moves) {
    for (const MovePoint& p : moves) {
        // These markers are the same for every board size, unlike the document's own pass point.
        if (p == MovePoint{0, 0}) {
            doc.DudBomb();
        } else if (p == MovePoint{-1, -1}) {
            doc.Pass();
        } else {
            doc.PlayMove(p.col, p.row);
        }
    }
}

std::vector<std::string> Picture(const Layer& layer, int n) {
    std::vector<std::string> rows;
    for (int r = 1; r <= n; ++r) {
        std::string line;
        for (int c = 1; c <= n; ++c) {
            switch (layer.At(c, r)) {
                case kEmpty:
                    line += '.';
                    break;
                case kBlack:
                    line += 'X';
                    break;
                case kWhite:
                    line += 'O';
                    break;
                case kFlower:
                    line += 'F';
                    break;
                default:
                    // Works for single-digit codes: 5 gives '5'.
                    line += static_cast<char>('0' + layer.At(c, r));
                    break;
            }
        }
        rows.push_back(line);
    }
    return rows;
}

std::string RecordWithoutSize(const std::vector<MovePoint>& record) {
    std::string bytes = EncodeRecord(record, 9);
    // The size is the tail of the encoded bytes, so the 9 passed above is cut off with it.
    bytes.resize(bytes.size() - kRecordSizeBytes);
    return bytes;
}
