// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Small fixtures for the model tests: positions drawn as text.
#pragma once

#include <string>
#include <vector>

#include "model/document.h"
#include "tests/document_test_access.h"

// The position on the board of doc, to set up and to call the rules of Position on.
inline Position& Live(CTessikDoc& doc) {
    return DocumentTestAccess::Live(doc);
}

// A fresh document on an n x n board.
void StartGame(CTessikDoc& doc, int n);

// Places stones from rows of text, row 1 first: '.' empty, 'X' black, 'O' white, 'F' flower.
// The three main layers get the stones and both string lists are formed in scan order.
void SetPosition(CTessikDoc& doc, const std::vector<std::string>& rows);

// Decides flower colours and captures as the end of a move does.
void SettleFlowers(CTessikDoc& doc);

// Plays moves through PlayMove; (0, 0) stands for a dud bomb and (-1, -1) for a pass.
void PlayAll(CTessikDoc& doc, const std::vector<MovePoint>& moves);

// The rows of the interior of a layer of an n x n board as text, with the legend of SetPosition
// plus '5', '6', '7' for the shown-layer flower codes.
std::vector<std::string> Picture(const Layer& layer, int n);

// A record file as written before files named their board: the count and the entries only.
std::string RecordWithoutSize(const std::vector<MovePoint>& record);
