// Removing a group, the falling stones, the six closing passes and the move test.
#include "tupfenfeld/rules/Spielfeld.h"
#include "tupfenfeld/tests/Felder.h"

#include <gtest/gtest.h>

using namespace tupfenfeld;
using namespace tupfenfeld::test;

namespace {

// Reads column s from top to bottom into a zero-based array, where slot z-1 holds row z.
std::array<int, Zeilen> spalte(const Spielfeld& feld, int s)
{
    std::array<int, Zeilen> farben{};
    for (int z = 1; z <= Zeilen; ++z) {
        farben[static_cast<std::size_t>(z - 1)] = feld.farbe(ZelleBei(s, z));
    }
    return farben;
}

// A field with stones only in the given columns (colours from the pair-free pattern).
Spielfeld nurSpalten(std::initializer_list<int> spalten)
{
    // The default field is empty, so every column not listed keeps colour 0.
    Spielfeld feld;
    for (int s : spalten) {
        for (int z = 1; z <= Zeilen; ++z) {
            feld.setFarbe(ZelleBei(s, z), ohnePaarFarbe(ZelleBei(s, z)));
        }
    }
    return feld;
}

TEST(Entfernen, LoneStoneRemovesNothing)
{
    Spielfeld feld;
    // Over the chequerboard, cell 45 is the only stone of colour 1, so its group has one cell and
    // GruppeEntfernen refuses it.
    feld.Belegen(gruppe({45}));
    feld.GruppeZeigen(45);
    EXPECT_EQ(feld.GruppeEntfernen(), 0);
    EXPECT_EQ(feld.farbe(45), 1);
}

TEST(Entfernen, MarkedCellsBecomeGroundAndLoseTheirFlags)
{
    Spielfeld feld;
    // The ten cells form one chain of side neighbours, for example 46, 56 is not in it but 45 and
    // 55 share row 5, so hovering 96 marks them all.
    feld.Belegen(gruppe({45, 46, 55, 65, 75, 76, 86, 96, 97, 98}));
    feld.GruppeZeigen(96);
    EXPECT_EQ(feld.GruppeEntfernen(), 10);
    for (int k : {45, 46, 55, 65, 75, 76, 86, 96, 97, 98}) {
        EXPECT_EQ(feld.farbe(k), 0);
        EXPECT_EQ(feld.bild(k), (Bild{Satz::Grund, 0}));
        EXPECT_FALSE(feld.istMarkiert(k));
        EXPECT_FALSE(feld.feld(k).VorschauGezeigt);
    }
    // 140 stones minus the ten removed.
    EXPECT_EQ(feld.SteineZaehlen(), 130);
}

TEST(Entfernen, StonesFallInTheirOldOrder)
{
    Spielfeld feld;
    // Rows 1 to 10 of column 3; the five stones must land in rows 6 to 10 and keep their top-down
    // order 1, 2, 3, 3, 4.
    const int vorher[] = {1, 0, 2, 0, 3, 3, 0, 4, 0, 0};
    for (int z = 1; z <= Zeilen; ++z) {
        feld.setFarbe(ZelleBei(3, z), vorher[z - 1]);
    }
    feld.SteineFallen();
    EXPECT_EQ(spalte(feld, 3), (std::array<int, Zeilen>{0, 0, 0, 0, 0, 1, 2, 3, 3, 4}));
    EXPECT_EQ(feld.bild(ZelleBei(3, 6)), (Bild{Satz::Bild, 1}));
    // The emptied top cell shows colour 0 of the normal set, not the ground picture.
    EXPECT_EQ(feld.bild(ZelleBei(3, 1)), (Bild{Satz::Bild, 0}));
}

TEST(Entfernen, EmptiedFirstColumnIsClosed)
{
    Spielfeld feld;
    feld.Belegen(ohnePaar());
    const auto zweite = spalte(feld, 2);
    const auto letzte = spalte(feld, 14);
    for (int z = 1; z <= Zeilen; ++z) {
        feld.setFarbe(ZelleBei(1, z), 0);
    }
    // With column 1 emptied, every column moves one to the left and column 14 is left empty.
    feld.SpaltenNachLinks();
    EXPECT_EQ(spalte(feld, 1), zweite);
    EXPECT_EQ(spalte(feld, 13), letzte);
    EXPECT_EQ(spalte(feld, 14), (std::array<int, Zeilen>{}));
    EXPECT_EQ(feld.bild(ZelleBei(14, 5)), (Bild{Satz::Bild, 0}));
}

TEST(Entfernen, SixPassesCloseSixOfSevenEmptyColumns)
{
    // Columns 3 to 9 are empty, seven in a row; one call of six passes moves columns 10 and 11 to
    // 4 and 5, which leaves column 3 as the one remaining gap.
    Spielfeld feld = nurSpalten({1, 2, 10, 11});
    const auto zehnte = spalte(feld, 10);
    feld.SpaltenNachLinks();
    EXPECT_EQ(spalte(feld, 3), (std::array<int, Zeilen>{})) << "one gap column stays";
    EXPECT_EQ(spalte(feld, 4), zehnte);
    EXPECT_EQ(feld.SteineZaehlen(), 40);
    feld.SpaltenNachLinks();
    EXPECT_EQ(spalte(feld, 3), zehnte) << "the next call closes the rest";
}

TEST(Entfernen, MoveTestFindsPairsAcrossTheWholeField)
{
    Spielfeld feld;
    feld.Belegen(ohnePaar());
    EXPECT_FALSE(feld.ZugMoeglich());

    // Cell 139 is row 9 of column 14, directly above cell 140.
    feld.setFarbe(139, feld.farbe(140));
    EXPECT_TRUE(feld.ZugMoeglich()) << "a pair one above the other in column 14";

    Spielfeld seitlich;
    // Row 10 of columns 13 and 14 are side neighbours, and the rest of the field is empty.
    seitlich.setFarbe(ZelleBei(13, 10), 3);
    seitlich.setFarbe(ZelleBei(14, 10), 3);
    EXPECT_TRUE(seitlich.ZugMoeglich());

    Spielfeld getrennt;
    getrennt.setFarbe(10, 2);
    getrennt.setFarbe(11, 2); // bottom of column 1, top of column 2: no neighbours
    EXPECT_FALSE(getrennt.ZugMoeglich());
}

} // namespace
