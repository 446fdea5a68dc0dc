// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// weyra-tool render on arbitrary files and options: a picture of the board window's size, or a
// message for the user, never both and never neither.
#include <stdlib.h>

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "view/render.h"

namespace {

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string name = std::string(base) + "/weyra-render-fuzz-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    folder = name;
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

// The first two bytes are the options, the rest the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t flags = data[0], move = data[1];
    RenderOptions options;
    constexpr int kSizes[] = {0, 9, 13, 19};
    if (const int n = kSizes[flags >> 1 & 3]) options.boardSize = n;
    constexpr NumberMode kNumbers[] = {NumberMode::kNone, NumberMode::kLast, NumberMode::kLastTen,
                                       NumberMode::kAll};
    options.numbers = kNumbers[flags >> 3 & 3];
    options.bottomLayer = flags >> 5 & 1;
    options.flowerStyle = flags >> 6 & 1;
    if (move != 0xff) options.move = move >= 0xf0 ? -(move - 0xef) : move;

    const std::string file = folder + ((flags & 1) ? "/game.sgf" : "/game.wyr");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data) + 2, static_cast<std::streamsize>(size - 2));
    CTessikDoc doc;
    const RenderOutcome outcome = RenderGameFile(doc, file, options);
    std::filesystem::remove(file);
    if (outcome.image.isNull() == outcome.error.empty()) std::abort();
    if (!outcome.image.isNull() && outcome.image.size() != QSize(600, 630)) std::abort();
    return 0;
}
