// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Which engine to start and how long to wait for its answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct EngineCommand {
    std::string program;
    std::vector<std::string> arguments;
};

// The engine given by the --engine option, else by WEYRA_GTP_ENGINE, else GnuGoCommand(). A
// command line is split into words as a shell would split plain and double-quoted words, but no
// shell runs.
EngineCommand ResolveEngineCommand(const std::optional<std::string>& option);
EngineCommand SplitEngineCommand(const std::string& commandLine);
// WEYRA_GTP_ENGINE, when it is set to more than blanks.
std::optional<std::string> EngineFromEnvironment();

// GNU Go in GTP mode, found on PATH and then in the fallback folders. Found nowhere, it is the
// bare name, whose start then fails and is reported like any engine that cannot be started.
EngineCommand GnuGoCommand(const std::vector<std::string>& fallbackFolders = {"/usr/games"});

// Every read gives up after its time-out and then fails like a broken channel.
struct GtpTimeouts {
    int commandMs = 10000;  // boardsize, clear_board, play, undo, quit
    int moveMs = 60000;     // genmove: the engine thinks

    // The defaults, with WEYRA_GTP_TIMEOUT (seconds) for genmove when it is set and positive.
    static GtpTimeouts FromEnvironment();
};
