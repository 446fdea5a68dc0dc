// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "tests/app_test_util.h"

#include <QTest>

#include "view/geometry.h"

// Replaces the program's dialogs with answers a test queues in advance, and drives a main window
// by simulated clicks. The constructor installs three hooks that record each request, then take
// the front of their own queue, so answers must be queued in the order the dialogs will open.
DialogAnswers::DialogAnswers() {
    SetMessageBoxHook([this](const MessageBoxRequest& r) {
        boxes.push_back({r.icon, r.caption.toStdString(), r.text.toStdString(), r.buttons,
                         r.owner != nullptr, r.owner});
        if (answers.empty()) return QMessageBox::Ok;
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    });
    SetFileDialogHook([this](const FileDialogRequest& r) -> std::optional<QString> {
        dialogs.push_back(r);
        if (files.empty()) return std::nullopt;
        const QString file = files.front();
        files.pop_front();
        // An empty name cancels but still uses up its place: with "" and "a" queued, the first
        // dialog is cancelled and the second gets "a".
        if (file.isEmpty()) return std::nullopt;
        return file;
    });
    SetNewGameHook([this](const NewGameChoice& proposed) -> std::optional<NewGameChoice> {
        newGameProposals.push_back(proposed);
        if (newGames.empty()) return proposed;
        const auto choice = newGames.front();
        newGames.pop_front();
        return choice;
    });
}

DialogAnswers::~DialogAnswers() {
    // The hooks capture this, so they must go before the queues they use do.
    SetMessageBoxHook(nullptr);
    SetFileDialogHook(nullptr);
    SetNewGameHook(nullptr);
}

std::vector<std::string> DialogAnswers::Texts() const {
    std::vector<std::string> texts;
    for (const ShownBox& b : boxes) texts.push_back(b.text);
    return texts;
}

std::unique_ptr<CMainFrame> MakeFrame(int boardSize, EngineCommand engine) {
    auto frame = std::make_unique<CMainFrame>(std::move(engine));
    frame->Document().SelectBoardSize(boardSize);
    frame->UpdateCommandUI();  // as after the board-size command: a new game, a new history
    frame->show();
    // Painting needs an exposed window (the board repaints at once after each command).
    if (!QTest::qWaitForWindowExposed(frame.get())) qWarning("window not exposed");
    return frame;
}

QPoint PixelOf(int boardSize, int col, int row) {
    return PointCentre(*GeometryOf(boardSize), col, row);
}

void ClickPoint(CMainFrame& frame, int col, int row, Qt::MouseButton button) {
    // The placement is read at each click, so a window resized between clicks is still hit
    // correctly.
    QTest::mouseClick(
        &frame.View(), button, Qt::NoModifier,
        PixelShowing(frame.View().Placement(), PixelOf(frame.Document().BoardSize(), col, row)));
}

bool WaitForEngine(CMainFrame& frame) {
    // qWaitFor keeps processing events, which a plain sleep would not, and returns at once if the
    // engine is idle.
    return QTest::qWaitFor([&] { return !frame.View().EngineBusy(); }, 10000);
}
