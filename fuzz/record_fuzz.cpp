// The record-file loader on arbitrary bytes: refused cleanly, or loaded into a game that
// replays to its end with the invariants intact.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/globals.h"
#include "model/record_file.h"
#include "tests/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto record = DecodeRecord(bytes);
    if (!record) return 0;
    if (DecodeRecord(EncodeRecord(*record)) != record) std::abort();  // saves back to the same record
    for (int n : {9, 13, 19}) {
        SelectBoardFlags(n);
        CTessikDoc doc;
        doc.OnNewDocument();
        doc.m_moveList = *record;
        for (int i = 0; i < 3 && doc.CanStepForward(); ++i) doc.StepForward();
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
