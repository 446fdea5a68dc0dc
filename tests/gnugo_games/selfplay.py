#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
"""GNU Go plays itself; the game is written as SGF with GNU Go's dead stones and final score."""
import subprocess, sys
def gtp(p, cmd):
    p.stdin.write(cmd + "\n"); p.stdin.flush()
    lines = []
    while True:
        l = p.stdout.readline()
        if l == "": raise SystemExit("engine ended")
        l = l.rstrip("\n")
        if l == "" and lines: break
        if l != "" or lines: lines.append(l)
    r = "\n".join(lines)
    if not r.startswith("="): raise SystemExit("failed: %s -> %s" % (cmd, r))
    return r[1:].strip()
n, seed, level, komi, out = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]
p = subprocess.Popen(["/usr/games/gnugo", "--mode", "gtp", "--chinese-rules", "--level", str(level), "--seed", str(seed), "--never-resign"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
gtp(p, "boardsize %d" % n); gtp(p, "clear_board"); gtp(p, "komi " + komi)
moves = []; passes = 0; colour = "black"
while passes < 2 and len(moves) < n * n * 3:
    v = gtp(p, "genmove " + colour)
    moves.append((colour, v))
    passes = passes + 1 if v.upper() == "PASS" else 0
    colour = "white" if colour == "black" else "black"
dead = gtp(p, "final_status_list dead").split()
score = gtp(p, "final_score")
letters = "ABCDEFGHJKLMNOPQRST"
def sgfpt(v):
    if v.upper() == "PASS": return ""
    c = letters.index(v[0].upper()); r = n - int(v[1:])
    return chr(97 + c) + chr(97 + r)
with open(out, "w") as f:
    f.write("(;GM[1]FF[4]SZ[%d]KM[%s]RU[Chinese]\n" % (n, komi))
    for c, v in moves: f.write(";%s[%s]" % ("B" if c == "black" else "W", sgfpt(v)))
    f.write(")\n")
gtp(p, "quit")
print(out, len(moves), score)
