// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The record-file loader on arbitrary bytes: refused cleanly, or loaded, exactly as Open takes
// it, into a game that replays to its end with the invariants intact.
#include <cstdlib>
#include <string_view>

#include "fuzz/replay_check.h"
#include "model/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int selected : {9, 13, 19}) {
        const auto loaded = LoadRecordBytes(bytes, selected);
        if (!loaded) continue;
        // Saved, it opens again as the same record on the same board, whatever is selected.
        const std::string saved = EncodeRecord(loaded->entries, loaded->boardSize);
        if (DecodeRecord(saved) != DecodedRecord{loaded->entries, loaded->boardSize}) std::abort();
        for (int other : {9, 13, 19}) {
            const auto again = LoadRecordBytes(saved, other);
            if (!again || again->boardSize != loaded->boardSize) std::abort();
        }
        if (!RecordFitsBoard(loaded->entries, loaded->boardSize)) std::abort();
        ReplayAndCheck(loaded->entries, loaded->boardSize);
    }
    return 0;
}
