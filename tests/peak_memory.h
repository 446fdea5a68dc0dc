// The process's peak resident memory, for tests that a hostile input costs little memory.
#pragma once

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
