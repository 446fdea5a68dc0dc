// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/autosave.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cerrno>

#include "app/command_table.h"
#include "app/main_frame.h"
#include "ui/message_box.h"

namespace {

constexpr char kPrefix[] = "autosave-";

QJsonArray Points(const std::vector<MovePoint>& points) {
    QJsonArray a;
    for (MovePoint p : points) a.append(QJsonArray{p.col, p.row});
    return a;
}

// The same text as Points(points) in compact JSON, written directly: a long record has a hundred
// thousand points, which as JSON values would keep the window waiting at every autosave.
QByteArray PointsText(const std::vector<MovePoint>& points) {
    QByteArray text;
    text.reserve(static_cast<qsizetype>(points.size()) * 8 + 2);
    text.append('[');
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) text.append(',');
        text.append('[').append(QByteArray::number(points[i].col)).append(',');
        text.append(QByteArray::number(points[i].row)).append(']');
    }
    text.append(']');
    return text;
}

std::optional<std::vector<MovePoint>> PointsOf(const QJsonValue& v) {
    if (!v.isArray()) return std::nullopt;
    std::vector<MovePoint> points;
    for (const auto& p : v.toArray()) {
        const QJsonArray pair = p.toArray();
        if (pair.size() != 2) return std::nullopt;
        points.push_back({pair[0].toInt(), pair[1].toInt()});
    }
    return points;
}

// The program that wrote a file, from its name: autosave-PID-N.json.
qint64 WriterOf(const QString& name) {
    return name.mid(static_cast<int>(sizeof kPrefix) - 1).section('-', 0, 0).toLongLong();
}

bool Running(qint64 pid) {
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)) return false;
    // A program killed a moment ago stays a zombie until its parent reaps it: it has ended.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    const char state = end >= 0 && end + 2 < line.size() ? line[end + 2] : 'R';
    return state != 'Z' && state != 'X';
}

}  // namespace

QString AutosaveFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Relative paths are to be ignored, as the XDG base directory rules say.
    const QString base = !state.isEmpty() && QDir::isAbsolutePath(state)
                             ? state
                             : QDir::homePath() + "/.local/state";
    return base + "/Weyra";
}

QByteArray EncodeAutosave(const CTessikDoc& doc) {
    const CTessikDoc::Snapshot s = doc.TakeSnapshot();
    QJsonArray starPoints, starValues, starMoves;
    for (const auto& points : s.starPoints) starPoints.append(Points(points));
    for (const auto& values : s.starValues) {
        QJsonArray a;
        for (int v : values) a.append(v);
        starValues.append(a);
    }
    for (const auto& [move, index] : s.starIndexByMove) starMoves.append(QJsonArray{move, index});
    const QJsonObject game{
        {"boardSize", doc.BoardSize()},
        {"moveCount", doc.MoveCount()},
        {"manualCapture", doc.ManualCapture()},
        {"manualStars", doc.ManualStars()},
        {"starPoints", starPoints},
        {"starValues", starValues},
        {"starMoves", starMoves},
        {"path", QString::fromStdString(doc.PathName())},
        {"title", QString::fromStdString(doc.Title())},
        {"modified", doc.IsModified()},
    };
    // Keys come in sorted order, "record" right before "starMoves"; no string holds that text
    // unescaped.
    QByteArray text = QJsonDocument(game).toJson(QJsonDocument::Compact);
    const qsizetype at = text.indexOf(",\"starMoves\":");
    text.insert(at, ",\"record\":" + PointsText(doc.Record()));
    return text;
}

bool DecodeAutosave(const QByteArray& bytes, CTessikDoc& doc) {
    const QJsonObject game = QJsonDocument::fromJson(bytes).object();
    const int size = game["boardSize"].toInt();
    const auto record = PointsOf(game["record"]);
    if ((size != 19 && size != 13 && size != 9) || !record) return false;
    for (MovePoint p : *record)
        if (!IsOnBoard(p, size) && p != DudPoint(size) && p != PassPoint(size)) return false;
    CTessikDoc::Snapshot s;
    for (const auto& v : game["starPoints"].toArray()) {
        const auto points = PointsOf(v);
        if (!points) return false;
        s.starPoints.push_back(*points);
    }
    for (const auto& v : game["starValues"].toArray()) {
        std::vector<int> values;
        for (const auto& c : v.toArray()) values.push_back(c.toInt());
        s.starValues.push_back(values);
    }
    for (const auto& v : game["starMoves"].toArray())
        s.starIndexByMove[v.toArray()[0].toInt()] = v.toArray()[1].toInt();
    if (s.starPoints.size() != s.starValues.size()) return false;
    for (size_t i = 0; i < s.starPoints.size(); ++i)
        if (s.starPoints[i].size() != s.starValues[i].size()) return false;
    for (const auto& [move, index] : s.starIndexByMove)
        if (index < 0 || index >= static_cast<int>(s.starPoints.size())) return false;

    doc.SelectBoardSize(size);
    if (game["manualCapture"].toBool()) doc.ToggleCaptureMode();
    if (game["manualStars"].toBool()) doc.ToggleManualStars();
    // The record and the stars first, then the move replayed under them.
    s.position = doc.Current();
    doc.RestoreSnapshot(*record, 0, std::move(s));
    doc.GoToMove(std::clamp(game["moveCount"].toInt(), 0, static_cast<int>(record->size())));
    doc.SetPathName(game["path"].toString().toStdString());
    doc.SetTitle(game["title"].toString().toStdString());
    doc.SetModifiedFlag(game["modified"].toBool());
    return true;
}

Autosave::Autosave(const CTessikDoc& doc) : doc_(doc) {
    // One file for each window of each program, so that two programs at once keep apart.
    static int windows = 0;
    path_ = AutosaveFolder() + QStringLiteral("/%1%2-%3.json")
                                   .arg(QLatin1String(kPrefix))
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(++windows);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Autosave::Write);
}

Autosave::~Autosave() = default;

void Autosave::Changed() {
    if (timer_.isActive()) return;  // the write to come takes this change too
    const qint64 wait =
        sinceWrite_.isValid() ? std::max<qint64>(0, kMinIntervalMs - sinceWrite_.elapsed()) : 0;
    timer_.start(static_cast<int>(wait));
}

void Autosave::Write() {
    // A new game that nothing has changed is not worth offering.
    if (doc_.Record().empty() && !doc_.IsModified() && doc_.PathName().empty()) {
        QFile::remove(path_);
        return;
    }
    sinceWrite_.start();
    QDir().mkpath(AutosaveFolder());
    // Written beside and renamed over it: a file killed in the middle is the last whole one.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(EncodeAutosave(doc_));
    file.commit();
}

void Autosave::Discard() {
    timer_.stop();
    QFile::remove(path_);
}

QStringList Autosave::LeftOver() {
    const QFileInfoList files =
        QDir(AutosaveFolder())
            .entryInfoList({QLatin1String(kPrefix) + "*.json"}, QDir::Files, QDir::Time);
    QStringList left;
    for (const QFileInfo& f : files)
        if (!Running(WriterOf(f.fileName()))) left << f.absoluteFilePath();
    return left;
}

void OfferRecovery(CMainFrame& frame) {
    const QStringList left = Autosave::LeftOver();
    if (left.isEmpty()) return;
    QFile file(left.front());
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    CTessikDoc game;
    if (DecodeAutosave(bytes, game)) {
        const QString when = QFileInfo(left.front()).lastModified().toString("yyyy-MM-dd HH:mm:ss");
        const QString text =
            QCoreApplication::translate(
                "Recovery", "上次运行没有正常结束。%1 自动保存的棋局“%2”（%3 手）可以恢复。")
                .arg(when, QString::fromStdString(game.Title()))
                .arg(game.Record().size());
        // Before the window shows: the box stands alone, in the middle of the screen.
        if (ShowMessageBox({nullptr, QMessageBox::Question, AppCaption(), text,
                            QMessageBox::Open | QMessageBox::Discard}) == QMessageBox::Open)
            frame.RestoreGame(bytes);
    }
    QFile::remove(left.front());
}
