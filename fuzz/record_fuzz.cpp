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
        if (DecodeRecord(EncodeRecord(loaded->entries)) != loaded->entries)
            std::abort();  // saves back to the same record
        if (!RecordFitsBoard(loaded->entries, loaded->boardSize)) std::abort();
        ReplayAndCheck(loaded->entries, loaded->boardSize);
    }
    return 0;
}
