// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// weyra: the desktop program.
#include <cstring>
#include <iostream>

#include "app/tessik_app.h"
#include "weyra_version.h"

int main(int argc, char** argv) {
    // Answered before the application starts, so that they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << "用法：weyra [--engine \"命令\"] [棋谱.wyr | 棋谱.sgf]\n"
                         "Korvel三色围棋 Weyra "
                      << kWeyraShownVersion
                      << " 版，打谱及人机对弈。打开棋谱文件，或导入 SGF 文件。\n"
                         "  --engine \"命令\"  对弈用的 GTP 引擎命令（默认 GNU Go）\n"
                         "  -h, --help       显示本帮助并退出\n"
                         "  --version        显示版本和许可证并退出\n";
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "weyra " << kWeyraVersion << '\n'
                      << kWeyraCopyright << '\n'
                      << kWeyraLicenceText;
            return 0;
        }
        if (std::strcmp(argv[i], "--engine") == 0) ++i;  // its value is no option
    }
    CTessikApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    return app.exec();
}
