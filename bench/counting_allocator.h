// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Heap accounting for the benchmark binary that links counting_allocator.cpp: every operator
// new and delete is counted, so a benchmark can report the bytes a document holds.
#pragma once

#include <cstdint>

// Bytes allocated by operator new and not yet freed, in the whole process.
int64_t HeldHeapBytes();

// While one lives, an allocation that would make HeldHeapBytes() exceed `limit` throws
// std::bad_alloc, so that a case which would exhaust the machine ends with a clear error.
class HeapLimit {
  public:
    explicit HeapLimit(int64_t limit);
    ~HeapLimit();
    HeapLimit(const HeapLimit&) = delete;
    HeapLimit& operator=(const HeapLimit&) = delete;

  private:
    int64_t previous_;
};
