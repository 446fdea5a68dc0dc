// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The model's invariants, checked by the soak test and the fuzz targets after every command.
#pragma once

#include <string>

#include "model/document.h"

// Empty when every invariant holds, else a description of the first one broken.
std::string CheckInvariants(const CTessikDoc& doc);
