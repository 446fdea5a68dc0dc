#include "engine/engine_settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "engine/gtp_channel.h"

namespace {

// A file of its own in the user's configuration folder (~/.config/Weyra/engine.conf): the
// program keeps no other settings, and points Qt's own elsewhere.
QString StorePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Weyra/engine.conf";
}

// The text of a success answer: what follows "=" up to the end of its first line.
std::optional<std::string> AnswerText(const std::optional<std::string>& reply) {
    if (!reply) return std::nullopt;
    const size_t first = reply->find_first_of("=?");
    if (first == std::string::npos || (*reply)[first] != '=') return std::nullopt;
    std::string text = reply->substr(first + 1);
    text = text.substr(0, text.find_first_of("\r\n"));
    const size_t begin = text.find_first_not_of(" \t");
    return begin == std::string::npos ? std::string() : text.substr(begin);
}

}  // namespace

EngineChoice LoadEngineChoice() {
    const QSettings s(StorePath(), QSettings::IniFormat);
    EngineChoice choice;
    choice.commandLine = s.value("engine/commandLine").toString().toStdString();
    choice.gnugoLevel = std::clamp(s.value("engine/gnugoLevel", 10).toInt(), 1, 10);
    return choice;
}

void SaveEngineChoice(const EngineChoice& choice) {
    QSettings s(StorePath(), QSettings::IniFormat);
    s.setValue("engine/commandLine", QString::fromStdString(choice.commandLine));
    s.setValue("engine/gnugoLevel", std::clamp(choice.gnugoLevel, 1, 10));
}

bool IsGnuGo(const EngineCommand& command) {
    return QFileInfo(QString::fromStdString(command.program)).fileName().startsWith("gnugo");
}

EngineCommand CommandOfChoice(const EngineChoice& choice) {
    const bool blank = choice.commandLine.find_first_not_of(" \t") == std::string::npos;
    EngineCommand command = blank ? GnuGoCommand() : SplitEngineCommand(choice.commandLine);
    const bool namesLevel =
        std::any_of(command.arguments.begin(), command.arguments.end(),
                    [](const std::string& a) { return a.rfind("--level", 0) == 0; });
    if (IsGnuGo(command) && choice.gnugoLevel != 10 && !namesLevel) {
        command.arguments.push_back("--level");
        command.arguments.push_back(std::to_string(choice.gnugoLevel));
    }
    return command;
}

bool EngineGivenForThisRun(const std::optional<std::string>& option) {
    const char* env = std::getenv("WEYRA_GTP_ENGINE");
    return option.has_value() || (env != nullptr && *env != '\0');
}

EngineCommand ResolveDesktopEngineCommand(const std::optional<std::string>& option) {
    if (EngineGivenForThisRun(option)) return ResolveEngineCommand(option);
    return CommandOfChoice(LoadEngineChoice());
}

EngineCheck CheckEngine(const EngineCommand& command, int timeoutMs) {
    EngineCheck check;
    GtpChannel channel;
    if (command.program.empty() || !channel.Start(command)) {
        check.failure = "无法启动“" + command.program + "”";
        return check;
    }
    const auto ask = [&](const std::string& what) -> std::optional<std::string> {
        if (!channel.Write(what + "\n", timeoutMs)) return std::nullopt;
        return AnswerText(channel.Read(timeoutMs));
    };
    const auto name = ask("name");
    const auto version = name ? ask("version") : std::nullopt;
    if (name && version) {
        check.ok = true;
        check.name = *name;
        check.version = *version;
        channel.Write("quit\n", timeoutMs);
        channel.Read(timeoutMs);
    } else {
        check.failure = "程序已启动，但没有按 GTP 协议回答 name 和 version";
    }
    channel.Close(1000);
    return check;
}
