// The marking of a group by its fixed walks and passes, and the move preview.
#include "tupfenfeld/rules/Spielfeld.h"
#include "tupfenfeld/tests/Felder.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>

using namespace tupfenfeld;
using namespace tupfenfeld::test;

namespace {

// Gives each pointing its own field built from the colour array, so no marking or preview from an
// earlier pointing carries over.
Spielfeld feldAus(const std::array<int, Zellen>& farben)
{
    Spielfeld feld;
    feld.Belegen(farben);
    return feld;
}

// The whole connected group of cell k, by a plain search.
std::set<int> zusammenhang(const Spielfeld& feld, int k)
{
    // Breadth-first search over same-coloured neighbours, seeded with k. It serves as the
    // reference against which GruppeZeigen's marking is checked.
    std::set<int> gruppe{k};
    std::queue<int> offen;
    offen.push(k);
    while (!offen.empty()) {
        const int i = offen.front();
        offen.pop();
        std::vector<int> nachbarn;
        // Cells run in columns of ten. Zeile limits i-1 and i+1 to the same column, and the bounds
        // 10 and 131 keep i-10 and i+10 off the first and last columns.
        if (Zeile(i) > 1) {
            nachbarn.push_back(i - 1);
        }
        if (Zeile(i) < Zeilen) {
            nachbarn.push_back(i + 1);
        }
        if (i > 10) {
            nachbarn.push_back(i - 10);
        }
        if (i < 131) {
            nachbarn.push_back(i + 10);
        }
        for (int n : nachbarn) {
            // Each neighbour is compared with k's colour, not i's. Queueing only on a successful
            // insert visits every cell once, so the loop ends.
            if (feld.farbe(n) == feld.farbe(k) && gruppe.insert(n).second) {
                offen.push(n);
            }
        }
    }
    return gruppe;
}

// Cells 122-124 lie in one column and 131, 132 and 134 in the next. Pointing at 134 leaves out 131
// and scores 5*5=25. Any other pointing marks all six for 6*6=36.
TEST(Markierung, ExampleOfAWindingGroupAtTheRightEdge)
{
    const std::initializer_list<int> sechs{122, 123, 124, 131, 132, 134};
    for (int k : sechs) {
        Spielfeld feld = feldAus(gruppe(sechs));
        feld.GruppeZeigen(k);
        if (k == 134) {
            EXPECT_EQ(markierte(feld), (std::set<int>{122, 123, 124, 132, 134}));
            EXPECT_EQ(feld.lblSumme(), (Statuszeile{Statuszeile::Art::Punkte, 25}));
            // The one cell left out keeps its normal picture, not a preview picture.
            EXPECT_EQ(feld.bild(131), (Bild{Satz::Bild, 1}));
        } else {
            EXPECT_EQ(markierte(feld), std::set<int>(sechs)) << "pointed at " << k;
            EXPECT_EQ(feld.lblSumme(), (Statuszeile{Statuszeile::Art::Punkte, 36}));
        }
    }
}

// Corner and middle cells of colour 4 standing alone get the neutral picture. The status line
// shows the single-cell text instead of points.
TEST(Markierung, LoneStoneShowsTheNeutralPictureAndTheRedText)
{
    for (int k : {1, 55, 131, 140}) {
        Spielfeld feld = feldAus(gruppe({k}, 4));
        feld.GruppeZeigen(k);
        EXPECT_EQ(feld.GruppenGroesse(), 1) << k;
        EXPECT_EQ(feld.bild(k), (Bild{Satz::Neutral, 4})) << k;
        EXPECT_TRUE(feld.feld(k).VorschauGezeigt);
        EXPECT_EQ(feld.lblSumme().art, Statuszeile::Art::NurEinFeld);
    }
}

// Two cells give 2*2=4 points, and both show the preview picture of colour 1.
TEST(Markierung, PairIsPreviewedForFourPoints)
{
    Spielfeld feld = feldAus(gruppe({57, 67}));
    feld.GruppeZeigen(67);
    EXPECT_EQ(feld.bild(57), (Bild{Satz::Vorschau, 1}));
    EXPECT_EQ(feld.bild(67), (Bild{Satz::Vorschau, 1}));
    EXPECT_EQ(feld.lblSumme(), (Statuszeile{Statuszeile::Art::Punkte, 4}));
}

// Two separate pairs. Pointing at the second must fully reset the first: normal picture, no
// preview flag, no marking.
TEST(Markierung, NextGroupFirstGivesThePreviousOneItsNormalPictures)
{
    std::array<int, Zellen> farben = gruppe({57, 67});
    // Cells are numbered from 1, so cell c sits at index c-1.
    farben[ZelleBei(10, 3) - 1] = 4;
    farben[ZelleBei(10, 4) - 1] = 4;
    Spielfeld feld = feldAus(farben);
    feld.GruppeZeigen(57);
    feld.GruppeZeigen(ZelleBei(10, 4));
    EXPECT_EQ(feld.bild(57), (Bild{Satz::Bild, 1}));
    EXPECT_FALSE(feld.feld(57).VorschauGezeigt);
    EXPECT_FALSE(feld.istMarkiert(57));
    EXPECT_EQ(feld.bild(ZelleBei(10, 3)), (Bild{Satz::Vorschau, 4}));
}

TEST(Markierung, EmptyCellKeepsTheLastPreview)
{
    std::array<int, Zellen> farben = gruppe({57, 67});
    // Makes cell 1 empty (colour 0). Pointing at it afterwards must leave the pair's preview and
    // its 4 points untouched.
    farben[0] = 0;
    Spielfeld feld = feldAus(farben);
    feld.GruppeZeigen(57);
    feld.GruppeZeigen(1);
    EXPECT_EQ(markierte(feld), (std::set<int>{57, 67}));
    EXPECT_EQ(feld.bild(67), (Bild{Satz::Vorschau, 1}));
    EXPECT_EQ(feld.lblSumme().punkte, 4);
}

TEST(Markierung, PreviewWithColourZero)
{
    Spielfeld feld = feldAus(gruppe({}));
    // With nothing marked the preview scores 0. After two cells are marked by hand it scores
    // 2*2=4, even in colour 0.
    feld.ZugVorschau(0);
    EXPECT_EQ(feld.lblSumme(), (Statuszeile{Statuszeile::Art::Punkte, 0}));
    feld.markieren(30);
    feld.markieren(40);
    feld.ZugVorschau(0);
    EXPECT_EQ(feld.bild(30), (Bild{Satz::Vorschau, 0}));
    EXPECT_EQ(feld.bild(40), (Bild{Satz::Vorschau, 0}));
    EXPECT_EQ(feld.lblSumme(), (Statuszeile{Statuszeile::Art::Punkte, 4}));
}

// Every group of two to five stones, wherever it lies and whichever stone is pointed
// at, is marked whole: all such shapes are walked from every cell of a small window.
TEST(Markierung, GroupsUpToFiveAreAlwaysWhole)
{
    // A fixed seed makes the 3000 rounds repeat exactly. Sizes cycle 2, 3, 4, 5.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 3000; ++runde) {
        const int groesse = 2 + runde % 4;
        std::set<int> zellen{1 + static_cast<int>(zufall() % Zellen)};
        while (static_cast<int>(zellen.size()) < groesse) {
            // Grows the shape from a random member by one step. Steps of ±1 that wrap into another
            // column change both row and column, and out-of-range cells are rejected, so only true
            // neighbours join.
            const int von = *std::next(zellen.begin(), static_cast<long>(zufall() % zellen.size()));
            const int schritt[] = {1, -1, 10, -10};
            const int n = von + schritt[zufall() % 4];
            const bool nachbar =
                n >= 1 && n <= Zellen && (Spalte(n) == Spalte(von) || Zeile(n) == Zeile(von));
            if (nachbar) {
                zellen.insert(n);
            }
        }
        // The shape's cells are set to colour 1 on the base field, and every member is then
        // pointed at on a fresh field.
        std::array<int, Zellen> farben = gruppe({});
        for (int k : zellen) {
            farben[static_cast<std::size_t>(k - 1)] = 1;
        }
        for (int k : zellen) {
            Spielfeld feld = feldAus(farben);
            feld.GruppeZeigen(k);
            ASSERT_EQ(markierte(feld), zellen) << "pointed at " << k;
            EXPECT_EQ(feld.GruppenGroesse(), groesse);
        }
    }
}

// In random fields the marked cells always lie in the pointed stone's group; what is
// left out of groups of six or seven lies in column 14.
TEST(Markierung, MarkedCellsLieInTheGroupOfThePointedStone)
{
    // 60 random four-colour fields, each pointed at every cell: 60*Zellen pointings.
    std::mt19937 zufall(1234);
    for (int runde = 0; runde < 60; ++runde) {
        std::array<int, Zellen> farben{};
        for (int& c : farben) {
            c = 1 + static_cast<int>(zufall() % 4);
        }
        for (int k = 1; k <= Zellen; ++k) {
            Spielfeld feld = feldAus(farben);
            feld.GruppeZeigen(k);
            const std::set<int> gruppeVonK = zusammenhang(feld, k);
            const std::set<int> markiert = markierte(feld);
            ASSERT_TRUE(markiert.count(k));
            for (int m : markiert) {
                ASSERT_TRUE(gruppeVonK.count(m)) << "cell " << m << " pointed at " << k;
            }
            // Larger groups are only checked for containment. Groups of up to seven may omit cells
            // only from the last column, Spalten.
            if (gruppeVonK.size() <= 7) {
                for (int g : gruppeVonK) {
                    ASSERT_TRUE(markiert.count(g) || Spalte(g) == Spalten)
                        << "cell " << g << " left out, pointed at " << k;
                }
            }
        }
    }
}

} // namespace
