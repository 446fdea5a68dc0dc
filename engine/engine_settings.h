// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The engine the user chose in the settings dialog, remembered between runs in the user's
// configuration folder, and the check that a command starts a GTP engine.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine_command.h"

class GtpChannel;

struct EngineChoice {
    std::string commandLine;  // empty: GNU Go as found on PATH or in /usr/games
    int gnugoLevel = 10;      // GNU Go's --level, 1 (quick) to 10 (its own default, strongest)
};

EngineChoice LoadEngineChoice();
void SaveEngineChoice(const EngineChoice& choice);
// The same with the settings file named.
EngineChoice LoadEngineChoiceFile(const std::string& path);
void SaveEngineChoiceFile(const std::string& path, const EngineChoice& choice);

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

// Starts a command and asks its name and version from the event loop, timeoutMs for each
// answer, so that a window stays responsive while an engine hangs; then ends it again.
class EngineChecker {
  public:
    using Done = std::function<void(const EngineCheck&)>;

    explicit EngineChecker(int timeoutMs = 3000);
    ~EngineChecker();  // an engine still being checked is killed
    EngineChecker(const EngineChecker&) = delete;
    EngineChecker& operator=(const EngineChecker&) = delete;

    // done runs once, from the event loop, or at once when the program cannot be started. Not
    // from inside done; a check still running is dropped without a word.
    void Run(const EngineCommand& command, Done done);
    bool Running() const { return static_cast<bool>(done_); }

  private:
    void Ask(const std::string& what);
    void OnReply(const std::string& what, const std::optional<std::string>& reply);
    void Finish(bool answered);

    int timeoutMs_;
    std::unique_ptr<GtpChannel> channel_;
    std::string program_;
    EngineCheck check_;
    Done done_;
};
