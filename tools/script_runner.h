// The scenario script: one game driven by text commands, exactly as the board window's
// commands and clicks would drive it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "model/document.h"

class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& out);

    // Runs one input line; answers false when it was a bad command.
    bool RunLine(const std::string& rawLine);
    // Runs every line of the stream; answers the number of bad commands.
    int RunAll(std::istream& in);

    CTessikDoc& Document() { return doc_; }

private:
    bool Dispatch(const std::vector<std::string>& words, const std::string& line);
    void Click(int col, int row);
    void Dump() const;
    void AfterCommand();

    std::ostream& out_;
    CTessikDoc doc_;
    int layerToggles_ = 0;
    RightClickMode rightMode_ = RightClickMode::kNone;
};
