// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Arbitrary command sequences on the document, invariants checked after every line. The file
// commands work on a few names in a folder of the fuzzer's own, so that a game saved, exported,
// opened and imported again, files of the other kind and a folder in place of a file are all
// reached without touching anything else on the disk.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/invariants.h"
#include "tools/script_runner.h"

namespace {

std::string folder;

// Every name a file command may use; what the script named only chooses one of them.
constexpr const char* kNames[] = {"a.wyr", "b.sgf", "a.sgf", "b.wyr", "folder", "missing.wyr"};
constexpr size_t kNameCount = sizeof kNames / sizeof kNames[0];

std::string FileFor(const std::string& command, const std::string& argument) {
    size_t pick = 0;
    for (unsigned char c : argument) pick = pick * 31 + c;
    pick %= kNameCount;
    // A save never creates the name kept missing.
    if (std::string(kNames[pick]) == "missing.wyr" && (command == "save" || command == "export"))
        pick = 0;
    return folder + "/" + kNames[pick];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Memory when there is /dev/shm: a save syncs its file, which a disk would make slow.
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string name = std::string(base) + "/weyra-script-fuzz-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    folder = name;
    std::filesystem::create_directory(folder + "/folder");
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input starts from the same files, whatever the one before saved.
    for (const char* name : kNames)
        if (std::string(name) != "folder") std::filesystem::remove(folder + "/" + name);

    std::ostringstream out;
    ScriptRunner runner(out);
    std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    std::string line;
    int lines = 0, fileCommands = 0;
    while (std::getline(in, line) && lines++ < 400) {
        // The mode and hint commands would start an engine; words may follow blanks and tabs,
        // as the runner reads.
        std::istringstream words(line);
        std::string command, argument;
        words >> command >> argument;
        if (command == "mode" || command == "hint") continue;
        if (command == "save" || command == "open" || command == "export" || command == "import") {
            if (argument.empty() || ++fileCommands > 16) continue;
            line = command + " " + FileFor(command, argument);
        }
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
