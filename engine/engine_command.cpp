// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/engine_command.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// A variable that is set to blanks only is taken as unset.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // The null test has to come first, because a string_view cannot be built from a null pointer.
    if (value == nullptr ||
        std::string_view(value).find_first_not_of(" \t\r\n") == std::string_view::npos)
        return std::nullopt;
    return std::string(value);
}

}  // namespace

std::optional<std::string> EngineFromEnvironment() {
    return Environment("WEYRA_GTP_ENGINE");
}

EngineCommand SplitEngineCommand(const std::string& commandLine) {
    // Double quotes keep a path with spaces together: "/opt/my go/engine" --gtp, quoted like this,
    // gives two words.
    const QStringList words = QProcess::splitCommand(QString::fromStdString(commandLine));
    EngineCommand command;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i == 0)
            command.program = words[i].toStdString();
        else
            command.arguments.push_back(words[i].toStdString());
    }
    return command;
}

EngineCommand ResolveEngineCommand(const std::optional<std::string>& option) {
    // Presence alone decides: an option given as an empty string still wins over the environment
    // and yields an empty program.
    if (option) return SplitEngineCommand(*option);
    if (const auto fromEnv = EngineFromEnvironment()) return SplitEngineCommand(*fromEnv);
    return GnuGoCommand();
}

EngineCommand GnuGoCommand(const std::vector<std::string>& fallbackFolders) {
    QStringList folders;
    for (const std::string& f : fallbackFolders) folders << QString::fromStdString(f);
    QString gnugo = QStandardPaths::findExecutable("gnugo");
    // An empty folder list would make findExecutable search PATH a second time, so it is skipped.
    if (gnugo.isEmpty() && !folders.isEmpty())
        gnugo = QStandardPaths::findExecutable("gnugo", folders);
    if (gnugo.isEmpty()) gnugo = "gnugo";
    return {gnugo.toStdString(), {"--mode", "gtp", "--never-resign", "--quiet"}};
}

GtpTimeouts GtpTimeouts::FromEnvironment() {
    GtpTimeouts timeouts;
    if (const auto seconds = Environment("WEYRA_GTP_TIMEOUT")) {
        char* end = nullptr;
        const double value = std::strtod(seconds->c_str(), &end);
        // The whole text must be a number, so "30s" keeps the default. The upper bound keeps the
        // milliseconds below 1e9, which fits an int; "2.5" gives 2500, and "0.0001" rounds to 0
        // and is raised to 1.
        if (end != seconds->c_str() && *end == '\0' && value > 0 && value < 1e6)
            timeouts.moveMs = std::max(1, static_cast<int>(std::lround(value * 1000)));
    }
    return timeouts;
}
