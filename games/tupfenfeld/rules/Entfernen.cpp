// Removing the marked group, the falling stones, the closing of empty columns and the
// test for a move left.
#include "tupfenfeld/rules/Spielfeld.h"

namespace tupfenfeld {

int Spielfeld::GruppeEntfernen()
{
    int markiert = 0;
    for (int k = 1; k <= Zellen; ++k) {
        markiert += istMarkiert(k) ? 1 : 0;
    }
    if (markiert < 2) {
        return 0;
    }
    int n = 0;
    for (int k = 1; k <= Zellen; ++k) {
        if (istMarkiert(k)) {
            bild_[index(k)] = {Satz::Grund, 0};
            farbe_[index(k)] = 0;
            ++n;
        }
    }
    LeereZellenEntmarken();
    return n;
}

void Spielfeld::SteineFallen()
{
    for (int spalte = 1; spalte <= Spalten; ++spalte) {
        const int oben = ZelleBei(spalte, 1);
        for (int k = oben; k <= ZelleBei(spalte, Zeilen); ++k) {
            if (farbe(k) != 0) {
                continue;
            }
            for (int j = k; j > oben; --j) {
                farbe_[index(j)] = farbe(j - 1);
            }
            farbe_[index(oben)] = 0;
        }
    }
    for (int k = 1; k <= Zellen; ++k) {
        bild_[index(k)] = {Satz::Bild, farbe(k)};
    }
}

// Six passes, not as many as needed: a stone column with more than six empty columns
// to its left keeps the rest of the gap until the next removal.
void Spielfeld::SpaltenNachLinks()
{
    for (int durchlauf = 0; durchlauf < 6; ++durchlauf) {
        for (int spalte = 1; spalte < Spalten; ++spalte) {
            bool leer = true;
            for (int zeile = 1; zeile <= Zeilen && leer; ++zeile) {
                leer = farbe(ZelleBei(spalte, zeile)) == 0;
            }
            if (!leer) {
                continue;
            }
            for (int zeile = 1; zeile <= Zeilen; ++zeile) {
                const int k = ZelleBei(spalte, zeile);
                farbe_[index(k)] = farbe(k + 10);
                bild_[index(k)] = bild(k + 10);
                farbe_[index(k + 10)] = 0;
                bild_[index(k + 10)] = {Satz::Bild, 0};
            }
        }
    }
}

bool Spielfeld::ZugMoeglich() const
{
    for (int k = 1; k <= Zellen; ++k) {
        if (Zeile(k) < Zeilen && farbe(k) != 0 && farbe(k) == farbe(k + 1)) {
            return true;
        }
    }
    for (int k = 1; k <= Zellen - Zeilen; ++k) {
        if (farbe(k) != 0 && farbe(k) == farbe(k + 10)) {
            return true;
        }
    }
    return false;
}

} // namespace tupfenfeld
