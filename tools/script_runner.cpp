// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "tools/script_runner.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>

#include "model/record_file.h"
#include "model/sgf.h"

namespace {

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : line) {
        if (ch == ' ' || ch == '\t') {
            if (!word.empty()) words.push_back(std::move(word));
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
    size_t i = (!w.empty() && w[0] == '-') ? 1 : 0;
    if (i >= w.size()) return std::nullopt;
    long long v = 0;
    for (; i < w.size(); ++i) {
        if (w[i] < '0' || w[i] > '9') return std::nullopt;
        if (v < std::numeric_limits<int>::max()) v = v * 10 + (w[i] - '0');
    }
    v = std::min<long long>(v, std::numeric_limits<int>::max());
    return static_cast<int>(w[0] == '-' ? -v : v);
}

// A file command's FILE: the rest of the line after the command word and one blank, so that
// a name may hold blanks of its own.
std::string FileArgument(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    at = line.find_first_of(" \t", at);
    return at == std::string::npos ? std::string() : line.substr(at + 1);
}

const std::map<std::string, RightClickMode>& RightModes() {
    static const std::map<std::string, RightClickMode> modes{
        {"string", RightClickMode::kDeleteString}, {"stone", RightClickMode::kDeleteStone},
        {"black", RightClickMode::kAddBlackStar},  {"white", RightClickMode::kAddWhiteStar},
        {"nostar", RightClickMode::kDeleteStars},
    };
    return modes;
}

struct ReplayCommand {
    void (CTessikDoc::*step)();
    int times;
    bool back;  // enabled as the back commands, else as the forward ones
};

const std::map<std::string, ReplayCommand>& ReplayCommands() {
    static const std::map<std::string, ReplayCommand> commands{
        {"back", {&CTessikDoc::StepBack, 1, true}},
        {"back10", {&CTessikDoc::StepBack, 10, true}},
        {"start", {&CTessikDoc::GoToStart, 1, true}},
        {"forward", {&CTessikDoc::StepForward, 1, false}},
        {"forward10", {&CTessikDoc::StepForward, 10, false}},
        {"end", {&CTessikDoc::GoToEnd, 1, false}},
    };
    return commands;
}

}  // namespace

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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty() || words[0][0] == '#') return true;
    if (Dispatch(words, line)) {
        AfterCommand(words[0]);
        return true;
    }
    out_ << "error bad command: " << line << '\n';
    return false;
}

void ScriptRunner::AfterCommand(const std::string& command) {
    // The marks belong to the position they were made on; these commands leave it as it is.
    static const char* const kKeepMarks[] = {"count", "dead",  "dump", "komi",
                                             "layer", "rmode", "save", "export"};
    if (std::find(std::begin(kKeepMarks), std::end(kKeepMarks), command) == std::end(kKeepMarks))
        dead_ = {};
}

bool ScriptRunner::Dispatch(const std::vector<std::string>& words, const std::string& line) {
    const std::string& cmd = words[0];
    const size_t argc = words.size() - 1;

    if (argc >= 1 && (cmd == "save" || cmd == "open" || cmd == "export" || cmd == "import")) {
        const std::string file = FileArgument(line);
        const FileResult r = cmd == "save"     ? SaveRecordFile(doc_, file)
                             : cmd == "open"   ? OpenRecordFile(doc_, file)
                             : cmd == "export" ? ExportSgfFile(doc_, file)
                                               : ImportSgfFile(doc_, file);
        if (!r.ok) out_ << "error " << r.message << '\n';
        if (!r.notice.empty()) out_ << "message " << r.notice << '\n';
        return true;
    }

    if (argc == 2 && (cmd == "click" || cmd == "play" || cmd == "rclick")) {
        const auto c = ParseNumber(words[1]);
        const auto r = ParseNumber(words[2]);
        if (!c || !r) return false;
        const MovePoint p{*c, *r};
        if (cmd == "click") {
            if (doc_.IsOnBoard(p)) Click(p.col, p.row);
        } else if (cmd == "play") {
            if (doc_.IsOnBoard(p) && doc_.Current().Bottom().At(p) == kEmpty)
                doc_.PlayMove(p.col, p.row);
        } else {
            doc_.RightClick(doc_.IsOnBoard(p) ? std::optional<MovePoint>(p) : std::nullopt,
                            rightMode_);
        }
        return true;
    }
    if (argc == 2 && cmd == "dead") {
        const auto c = ParseNumber(words[1]);
        const auto r = ParseNumber(words[2]);
        if (!c || !r) return false;
        ToggleDead(dead_, doc_.Current().Holo(), doc_.BoardSize(), {*c, *r});
        return true;
    }
    if (argc == 1 && cmd == "komi") {
        const std::optional<Komi> komi = Komi::Parse(words[1]);
        if (!komi) return false;
        doc_.SetKomi(*komi);
        engine_.KomiChanged();
        return true;
    }
    if (argc == 1 && cmd == "computer") {
        if (words[1] != "black" && words[1] != "white") return false;
        engine_.SetComputerColour(words[1] == "black" ? kBlack : kWhite);
        return true;
    }
    if (argc == 1 && cmd == "handicap") {
        const auto stones = ParseNumber(words[1]);
        if (!stones || (*stones != 0 && (*stones < 2 || *stones > 9))) return false;
        doc_.NewHandicapGame(*stones);
        return true;
    }
    if (argc == 1 && cmd == "size") {
        if (words[1] != "19" && words[1] != "13" && words[1] != "9") return false;
        doc_.SelectBoardSize(std::stoi(words[1]));
        return true;
    }
    if (argc == 1 && cmd == "rmode") {
        const auto it = RightModes().find(words[1]);
        if (it == RightModes().end()) return false;
        rightMode_ = it->second;
        return true;
    }
    if (argc != 0) return false;

    if (cmd == "new") {
        doc_.OnNewDocument();
    } else if (cmd == "dud") {
        engine_.DudBomb();
    } else if (cmd == "pass") {
        engine_.Pass();
    } else if (cmd == "engine-move") {
        engine_.EngineMove();
    } else if (cmd == "hint") {
        Hint();
    } else if (cmd == "capture") {
        doc_.ToggleCaptureMode();
    } else if (cmd == "stars") {
        doc_.ToggleManualStars();
    } else if (cmd == "layer") {
        showBottomLayer_ = !showBottomLayer_;
    } else if (cmd == "clearstars") {
        doc_.ClearAllStars();
    } else if (const auto replay = ReplayCommands().find(cmd); replay != ReplayCommands().end()) {
        // A command the window would show disabled does nothing.
        const ReplayCommand& r = replay->second;
        if (!(r.back ? doc_.CanStepBack() : doc_.CanStepForward())) return true;
        for (int i = 0; i < r.times; ++i) (doc_.*r.step)();
    } else if (cmd == "mode") {
        engine_.OnTogglePlayMode();
    } else if (cmd == "dump") {
        Dump();
    } else if (cmd == "count") {
        Count();
    } else {
        return false;
    }
    return true;
}

void ScriptRunner::Click(int col, int row) {
    if (const auto refusal = engine_.Click({col, row})) out_ << "refused " << *refusal << '\n';
}

void ScriptRunner::Hint() {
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
    if (doc_.MoveCount() > 0) out_ << ' ' << doc_.MoveLabel();
    out_ << '\n';
    out_ << "capture-mode [" << doc_.Current().CaptureModeLabel() << "]\n";
    out_ << "star-mode [" << doc_.StarModeLabel() << "]\n";
    auto layer = [this](const char* name, const Layer& l) {
        out_ << name << '\n';
        for (int r = 0; r < kLayerSide; ++r) {
            for (int c = 0; c < kLayerSide; ++c) out_ << (c ? " " : "") << l.At(c, r);
            out_ << '\n';
        }
    };
    layer("shown", doc_.Current().Shown(showBottomLayer_));
    layer("bottom", doc_.Current().Bottom());
    layer("holo", doc_.Current().Holo());
}
