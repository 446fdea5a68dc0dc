// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// weyra-tool: the game's batch interface.
#include <QApplication>
#include <QCoreApplication>
#include <QSaveFile>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_command.h"
#include "tools/convert.h"
#include "tools/script_runner.h"
#include "view/render.h"
#include "weyra_version.h"

namespace {

// Picks a subcommand from the first argument and runs it to an exit status: script plays command
// lines through a ScriptRunner, convert hands its words to RunConvert(), and render draws a game
// file to an image. Status 0 means done, 1 means the work failed or a script held bad commands,
// and 2 means bad usage or an unreadable script. Script and render each build their own Qt
// application object before the work that needs it, while convert runs without one.
constexpr const char* kUsage =
    "usage: weyra-tool script [--engine \"COMMAND\"] [FILE]\n"
    "       weyra-tool convert IN OUT [--size 19|13|9]\n"
    "       weyra-tool render IN OUT.png|OUT.svg [--size 19|13|9] [--move K]\n"
    "                  [--numbers none|last|ten|all] [--layer holo|bottom] [--flowers 0|1]\n"
    "       weyra-tool --help | --version\n";

int Usage() {
    std::cerr << kUsage;
    return 2;
}

// A repeated --engine replaces the earlier one, but a second file name is bad usage. Without a
// file, or with "-", the script comes from standard input.
int RunScript(const std::vector<std::string>& args) {
    std::optional<std::string> engine;
    std::optional<std::string> file;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--engine") {
            if (i + 1 >= args.size()) return Usage();
            engine = args[++i];
        } else if (!file) {
            file = args[i];
        } else {
            return Usage();
        }
    }

    // Has to come before the first input or output on the standard streams. They then keep their
    // own buffers, apart from C stdio.
    std::ios::sync_with_stdio(false);
    int bad = 0;
    {
        // The inner block ends the runner's life before the flush below, so lines printed while
        // the engine is being stopped are flushed too.
        ScriptRunner runner(std::cout, ResolveEngineCommand(engine));
        if (!file || *file == "-") {
            bad = runner.RunAll(std::cin);
        } else {
            // A folder opens as a stream that reads nothing, which would pass for an empty script.
            std::error_code error;
            std::ifstream in(*file, std::ios::binary);
            // The overload with an error code reports a failed check as false instead of throwing.
            if (!in || std::filesystem::is_directory(*file, error)) {
                std::cerr << "weyra-tool: cannot read " << *file << '\n';
                return 2;
            }
            bad = runner.RunAll(in);
        }
    }  // the runner stops a running engine here, and may still print its messages
    std::cout.flush();
    return bad == 0 ? 0 : 1;
}

// Six digits at most keep std::stoi within an int: "999999" is accepted, "1000000" is not. Signs,
// blanks and the empty word are refused as well.
std::optional<int> ParseCount(const std::string& w) {
    if (w.empty() || w.size() > 6 || w.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(w);
}

// Reads the options after IN and OUT; nothing when one of them is unknown or badly valued.
std::optional<RenderOptions> ParseRenderOptions(int argc, char** argv) {
    static const std::map<std::string, NumberMode> numberModes{{"none", NumberMode::kNone},
                                                               {"last", NumberMode::kLast},
                                                               {"ten", NumberMode::kLastTen},
                                                               {"all", NumberMode::kAll}};
    RenderOptions options;
    // Options come in name and value pairs from argv[4] on, after IN and OUT. A name left without
    // a value fails, and when an option is repeated the last value stands.
    for (int i = 4; i < argc; i += 2) {
        if (i + 1 >= argc) return std::nullopt;
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--size" && (value == "19" || value == "13" || value == "9")) {
            options.boardSize = std::stoi(value);
        } else if (name == "--move" && ParseCount(value)) {
            options.move = ParseCount(value);
        } else if (name == "--numbers" && numberModes.contains(value)) {
            options.numbers = numberModes.at(value);
        } else if (name == "--layer" && (value == "holo" || value == "bottom")) {
            options.bottomLayer = value == "bottom";
        } else if (name == "--flowers" && (value == "0" || value == "1")) {
            options.flowerStyle = value == "1";
        } else {
            // Known names with a bad value end up here too, because each branch tests the name and
            // the value together.
            return std::nullopt;
        }
    }
    return options;
}

int RunRender(int argc, char** argv) {
    if (argc < 4) return Usage();
    const auto options = ParseRenderOptions(argc, argv);
    if (!options) return Usage();
    // Diagrams are made without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is shown the program name alone, so it does not take the tool's options for its own. It
    // keeps a reference to this count, which must therefore live as long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    CTessikDoc doc;
    // Both formats pass through here: the SVG is drawn later from the same doc, and a null image
    // ends the run before OUT is touched.
    const RenderOutcome outcome = RenderGameFile(doc, argv[2], *options);
    if (outcome.image.isNull()) {
        std::cerr << "weyra-tool: " << outcome.error << '\n';
        return 1;
    }
    // Written aside and moved into place, so a failed write leaves an existing file intact.
    const QString path = QString::fromLocal8Bit(argv[3]);
    // Any other ending gives PNG data, whatever the name says; "a.SVG" counts as SVG.
    const bool svg = path.endsWith(".svg", Qt::CaseInsensitive);
    QSaveFile out(path);
    const bool written =
        out.open(QIODevice::WriteOnly) && (svg ? out.write(RenderBoardWindowSvg(doc, *options)) > 0
                                               : outcome.image.save(&out, "PNG"));
    // When writing failed, commit() is skipped and QSaveFile discards its temporary file as it is
    // destroyed.
    if (!written || !out.commit()) {
        std::cerr << "weyra-tool: 无法写入图片文件 " << argv[3] << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string sub = argv[1];
    if (sub == "--help" || sub == "-h") {
        std::cout << kUsage
                  << "\nscript  运行剧本文件（FILE 缺省或为 - 时读标准输入）\n"
                     "convert 在棋谱文件 .wyr 和 SGF 文件 .sgf 之间转换\n"
                     "render  把棋局画成 PNG 图片\n"
                     "详见 man weyra-tool。\n";
        return 0;
    }
    if (sub == "--version") {
        std::cout << "weyra-tool " << kWeyraVersion << '\n'
                  << kWeyraCopyright << '\n'
                  << kWeyraLicenceText;
        return 0;
    }
    if (sub == "script") {
        // The engine process needs Qt's process support, which lives in the application object.
        int qtArgc = 1;
        QCoreApplication app(qtArgc, argv);
        return RunScript(std::vector<std::string>(argv + 2, argv + argc));
    }
    // The braces build the vector from the range of words after the subcommand, which is empty
    // when none follow.
    if (sub == "convert") return RunConvert({argv + 2, argv + argc}, std::cerr);
    if (sub == "render") return RunRender(argc, argv);
    return Usage();
}
