// The engine the user chose in the settings dialog, remembered between runs in the user's
// configuration folder, and the check that a command starts a GTP engine.
#pragma once

#include <optional>
#include <string>

#include "engine/engine_command.h"

struct EngineChoice {
    std::string commandLine;  // empty: GNU Go as found on PATH or in /usr/games
    int gnugoLevel = 10;      // GNU Go's --level, 1 (quick) to 10 (its own default, strongest)
};

EngineChoice LoadEngineChoice();
void SaveEngineChoice(const EngineChoice& choice);

// The command a choice stands for; GNU Go gets --level unless it is at its default or the
// command line names one itself.
EngineCommand CommandOfChoice(const EngineChoice& choice);
bool IsGnuGo(const EngineCommand& command);

// The desktop program's engine: the --engine option, else WEYRA_GTP_ENGINE, else the choice.
EngineCommand ResolveDesktopEngineCommand(const std::optional<std::string>& option);
// True when the option or the environment variable names the engine for this run.
bool EngineGivenForThisRun(const std::optional<std::string>& option);

struct EngineCheck {
    bool ok = false;
    std::string name, version;  // its answers to "name" and "version"
    std::string failure;        // why not, for the user
};
// Starts the command and asks its name and version (blocking, timeoutMs for each answer).
EngineCheck CheckEngine(const EngineCommand& command, int timeoutMs = 3000);
