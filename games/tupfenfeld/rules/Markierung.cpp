// The marking of a group: a fixed sequence of column walks and passes over the field,
// not a search. It marks only cells of the group, but long winding groups can keep
// cells unmarked; that is the game's behaviour and is kept.
#include "tupfenfeld/rules/Spielfeld.h"

#include <initializer_list>

namespace tupfenfeld {

namespace {

// Neighbour steps.
constexpr int Rechts = 10;
// Each column holds ten cells and numbers increase downwards. One step of 10 moves one column;
// cells 1 to 10 form the first column and 131 to 140 the last.
constexpr int Links = -10;
constexpr int Unten = 1;
constexpr int Oben = -1;

// One fixed walk of eight cells in the inner pass. A marked cell marks same-coloured neighbours at
// its ausbreiten steps. An unmarked cell of the colour joins when a neighbour at one of its
// aufnehmen steps is already marked.
struct Schleife {
    int erste;   // first cell
    int schritt; // 1 down a column, 10 along a row
    std::initializer_list<int> ausbreiten;
    std::initializer_list<int> aufnehmen; // empty: the loop takes in nothing
};

constexpr std::initializer_list<int> alle{Rechts, Links, Unten, Oben};
constexpr std::initializer_list<int> seitlich{Rechts, Links};
constexpr std::initializer_list<int> keine{};

// Columns: rows 2 to 9; rows: columns 2 to 13. Eight cells in every loop.
const Schleife innereSchleifen[] = {
    {62, 1, alle, alle},          {52, 1, alle, alle},
    {72, 1, alle, alle},          {42, 1, alle, alle},
    {82, 1, alle, alle},          {32, 1, alle, alle},
    {92, 1, alle, keine},         {22, 1, alle, alle},
    {102, 1, alle, alle},         {2, 1, {Rechts, Unten, Oben}, keine},
    {12, 1, alle, alle},          {112, 1, alle, keine},
    {122, 1, alle, alle},         {102, 1, alle, alle},
    {11, 10, seitlich, seitlich}, {12, 10, alle, alle},
    {13, 10, alle, alle},         {14, 10, alle, alle},
    {15, 10, alle, alle},         {16, 10, alle, alle},
    {17, 10, alle, alle},         {18, 10, alle, alle},
    {19, 10, seitlich, seitlich},
};

} // namespace

// Also zeroes the group size, so nothing counts as marked afterwards.
void Spielfeld::MarkierungenLoeschen()
{
    gruppenGroesse_ = 0;
    for (int k = 1; k <= Zellen; ++k) {
        feld_[index(k)].Markiert = false;
    }
}

// Only cells flagged VorschauGezeigt are redrawn as plain stones; every other cell keeps its
// current image.
void Spielfeld::SteineNormalZeigen()
{
    for (int k = 1; k <= Zellen; ++k) {
        Zelle& z = feld_[index(k)];
        if (z.VorschauGezeigt) {
            bild_[index(k)] = {Satz::Bild, farbe(k)};
            z.VorschauGezeigt = false;
        }
    }
}

// On an empty cell the current marking and preview stay as they are. Otherwise the old marks are
// cleared, then the passes run in a fixed order, each building on the marks the one before left.
// The order is: the column of k, spreading right, spreading left, the safety passes, and finally
// the preview that counts the group.
void Spielfeld::GruppeZeigen(int k)
{
    const int c = farbe(k);
    if (c == 0) {
        return;
    }
    MarkierungenLoeschen();
    SteineNormalZeigen();
    markieren(k);
    GruppeSenkrechtSuchen(k);
    GruppeNachRechts(c);
    GruppeNachLinks(c);
    SicherheitsDurchlauf(c);
    ZugVorschau(c);
}

// Marks n only when it holds colour c.
void Spielfeld::pruefen(int n, int c)
{
    if (farbe(n) == c) {
        markieren(n);
    }
}

// A match sets rechtsGefunden_, which makes GruppeNachRechts run another round on the next column.
bool Spielfeld::RechtsPruefen(int i, int c)
{
    if (farbe(i + Rechts) != c) {
        return false;
    }
    markieren(i + Rechts);
    rechtsGefunden_ = true;
    return true;
}

bool Spielfeld::LinksPruefen(int i, int c)
{
    if (farbe(i + Links) != c) {
        return false;
    }
    markieren(i + Links);
    linksGefunden_ = true;
    return true;
}

// Walks up from k and then down, extending the mark while the next cell has colour c. At every
// cell reached it marks matching side neighbours. The guards i < 131 and i > 10 keep the last
// column from stepping right and the first from stepping left.
void Spielfeld::GruppeSenkrechtSuchen(int k)
{
    const int c = farbe(k);
    markieren(k);
    for (int i = k;; --i) {
        if (i < 131) {
            RechtsPruefen(i, c);
        }
        if (i > 10) {
            LinksPruefen(i, c);
        }
        if (feld(i).ObererRand || farbe(i - 1) == 0) {
            break;
        }
        pruefen(i - 1, c);
        if (!istMarkiert(i - 1)) {
            break;
        }
    }
    for (int i = k;; ++i) {
        if (i < 131) {
            RechtsPruefen(i, c);
        }
        if (i > 10) {
            LinksPruefen(i, c);
        }
        if (feld(i).UntererRand) {
            break;
        }
        pruefen(i + 1, c);
        if (!istMarkiert(i + 1)) {
            break;
        }
    }
}

// The sides of a marked cell i: towards the right it looks right with the flag and left
// without it; towards the left the other way round.
void Spielfeld::seitenPruefen(int i, int c, bool nachRechts)
{
    if (!istMarkiert(i)) {
        return;
    }
    // Only a find in the direction of travel sets its flag, so a match behind the walk does not
    // start another round.
    if (nachRechts) {
        if (i < 131) {
            RechtsPruefen(i, c);
        }
        if (i > 10) {
            pruefen(i + Links, c);
        }
    } else {
        if (i > 10) {
            LinksPruefen(i, c);
        }
        if (i < 131) {
            pruefen(i + Rechts, c);
        }
    }
}

// One run up and down the column of s.
void Spielfeld::spaltenLauf(int s, int c, bool nachRechts)
{
    // Unlike GruppeSenkrechtSuchen, both walks go on to the edge past unmarked cells. Only a
    // marked cell passes the mark to its upper or lower neighbour, and every cell on the way has
    // its sides checked.
    for (int i = s;; --i) {
        seitenPruefen(i, c, nachRechts);
        if (feld(i).ObererRand) {
            break;
        }
        if (istMarkiert(i)) {
            pruefen(i - 1, c);
        }
    }
    for (int i = s;; ++i) {
        seitenPruefen(i, c, nachRechts);
        if (feld(i).UntererRand) {
            break;
        }
        if (istMarkiert(i)) {
            pruefen(i + 1, c);
        }
    }
}

// The highest marked number lies in the right-most marked column; 0 when nothing is marked.
int Spielfeld::hoechsteMarkierte() const
{
    for (int k = Zellen; k >= 1; --k) {
        if (istMarkiert(k)) {
            return k;
        }
    }
    return 0;
}

int Spielfeld::niedrigsteMarkierte() const
{
    for (int k = 1; k <= Zellen; ++k) {
        if (istMarkiert(k)) {
            return k;
        }
    }
    return 0;
}

// Every cell right of the right-most marked column is unmarked, so a right-hand find always lands
// one column further right. The loop therefore moves a column per round and stops at the last
// column at the latest; GruppeNachLinks does the same leftwards.
void Spielfeld::GruppeNachRechts(int c)
{
    do {
        rechtsGefunden_ = false;
        const int s = hoechsteMarkierte();
        if (s == 0) {
            return;
        }
        spaltenLauf(s, c, true);
    } while (rechtsGefunden_);
}

void Spielfeld::GruppeNachLinks(int c)
{
    do {
        linksGefunden_ = false;
        const int s = niedrigsteMarkierte();
        if (s == 0) {
            return;
        }
        spaltenLauf(s, c, false);
    } while (linksGefunden_);
}

// Edge columns look only inward, plus down when not in the top or bottom row, and never up. Inner
// columns look at all four neighbours that lie within the rows.
void Spielfeld::sicherheitsZelle(int k, int c)
{
    const int spalte = Spalte(k);
    const int zeile = Zeile(k);
    const bool mitte = zeile > 1 && zeile < Zeilen;
    if (spalte == 1 || spalte == Spalten) {
        pruefen(k + (spalte == 1 ? Rechts : Links), c);
        if (mitte) {
            pruefen(k + Unten, c);
        }
        return;
    }
    if (zeile < Zeilen) {
        pruefen(k + Unten, c);
    }
    if (zeile > 1) {
        pruefen(k + Oben, c);
    }
    pruefen(k + Rechts, c);
    pruefen(k + Links, c);
}

// Goes through the cells in rising order, so a mark added at k + 1 or k + 10 is still handled
// later in this pass. Marks added at lower numbers are not revisited here.
void Spielfeld::SicherheitsDurchlauf(int c)
{
    for (int k = 1; k <= Zellen; ++k) {
        if (istMarkiert(k)) {
            sicherheitsZelle(k, c);
        }
    }
    SicherheitsDurchlaufInnen(c);
}

// Column loops step by 1, and {62, 1, ...} visits 62 to 69, rows 2 to 9 of column 7. Row loops
// step by 10.
void Spielfeld::SicherheitsDurchlaufInnen(int c)
{
    for (const Schleife& s : innereSchleifen) {
        for (int n = 0, k = s.erste; n < 8; ++n, k += s.schritt) {
            if (istMarkiert(k)) {
                for (int d : s.ausbreiten) {
                    pruefen(k + d, c);
                }
                continue;
            }
            if (farbe(k) != c) {
                continue;
            }
            for (int d : s.aufnehmen) {
                if (istMarkiert(k + d)) {
                    markieren(k);
                    break;
                }
            }
        }
    }
}

// Counts the marked cells and draws them as preview. A single stone is no move: its image becomes
// Neutral and the status line shows the lone-stone notice. Otherwise the line shows the size
// squared, so a group of 5 shows 25.
void Spielfeld::ZugVorschau(int c)
{
    gruppenGroesse_ = 0;
    for (int k = 1; k <= Zellen; ++k) {
        if (istMarkiert(k)) {
            bild_[index(k)] = {Satz::Vorschau, c};
            feld_[index(k)].VorschauGezeigt = true;
            ++gruppenGroesse_;
        }
    }
    if (gruppenGroesse_ == 1) {
        for (int k = 1; k <= Zellen; ++k) {
            if (bild(k) == Bild{Satz::Vorschau, c}) {
                bild_[index(k)] = {Satz::Neutral, c};
                break;
            }
        }
        lblSumme_ = {Statuszeile::Art::NurEinFeld, 0};
        return;
    }
    lblSumme_ = {Statuszeile::Art::Punkte, gruppenGroesse_ * gruppenGroesse_};
}

// Clears the marks and preview flags of emptied cells, so they no longer count as marked and
// SteineNormalZeigen does not redraw them.
void Spielfeld::LeereZellenEntmarken()
{
    for (int k = 1; k <= Zellen; ++k) {
        if (farbe(k) == 0) {
            feld_[index(k)].Markiert = false;
            feld_[index(k)].VorschauGezeigt = false;
        }
    }
}

} // namespace tupfenfeld
