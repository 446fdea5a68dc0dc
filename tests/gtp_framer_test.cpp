// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "engine/gtp_framer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FramingCase {
    const char* name;
    std::vector<std::string> pieces;
    std::vector<std::string> responses;  // what Take gives after all pieces, in order
    std::string left;                    // what stays buffered
};

// In the noise case neither the early empty line nor the = inside "score = 3" counts, since no
// response has begun and the sign doesn't open its line.
TEST(GtpFramer, CutsResponses) {
    const std::string longLine(400, 'x');
    const std::vector<FramingCase> cases{
        {"lf", {"= C3\n\n"}, {"= C3\n\n"}, ""},
        {"crlf", {"= C3\r\n\r\n"}, {"= C3\r\n\r\n"}, ""},
        {"empty success", {"= \r\n\r\n"}, {"= \r\n\r\n"}, ""},
        {"two pieces", {"=", " C3\n\n"}, {"= C3\n\n"}, ""},
        {"byte by byte crlf", {"=", " ", "E", "5", "\r", "\n", "\r", "\n"}, {"= E5\r\n\r\n"}, ""},
        {"noise with empty lines first", {"thinking\n\nscore = 3\n= D4\n\n"}, {"= D4\n\n"}, ""},
        {"error response", {"? illegal move\n\n"}, {"? illegal move\n\n"}, ""},
        {"multi-line", {"= A\nB\nC\n\n"}, {"= A\nB\nC\n\n"}, ""},
        {"long", {"= " + longLine + "\n\n"}, {"= " + longLine + "\n\n"}, ""},
        {"two at once, then part of a third",
         {"= A1\n\n= B2\r\n\r\n= C"},
         {"= A1\n\n", "= B2\r\n\r\n"},
         "= C"},
        {"unfinished", {"= C3\n"}, {}, "= C3\n"},
        {"unfinished noise line", {"progress 50%"}, {}, "progress 50%"},
    };
    for (const FramingCase& c : cases) {
        SCOPED_TRACE(c.name);
        GtpFramer framer;
        std::vector<std::string> got;
        // Take is drained after each piece, so a response cut too early, say after the first \r\n
        // of the byte by byte case, would show up as a wrong entry in got.
        for (const std::string& piece : c.pieces) {
            framer.Append(piece);
            while (auto r = framer.Take()) got.push_back(*r);
        }
        EXPECT_EQ(got, c.responses);
        EXPECT_EQ(framer.Buffered(), c.left.size());
    }
}

TEST(GtpFramer, NoiseLineIsDroppedOnlyOnceComplete) {
    GtpFramer framer;
    framer.Append("warn");
    EXPECT_FALSE(framer.Take());
    framer.Append("ing\n= E5\n");
    EXPECT_FALSE(framer.Take());
    framer.Append("\n");
    EXPECT_EQ(framer.Take(), "= E5\n\n");
    EXPECT_EQ(framer.Buffered(), 0u);
}

// What the channel measures a flood by: diagnostics cost nothing once their lines end, an
// unfinished response costs all of itself, and finished ones wait to be taken.
TEST(GtpFramer, HoldsOnlyWhatIsUnfinished) {
    GtpFramer framer;
    const std::string noise = "diagnostics ...\n";
    // Each line arrives in two parts, so the framer must join them before it can drop the line.
    for (int i = 0; i < 10000; ++i) {
        framer.Append(noise.substr(0, 5));
        framer.Append(noise.substr(5));
    }
    EXPECT_EQ(framer.Buffered(), 0u);
    EXPECT_EQ(framer.Ready(), 0u);

    framer.Append("= A1\n");
    const std::string line(1000, 'x');
    for (int i = 0; i < 100; ++i) framer.Append(line + "\n");
    EXPECT_EQ(framer.Buffered(), 5 + 100 * 1001u);
    framer.Append("\n= B2\n\n= C");
    EXPECT_EQ(framer.Ready(), 2u);
    // Buffered leaves out the two finished responses and counts just the 3 bytes of "= C".
    EXPECT_EQ(framer.Buffered(), 3u);
    EXPECT_EQ(framer.Take()->size(), 5 + 100 * 1001u + 1);
    EXPECT_EQ(framer.Take(), "= B2\n\n");
    EXPECT_EQ(framer.Ready(), 0u);
    framer.Clear();
    framer.Append("3\n\n");  // the rest of "= C" is gone with it
    EXPECT_EQ(framer.Ready(), 0u);
    EXPECT_EQ(framer.Buffered(), 0u);
}

// A framer cleared in the middle of a long response (an engine ended for its flood) frames the
// next engine's output from a clean start: its noise is dropped and its first response is whole.
TEST(GtpFramer, ClearedInsideAResponseStartsAfresh) {
    GtpFramer framer;
    framer.Append("= A1\n");
    for (int i = 0; i < 3; ++i) framer.Append("xxxx\n");
    framer.Clear();
    framer.Append("thinking\n= B2\n\n");
    EXPECT_EQ(framer.Take(), "= B2\n\n");
    EXPECT_EQ(framer.Ready(), 0u);
    EXPECT_EQ(framer.Buffered(), 0u);
}

}  // namespace
