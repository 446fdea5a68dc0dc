// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "tools/convert.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "model/document.h"
#include "model/record_file.h"
#include "model/sgf.h"

namespace {

constexpr char kUsage[] = "usage: weyra-tool convert IN OUT [--size 19|13|9]\n";

std::string Extension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

}  // namespace

int RunConvert(const std::vector<std::string>& args, std::ostream& err) {
    std::vector<std::string> files;
    std::optional<int> size;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--size") {
            if (i + 1 == args.size() ||
                (args[i + 1] != "19" && args[i + 1] != "13" && args[i + 1] != "9")) {
                err << kUsage;
                return 2;
            }
            size = std::stoi(args[++i]);
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) {
        err << kUsage;
        return 2;
    }
    const std::string& in = files[0];
    const std::string& out = files[1];
    const bool toSgf = Extension(in) == ".wyr" && Extension(out) == ".sgf";
    const bool toRecord = Extension(in) == ".sgf" && Extension(out) == ".wyr";
    if (!toSgf && !toRecord) {
        err << "weyra-tool: convert turns a .wyr file into a .sgf file or a .sgf file into a .wyr "
               "file\n"
            << kUsage;
        return 2;
    }

    // The same document steps as the menu commands: open and export, or import into a new game
    // and save.
    // An SGF file's SZ (19 x 19 when it has none) and the board a record file names decide
    // whatever --size says; only for a record that names none does --size select the board it
    // opens on, else its smallest board, which opening it on the smallest board gives.
    CTessikDoc doc;
    doc.SelectBoardSize(size.value_or(toSgf ? 9 : 19));
    FileResult r = toSgf ? OpenRecordFile(doc, in) : ImportSgfFile(doc, in);
    if (r.ok) r = toSgf ? ExportSgfFile(doc, out) : SaveRecordFile(doc, out);
    if (!r.ok) {
        err << r.message << '\n';
        return 1;
    }
    return 0;
}
