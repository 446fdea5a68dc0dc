// weyra-tool: the game's batch interface.
#include <fstream>
#include <iostream>
#include <string>

#include "tools/convert.h"
#include "tools/script_runner.h"

namespace {

int Usage() {
    std::cerr << "usage: weyra-tool script [FILE]\n"
                 "       weyra-tool convert IN OUT [--size 19|13|9]\n";
    return 2;
}

int RunScript(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    ScriptRunner runner(std::cout);
    int bad = 0;
    if (argc < 3 || std::string(argv[2]) == "-") {
        bad = runner.RunAll(std::cin);
    } else {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::cerr << "weyra-tool: cannot read " << argv[2] << '\n';
            return 2;
        }
        bad = runner.RunAll(in);
    }
    std::cout.flush();
    return bad == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string sub = argv[1];
    if (sub == "script") return RunScript(argc, argv);
    if (sub == "convert") return RunConvert({argv + 2, argv + argc}, std::cerr);
    return Usage();
}
