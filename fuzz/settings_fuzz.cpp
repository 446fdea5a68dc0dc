// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The engine settings file on arbitrary bytes: whatever it holds, the choice read from it is a
// usable one (a level GNU Go takes, a command that splits), and saving that choice and reading it
// back gives the same choice.
#include <stdlib.h>

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine_settings.h"

namespace {

std::string folder;
long serial = 0;

// A name of its own for every file: Qt keeps what it read of a settings file by its name, and a
// file rewritten within the same millisecond at the same size would be taken as unchanged.
std::string FreshName() {
    return folder + "/engine-" + std::to_string(serial++) + ".conf";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string name = std::string(base) + "/weyra-settings-fuzz-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    folder = name;
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = FreshName();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    const EngineChoice choice = LoadEngineChoiceFile(file);
    std::filesystem::remove(file);
    if (choice.gnugoLevel < 1 || choice.gnugoLevel > 10) std::abort();
    const EngineCommand command = CommandOfChoice(choice);
    if (choice.commandLine.find_first_not_of(" \t") == std::string::npos && !IsGnuGo(command))
        std::abort();  // a blank command line is GNU Go

    const std::string again = FreshName();
    SaveEngineChoiceFile(again, choice);
    const EngineChoice back = LoadEngineChoiceFile(again);
    std::filesystem::remove(again);
    if (back.commandLine != choice.commandLine || back.gnugoLevel != choice.gnugoLevel)
        std::abort();
    return 0;
}
