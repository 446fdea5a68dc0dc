// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// weyra-tool convert: a record file to SGF or an SGF file to a record, for many files at once.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// args are the words after "convert": IN OUT [--size 19|13|9]. The direction follows the
// extensions (.wyr, .sgf). Answers the exit status: 0 done, 1 a file refused, 2 bad usage.
int RunConvert(const std::vector<std::string>& args, std::ostream& err);
