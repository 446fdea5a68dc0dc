// The record-file loader on arbitrary bytes: refused cleanly, or loaded into a game that
// replays to its end with the invariants intact.
#include <cstdlib>
#include <string_view>

#include "fuzz/replay_check.h"
#include "model/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto record = DecodeRecord(bytes);
    if (!record) return 0;
    if (DecodeRecord(EncodeRecord(*record)) != record)
        std::abort();  // saves back to the same record
    for (int n : {9, 13, 19}) ReplayAndCheck(*record, n);
    return 0;
}
