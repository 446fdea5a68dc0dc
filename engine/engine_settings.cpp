// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/engine_settings.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <iostream>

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

// The text of an error answer: what follows "?" up to the end of its first line.
std::string ErrorText(const std::string& reply) {
    std::string text = reply.substr(reply.find('?') + 1);
    text = text.substr(0, text.find_first_of("\r\n"));
    const size_t begin = text.find_first_not_of(" \t");
    return begin == std::string::npos ? std::string() : text.substr(begin);
}

// A settings file that is there must be a regular file (through links): a FIFO would block the
// start for ever, a folder or a device is no settings file. Such a one is left alone, with a
// line on standard error.
bool UsableSettingsFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    std::cerr << "weyra: " << path << " 不是普通文件，已忽略其中的引擎设置。\n";
    return false;
}

}  // namespace

EngineChoice LoadEngineChoice() {
    return LoadEngineChoiceFile(StorePath().toStdString());
}

void SaveEngineChoice(const EngineChoice& choice) {
    SaveEngineChoiceFile(StorePath().toStdString(), choice);
}

EngineChoice LoadEngineChoiceFile(const std::string& path) {
    EngineChoice choice;
    if (!UsableSettingsFile(path)) return choice;
    const QSettings s(QString::fromStdString(path), QSettings::IniFormat);
    choice.commandLine = s.value("engine/commandLine").toString().toStdString();
    bool number = false;
    const int level = s.value("engine/gnugoLevel", 10).toInt(&number);
    if (number) choice.gnugoLevel = std::clamp(level, 1, 10);
    return choice;
}

void SaveEngineChoiceFile(const std::string& path, const EngineChoice& choice) {
    if (!UsableSettingsFile(path)) return;
    QSettings s(QString::fromStdString(path), QSettings::IniFormat);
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
    return option.has_value() || EngineFromEnvironment().has_value();
}

EngineCommand ResolveDesktopEngineCommand(const std::optional<std::string>& option) {
    if (EngineGivenForThisRun(option)) return ResolveEngineCommand(option);
    return CommandOfChoice(LoadEngineChoice());
}

EngineChecker::EngineChecker(int timeoutMs) : timeoutMs_(timeoutMs) {}

EngineChecker::~EngineChecker() = default;

void EngineChecker::Run(const EngineCommand& command, Done done) {
    channel_ = std::make_unique<GtpChannel>();  // kills the engine of a check dropped
    program_ = command.program;
    check_ = {};
    done_ = std::move(done);
    if (command.program.empty() || !channel_->Start(command)) {
        check_.failure = "无法启动“" + program_ + "”";
        Finish(false);
        return;
    }
    Ask("name");
}

void EngineChecker::Ask(const std::string& what) {
    channel_->Write(what + "\n", timeoutMs_);  // a failed write shows up as a failed read
    channel_->ReadAsync(timeoutMs_,
                        [this, what](std::optional<std::string> reply) { OnReply(what, reply); });
}

void EngineChecker::OnReply(const std::string& what, const std::optional<std::string>& reply) {
    if (!reply) {
        check_.failure =
            channel_->IsRunning()
                ? "“" + program_ + "”在 " + std::to_string((timeoutMs_ + 999) / 1000) +
                      " 秒内没有回答 " + what + " 命令"
                : "“" + program_ + "”没有回答 " + what + " 命令就退出了，它不像 GTP 模式的引擎";
        Finish(false);
        return;
    }
    const auto text = AnswerText(reply);
    if (!text) {
        check_.failure = "“" + program_ + "”拒绝了 " + what + " 命令：" + ErrorText(*reply);
        Finish(false);
        return;
    }
    if (what == "name") {
        check_.name = *text;
        Ask("version");
        return;
    }
    check_.version = *text;
    check_.ok = true;
    channel_->Write("quit\n", timeoutMs_);
    Finish(true);
}

void EngineChecker::Finish(bool answered) {
    // A polite engine leaves at once after quit; any other is killed. From inside the
    // channel's own handler the channel defers the deletion of its process.
    channel_->Close(answered ? 200 : 0);
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(check_);
}
