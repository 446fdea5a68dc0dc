// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The scenario script: one game driven by text commands, exactly as the board window's
// commands and clicks would drive it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "engine/engine_command.h"
#include "engine/engine_link.h"
#include "engine/message_sink.h"
#include "model/document.h"

class ScriptRunner {
  public:
    explicit ScriptRunner(std::ostream& out,
                          EngineCommand engine = ResolveEngineCommand(std::nullopt));
    // The end of the script closes the window: a running engine is told to quit.
    ~ScriptRunner();

    // Runs one input line; answers false when it was a bad command.
    bool RunLine(const std::string& rawLine);
    // Runs every line of the stream; answers the number of bad commands.
    int RunAll(std::istream& in);

    CTessikDoc& Document() { return doc_; }
    EngineLink& Engine() { return engine_; }

  private:
    // The command the line ran; null when it was a bad command.
    const ScriptCommand* Dispatch(const std::vector<std::string>& words, const std::string& line);
    // Runs a command of the vocabulary with what follows its words; false when that does not fit.
    bool Run(const ScriptCommand& command, const std::vector<std::string>& args,
             const std::string& line);
    void Click(int col, int row);
    void Dump() const;
    void AfterCommand(const ScriptCommand& command);
    void Count() const;
    void Hint();

    // Every message box of the engine bridge becomes a line "message <text>".
    class OutputSink : public MessageSink {
      public:
        explicit OutputSink(std::ostream& out) : out_(out) {}
        void ShowMessage(const std::string& caption, const std::string& text) override;

      private:
        std::ostream& out_;
    };

    std::ostream& out_;
    CTessikDoc doc_;
    OutputSink sink_;
    EngineLink engine_;
    bool showBottomLayer_ = false;
    RightClickMode rightMode_ = RightClickMode::kNone;
    CellSet dead_;  // strings marked dead for the next count
};
