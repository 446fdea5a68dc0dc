// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// GCC 12 at -O3 warns -Wrestrict on a std::string assigned a short literal: a false positive
// in its inlined memcpy (GCC bug 105329). WEYRA_NO_WRESTRICT(statement;) silences it for that
// one statement, as a block of its own; other compilers see the block alone.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#define WEYRA_NO_WRESTRICT(statement)                                                   \
    {                                                                                   \
        _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"") \
            statement _Pragma("GCC diagnostic pop")                                     \
    }
#else
#define WEYRA_NO_WRESTRICT(statement) \
    { statement }
#endif
