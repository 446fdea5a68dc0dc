// weyra-tool: the game's batch interface.
#include <QCoreApplication>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_command.h"
#include "tools/script_runner.h"

namespace {

int Usage() {
    std::cerr << "usage: weyra-tool script [--engine \"COMMAND\"] [FILE]\n";
    return 2;
}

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

    std::ios::sync_with_stdio(false);
    int bad = 0;
    {
        ScriptRunner runner(std::cout, ResolveEngineCommand(engine));
        if (!file || *file == "-") {
            bad = runner.RunAll(std::cin);
        } else {
            std::ifstream in(*file, std::ios::binary);
            if (!in) {
                std::cerr << "weyra-tool: cannot read " << *file << '\n';
                return 2;
            }
            bad = runner.RunAll(in);
        }
    }  // the runner stops a running engine here, and may still print its messages
    std::cout.flush();
    return bad == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The engine process needs Qt's process support, which lives in the application object.
    QCoreApplication app(argc, argv);
    if (argc < 2) return Usage();
    const std::string sub = argv[1];
    if (sub == "script") return RunScript(std::vector<std::string>(argv + 2, argv + argc));
    return Usage();
}
