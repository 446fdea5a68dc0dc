// Arbitrary command sequences on the document, invariants checked after every line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/invariants.h"
#include "tools/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ostringstream out;
    ScriptRunner runner(out);
    std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    std::string line;
    int lines = 0;
    while (std::getline(in, line) && lines++ < 400) {
        // File commands would touch the disk (the file fuzzers cover the loaders) and the mode
        // and hint commands would start an engine; words may follow blanks and tabs, as the runner
        // reads.
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "save" || command == "open" || command == "export" || command == "import" ||
            command == "mode" || command == "hint")
            continue;
        runner.RunLine(line);
        const std::string broken = CheckInvariants(runner.Document());
        if (!broken.empty()) {
            std::fprintf(stderr, "invariant broken after '%s':\n%s\n", line.c_str(),
                         broken.c_str());
            std::abort();
        }
    }
    return 0;
}
