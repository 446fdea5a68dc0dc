#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
"""Whether a game is finished: every empty region (GNU Go's dead stones taken off) that GNU Go
counts for a side touches that side only, and every one touching both is all dame."""
import subprocess, sys
f = sys.argv[1]
txt = open(f).read()
n = int(txt.split("SZ[")[1].split("]")[0])
cmds = "loadsgf %s\nshowboard\nfinal_status_list dead\nfinal_status_list dame\nfinal_status_list black_territory\nfinal_status_list white_territory\nquit\n" % f
out = subprocess.run(["/usr/games/gnugo", "--mode", "gtp", "--chinese-rules", "--quiet"], input=cmds, capture_output=True, text=True).stdout
blocks = out.split("\n\n")
board_txt = blocks[1]
rows = [l for l in board_txt.split("\n") if l.strip() and l.strip()[0].isdigit()]
letters = "ABCDEFGHJKLMNOPQRST"
grid = {}
for l in rows:
    parts = l.split()
    r = int(parts[0]); cells = parts[1:1+n]
    for c, ch in enumerate(cells): grid[(c, r)] = {'X': 1, 'O': -1}.get(ch, 0)
def verts(b): return [(letters.index(v[0]), int(v[1:])) for v in b.replace("=", "").split()]
dead = verts(blocks[2]); dame = set(verts(blocks[3])); bt = set(verts(blocks[4])); wt = set(verts(blocks[5]))
for p in dead: grid[p] = 0
seen = set(); ok = True
for p in grid:
    if grid[p] != 0 or p in seen: continue
    reg = [p]; seen.add(p); cols = set(); i = 0
    while i < len(reg):
        c, r = reg[i]; i += 1
        for q in ((c-1, r), (c+1, r), (c, r-1), (c, r+1)):
            if q not in grid: continue
            if grid[q] != 0: cols.add(grid[q]); continue
            if q not in seen: seen.add(q); reg.append(q)
    R = set(reg)
    if cols == {1}: ok &= R <= (bt | set(dead))
    elif cols == {-1}: ok &= R <= (wt | set(dead))
    else: ok &= R <= dame
print("finished" if ok else "unfinished", f)
