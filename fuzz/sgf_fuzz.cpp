// SGF import on arbitrary text: refused with a message, or its moves replay with the
// invariants intact, and the program's own export of them reads back unchanged.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/globals.h"
#include "model/sgf.h"
#include "tests/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int n : {9, 13, 19}) {
        const SgfParse parse = ParseSgf(text, n);
        if (!parse.ok()) {
            if (SgfErrorText(parse, "x.sgf").empty()) std::abort();
            continue;
        }
        const SgfParse again = ParseSgf(SgfText(parse.moves, n), n);
        if (!again.ok() || again.moves != parse.moves) std::abort();
        SelectBoardFlags(n);
        CTessikDoc doc;
        doc.OnNewDocument();
        doc.m_moveList = parse.moves;
        if (doc.m_moveList.size() > 400) doc.m_moveList.resize(400);  // replay cost, not parsing
        doc.GoToEnd();
        doc.StepBack();
        doc.ShowPosition(false);
        const std::string broken = CheckInvariants(doc);
        if (!broken.empty()) {
            std::fprintf(stderr, "%s\n", broken.c_str());
            std::abort();
        }
    }
    return 0;
}
