// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// SGF import on arbitrary text: refused with a message, or its entries, exactly as the import
// takes them, replay with the invariants intact, and the program's own export of them reads
// back unchanged.
#include <cstdlib>
#include <string_view>

#include "fuzz/replay_check.h"
#include "model/sgf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int selected : {9, 13, 19}) {
        const SgfParse parse = ParseSgf(text, selected);
        if (!parse.ok()) {
            if (SgfErrorText(parse, "x.sgf").empty()) std::abort();
            continue;
        }
        const int n = parse.boardSize;
        const SgfParse again = ParseSgf(SgfText(parse.entries, n), n);
        if (!again.ok() || again.boardSize != n || again.entries != parse.entries) std::abort();
        ReplayAndCheck(parse.entries, n);
    }
    return 0;
}
