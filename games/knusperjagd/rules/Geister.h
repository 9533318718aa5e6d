#pragma once

#include "knusperjagd/rules/Labyrinth.h"
#include "knusperjagd/rules/Records.h"

namespace knusperjagd {

// The cell ghost i heads for: the figure's, for ghosts 2 to 4 some cells ahead of it
// unless they are close; the eyes head for the door.
void geistZiel(int i, const GeistDaten& g, const SpielerZustand& figur, int& spalte, int& zeile);

// The direction ghost i on a cell centre takes; -1 when it is held back. Off a junction
// it keeps its direction; it never turns back.
int geistWaehlt(const Labyrinth& labyrinth, int i, const GeistDaten& g,
                const SpielerZustand& figur);

} // namespace knusperjagd
