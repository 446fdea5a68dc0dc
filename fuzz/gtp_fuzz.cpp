// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// GTP reply framing and the reading of a move reply, on arbitrary engine output cut into
// arbitrary pieces: every response framed is whole, nothing is lost or made up.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/engine_exchange.h"
#include "engine/gtp_framer.h"
#include "model/notation.h"

namespace {

// The same output framed in one piece, to compare with the output framed in pieces.
std::string FrameWhole(std::string_view bytes) {
    GtpFramer framer;
    framer.Append(bytes);
    std::string all;
    while (auto r = framer.Take()) all += *r + '\x01';
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t piece = 1 + data[0] % 16;  // how the engine's writes arrive
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    GtpFramer framer;
    std::string all;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        framer.Append(bytes.substr(at, piece));
        while (auto r = framer.Take()) {
            if (r->empty() || (r->front() != '=' && r->front() != '?')) std::abort();
            if (const auto word = MoveWord(*r)) {
                for (int n : {9, 13, 19}) {
                    if (const auto p = ParseGtpVertex(*word, n)) {
                        if (p->col < 1 || p->col > n || p->row < 1 || p->row > n) std::abort();
                        if (ParseGtpVertex(GtpVertex(*p, n), n) != p) std::abort();
                    }
                }
            }
            all += *r + '\x01';
        }
    }
    if (all != FrameWhole(bytes)) std::abort();
    return 0;
}
