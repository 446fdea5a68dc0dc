// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The process's peak resident memory, for tests that a hostile input costs little memory.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>

// The most memory the process has held at any time so far, in bytes (Linux counts kilobytes).
inline int64_t PeakResidentBytes() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<int64_t>(usage.ru_maxrss) * 1024;
}

// Far below what reading a hostile input whole or buffering a flooding engine would take.
inline constexpr int64_t kSmallGrowthBytes = int64_t{64} << 20;

// AddressSanitizer holds freed memory back for a while, so under it the peak tells nothing.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPeakMemoryTells = false;
#else
inline constexpr bool kPeakMemoryTells = true;
#endif

// The peak has grown by less than kSmallGrowthBytes since it was `before`.
inline void ExpectLittleGrowth(int64_t before) {
    if (kPeakMemoryTells) {
        EXPECT_LT(PeakResidentBytes(), before + kSmallGrowthBytes);
    }
}
