// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The texts that the model and the engine bridge give in Chinese. They stay Chinese there, as
// the batch tool prints them; the window translates them where it shows them.
#pragma once

#include <QString>
#include <string>

// The text in the user's language: a fixed text by its translation, a text made from a
// template (a file's name, a number inside) by the template's translation with the same values
// filled in, any other text as it is.
QString TranslatedMessage(const std::string& text);
