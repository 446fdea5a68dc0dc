// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "tools/script_runner.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>

#include "commands/command_ids.h"
#include "model/record_file.h"
#include "model/sgf.h"

namespace {

// Drives one game from lines of text and prints what happens to a single output stream. RunLine()
// splits a line into words, Dispatch() finds the table entry whose words open the line, and Run()
// checks the rest against that entry's argument kind before acting on the document or the engine
// link. A line that fits no command is reported and counted by RunAll(), while a refused click or
// a failed file is only printed. The right-click mode, the displayed layer and the dead marks last
// from line to line, and AfterCommand() drops the marks after commands outside its list.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : line) {
        if (ch == ' ' || ch == '\t') {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string holds an unspecified value, so it is cleared before the next
            // word is gathered. The test above makes a run of blanks yield no empty words.
            word.clear();
        } else {
            word += ch;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// A decimal integer, possibly negative. Values too large for int saturate: they are points
// off every board either way.
std::optional<int> ParseNumber(const std::string& w) {
    // A lone "-" leaves no digits, and an empty word starts at its own end, so the next line
    // refuses both. Past that point w[0] exists.
    size_t i = (!w.empty() && w[0] == '-') ? 1 : 0;
    if (i >= w.size()) return std::nullopt;
    long long v = 0;
    for (; i < w.size(); ++i) {
        if (w[i] < '0' || w[i] > '9') return std::nullopt;
        // Digits stop being added once v reaches the int limit, so v stays below about ten times
        // that limit and cannot overflow a long long. For "99999999999" v stops at 9999999999 and
        // is then cut to 2147483647. The loop still runs on, so a stray letter after many digits
        // is refused.
        if (v < std::numeric_limits<int>::max()) v = v * 10 + (w[i] - '0');
    }
    v = std::min<long long>(v, std::numeric_limits<int>::max());
    return static_cast<int>(w[0] == '-' ? -v : v);
}

// A file command's FILE: the rest of the line after the command word and one blank, so that
// a name may hold blanks of its own.
std::string FileArgument(const std::string& line) {
    // Works on the raw line because SplitWords() would lose the blanks inside a name: "word my
    // game" gives "my  game", both inner blanks kept. Just one blank is dropped after the command
    // word, so a second one becomes part of the name.
    size_t at = line.find_first_not_of(" \t");
    at = line.find_first_of(" \t", at);
    return at == std::string::npos ? std::string() : line.substr(at + 1);
}

// The script's commands with their words split once.
struct ScriptEntry {
    std::vector<std::string> words;
    const ScriptCommand* command;
};

// Built on the first call and kept for the life of the program. Each entry holds the address of a
// ScriptCommand, so the table behind ScriptCommands() has to outlive this list.
const std::vector<ScriptEntry>& ScriptEntries() {
    static const std::vector<ScriptEntry> entries = [] {
        std::vector<ScriptEntry> all;
        for (const ScriptCommand& c : ScriptCommands()) all.push_back({SplitWords(c.words), &c});
        return all;
    }();
    return entries;
}

}  // namespace

// engine_ is handed doc_ and sink_, so both must be declared before it in the class: members are
// built in that order and destroyed in reverse.
ScriptRunner::ScriptRunner(std::ostream& out, EngineCommand engine)
    : out_(out), sink_(out), engine_(doc_, sink_, std::move(engine)) {
    doc_.OnNewDocument();
}

ScriptRunner::~ScriptRunner() {
    engine_.OnDestroy();
}

void ScriptRunner::OutputSink::ShowMessage(const std::string&, const std::string& text) {
    out_ << "message " << text << '\n';
}

int ScriptRunner::RunAll(std::istream& in) {
    int bad = 0;
    std::string line;
    while (std::getline(in, line))
        if (!RunLine(line)) ++bad;
    return bad;
}

bool ScriptRunner::RunLine(const std::string& rawLine) {
    std::string line = rawLine;
    // std::getline removes the line feed only, so a script with CR LF line ends would otherwise
    // carry a carriage return into its last word or file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = SplitWords(line);
    // Blank lines and comments count as success. SplitWords() returns no empty words, so
    // words[0][0] exists, and a comment may be indented.
    if (words.empty() || words[0][0] == '#') return true;
    if (const ScriptCommand* command = Dispatch(words, line)) {
        AfterCommand(*command);
        return true;
    }
    out_ << "error bad command: " << line << '\n';
    return false;
}

// Reached only after Run() accepted the line, so a bad command keeps the marks. An accepted
// command that had no effect, such as a refused click or a file that failed to open, still clears
// them unless it is listed here.
void ScriptRunner::AfterCommand(const ScriptCommand& command) {
    // The marks belong to the position they were made on; these commands leave it as it is.
    static const int kKeepMarks[] = {kCount,
                                     kScriptDead,
                                     kScriptDump,
                                     kScriptKomi,
                                     kToggleLayerDisplay,
                                     kRightDeleteString,
                                     kRightDeleteStone,
                                     kRightAddBlackStar,
                                     kRightAddWhiteStar,
                                     kRightDeleteStars,
                                     kFileSaveAs,
                                     kSaveAsSgf};
    if (std::find(std::begin(kKeepMarks), std::end(kKeepMarks), command.id) == std::end(kKeepMarks))
        dead_ = {};
}

const ScriptCommand* ScriptRunner::Dispatch(const std::vector<std::string>& words,
                                            const std::string& line) {
    for (const ScriptEntry& entry : ScriptEntries()) {
        const std::vector<std::string>& own = entry.words;
        if (words.size() < own.size() || !std::equal(own.begin(), own.end(), words.begin()))
            continue;
        const std::vector<std::string> args(words.begin() + own.size(), words.end());
        // The first entry whose words open the line decides. When its arguments do not fit, later
        // entries are not tried, so a command whose words begin another command's words has to
        // stand after the longer one in the table.
        return Run(*entry.command, args, line) ? entry.command : nullptr;
    }
    return nullptr;
}

bool ScriptRunner::Run(const ScriptCommand& command, const std::vector<std::string>& args,
                       const std::string& line) {
    // p is filled in for kPoint commands alone; the cases below that use it depend on the table
    // giving them that argument kind. The point may lie off the board, since just its form is
    // checked here.
    MovePoint p;
    switch (command.args) {
        case ScriptArgs::kNone:
            if (!args.empty()) return false;
            break;
        case ScriptArgs::kPoint: {
            if (args.size() != 2) return false;
            const auto c = ParseNumber(args[0]);
            const auto r = ParseNumber(args[1]);
            if (!c || !r) return false;
            p = {*c, *r};
            break;
        }
        case ScriptArgs::kFile:
            if (args.empty()) return false;
            break;
        case ScriptArgs::kValue:
            if (args.size() != 1) return false;
            break;
    }

    switch (command.id) {
        case kFileOpen:
        case kFileSaveAs:
        case kSaveAsSgf:
        case kImportSgf: {
            const std::string file = FileArgument(line);
            // A failed read or write prints an error line but the command still counts as run, so
            // it does not add to RunAll()'s total. The notice is tested separately from r.ok, so a
            // result can print both lines.
            const FileResult r = command.id == kFileSaveAs  ? SaveRecordFile(doc_, file)
                                 : command.id == kFileOpen  ? OpenRecordFile(doc_, file)
                                 : command.id == kSaveAsSgf ? ExportSgfFile(doc_, file)
                                                            : ImportSgfFile(doc_, file);
            if (!r.ok) out_ << "error " << r.message << '\n';
            if (!r.notice.empty()) out_ << "message " << r.notice << '\n';
            break;
        }
        case kScriptClick:
            if (doc_.IsOnBoard(p)) Click(p.col, p.row);
            break;
        case kScriptPlay:
            // Plays straight on the document, without the engine link that kScriptClick goes
            // through. A point that is off the board or occupied on the bottom layer is passed
            // over silently, and the line still counts as run.
            if (doc_.IsOnBoard(p) && doc_.Current().Bottom().At(p) == kEmpty)
                doc_.PlayMove(p.col, p.row);
            break;
        case kScriptRightClick:
            // A point off the board is passed on as no point, rather than being ignored as a click
            // or a play is.
            doc_.RightClick(doc_.IsOnBoard(p) ? std::optional<MovePoint>(p) : std::nullopt,
                            rightMode_);
            break;
        case kScriptDead:
            ToggleDead(dead_, doc_.Current().Holo(), doc_.BoardSize(), p);
            break;
        case kScriptKomi: {
            const std::optional<Komi> komi = Komi::Parse(args[0]);
            if (!komi) return false;
            // The document takes the new komi before the engine link is told of the change. Text
            // that does not parse returns above, leaving both untouched.
            doc_.SetKomi(*komi);
            engine_.KomiChanged();
            break;
        }
        case kScriptComputerBlack:
        case kScriptComputerWhite:
            engine_.SetComputerColour(command.id == kScriptComputerBlack ? kBlack : kWhite);
            break;
        case kScriptHandicap: {
            const auto stones = ParseNumber(args[0]);
            // Accepts 0 and 2 to 9. A single stone, a negative number or a word that is not a
            // number makes the line a bad command, and the current game stays.
            if (!stones || (*stones != 0 && (*stones < 2 || *stones > 9))) return false;
            doc_.NewHandicapGame(*stones);
            break;
        }
        case kBoard19:
            doc_.SelectBoardSize(19);
            break;
        case kBoard13:
            doc_.SelectBoardSize(13);
            break;
        case kBoard9:
            doc_.SelectBoardSize(9);
            break;
        case kRightDeleteString:
            rightMode_ = RightClickMode::kDeleteString;
            break;
        case kRightDeleteStone:
            rightMode_ = RightClickMode::kDeleteStone;
            break;
        case kRightAddBlackStar:
            rightMode_ = RightClickMode::kAddBlackStar;
            break;
        case kRightAddWhiteStar:
            rightMode_ = RightClickMode::kAddWhiteStar;
            break;
        case kRightDeleteStars:
            rightMode_ = RightClickMode::kDeleteStars;
            break;
        case kFileNew:
            doc_.OnNewDocument();
            break;
        case kDudBomb:
            engine_.DudBomb();
            break;
        case kPass:
            engine_.Pass();
            break;
        case kEngineMove:
            engine_.EngineMove();
            break;
        case kHint:
            Hint();
            break;
        case kToggleCaptureMode:
            doc_.ToggleCaptureMode();
            break;
        case kToggleManualStars:
            doc_.ToggleManualStars();
            break;
        case kToggleLayerDisplay:
            showBottomLayer_ = !showBottomLayer_;
            break;
        case kClearAllStars:
            doc_.ClearAllStars();
            break;
        // A replay command the window would show disabled does nothing.
        case kStepBack:
            if (doc_.CanStepBack()) doc_.StepBack();
            break;
        case kStepBackTen:
            if (doc_.CanStepBack())
                for (int i = 0; i < 10; ++i) doc_.StepBack();
            break;
        case kGoToStart:
            if (doc_.CanStepBack()) doc_.GoToStart();
            break;
        case kStepForward:
            if (doc_.CanStepForward()) doc_.StepForward();
            break;
        case kStepForwardTen:
            if (doc_.CanStepForward())
                for (int i = 0; i < 10; ++i) doc_.StepForward();
            break;
        case kGoToEnd:
            if (doc_.CanStepForward()) doc_.GoToEnd();
            break;
        case kTogglePlayMode:
            engine_.OnTogglePlayMode();
            break;
        case kScriptDump:
            Dump();
            break;
        case kCount:
            Count();
            break;
        default:
            return false;  // words in the table that the script does not carry out
    }
    return true;
}

void ScriptRunner::Click(int col, int row) {
    if (const auto refusal = engine_.Click({col, row})) out_ << "refused " << *refusal << '\n';
}

void ScriptRunner::Hint() {
    // Three outcomes end without a hint line: the command is unavailable, the engine gave no hint,
    // or both. A hint without a point is a pass.
    if (!engine_.CanHint()) return;  // as the disabled command
    engine_.Hint();
    const auto hint = engine_.CurrentHint();
    if (!hint) return;  // the engine failed, and said so
    if (hint->point)
        out_ << "hint " << hint->point->col << ' ' << hint->point->row << '\n';
    else
        out_ << "hint pass\n";
}

void ScriptRunner::Count() const {
    // Counts on the holo layer with the strings in dead_ taken into account. Result() receives
    // black's area minus white's before komi, so 45 against 36 is passed as 9.
    const AreaCount count = CountArea(doc_.Current().Holo(), doc_.BoardSize(), dead_);
    const Komi& komi = doc_.GetKomi();
    out_ << "count black " << count.black << " white " << count.white << " komi " << komi.ToString()
         << " result " << komi.Result(count.black - count.white) << '\n';
}

void ScriptRunner::Dump() const {
    out_ << "moves " << doc_.MoveCount() << ' ' << doc_.Record().size() << '\n';
    out_ << "record";
    for (const MovePoint& p : doc_.Record()) out_ << ' ' << p.col << ',' << p.row;
    out_ << '\n';
    out_ << "status";
    // The label is asked for only when a move has been made; at the start of a game the line is
    // the bare word "status".
    if (doc_.MoveCount() > 0) out_ << ' ' << doc_.MoveLabel();
    out_ << '\n';
    out_ << "capture-mode [" << doc_.Current().CaptureModeLabel() << "]\n";
    out_ << "star-mode [" << doc_.StarModeLabel() << "]\n";
    auto layer = [this](const char* name, const Layer& l) {
        out_ << name << '\n';
        // Prints the full kLayerSide square whatever the board size, column first in At() and one
        // row to a line, so dumps of different boards have the same shape.
        for (int r = 0; r < kLayerSide; ++r) {
            for (int c = 0; c < kLayerSide; ++c) out_ << (c ? " " : "") << l.At(c, r);
            out_ << '\n';
        }
    };
    // This layer follows kToggleLayerDisplay; the two after it are printed the same way whichever
    // layer is on display.
    layer("shown", doc_.Current().Shown(showBottomLayer_));
    layer("bottom", doc_.Current().Bottom());
    layer("holo", doc_.Current().Holo());
}
