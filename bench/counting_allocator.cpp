// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "bench/counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// Each block carries its size in front, so that every kind of delete can subtract it; 16
// bytes keep the alignment that malloc gives.
constexpr size_t kHeader = 16;

// Sums the sizes asked for, without headers. Atomic, because any thread may allocate.
std::atomic<int64_t> held{0};
std::atomic<int64_t> limit{std::numeric_limits<int64_t>::max()};

// Books the size before calling malloc, so that threads racing for the last bytes cannot both pass
// the limit; each failure takes it back. With 90 held and a limit of 100, a request for 20 makes
// 110, is refused and leaves 90.
void* Allocate(size_t size, bool nothrow) {
    const int64_t after = held.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
    if (after > limit.load()) {
        held.fetch_sub(static_cast<int64_t>(size));
        if (nothrow) return nullptr;
        throw std::bad_alloc();
    }
    auto* block = static_cast<char*>(std::malloc(size + kHeader));
    if (!block) {
        held.fetch_sub(static_cast<int64_t>(size));
        if (nothrow) return nullptr;
        throw std::bad_alloc();
    }
    *reinterpret_cast<size_t*>(block) = size;
    return block + kHeader;
}

// Reads the size from the header, so the pointer must come from Allocate.
void Free(void* p) noexcept {
    if (!p) return;
    char* block = static_cast<char*>(p) - kHeader;
    held.fetch_sub(static_cast<int64_t>(*reinterpret_cast<size_t*>(block)));
    std::free(block);
}

}  // namespace

int64_t HeldHeapBytes() {
    return held.load();
}

// The limit is a total, not an allowance on top of what is held. Nested limits must end in reverse
// order, since each restores the one it replaced.
HeapLimit::HeapLimit(int64_t bytes) : previous_(limit.exchange(bytes)) {}
HeapLimit::~HeapLimit() {
    limit.store(previous_);
}

void* operator new(size_t size) {
    return Allocate(size, false);
}
void* operator new[](size_t size) {
    return Allocate(size, false);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, true);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, true);
}
void operator delete(void* p) noexcept {
    Free(p);
}
void operator delete[](void* p) noexcept {
    Free(p);
}
// The size passed in is ignored; the header's is used.
void operator delete(void* p, size_t) noexcept {
    Free(p);
}
void operator delete[](void* p, size_t) noexcept {
    Free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Free(p);
}
