// The ko test's scratch position: the record replayed by the colour rule alone (a dud-bomb entry
// by parity too), with captures of black and white strings and no flower colours. This is the
// literal form: the literal ko test replays it, and KoBoard is checked against it.
#pragma once

#include "model/types.h"

struct KoState {
    Layer board;
    StringList strings;

    static KoState Start(int n);
    void Apply(MovePoint p, int stone);
};
