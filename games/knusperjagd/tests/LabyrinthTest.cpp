/*
 * Checks what Labyrinth::aufbauen builds: the dot and pill count, the pill cells, which cells are
 * junctions, and the tunnel cells. It also checks the pixel helpers tunnelX, neuerVersatz and
 * rundeGerade, and how the contents of two players are swapped and counted.
 */
#include "knusperjagd/rules/Labyrinth.h"

#include <gtest/gtest.h>

namespace knusperjagd::test {
namespace {

TEST(LabyrinthTest, FreshMazeHas240DotsAnd4Pills)
{
    Labyrinth l;
    // aufbauen returns the number of edible cells: 240 dots plus 4 pills.
    EXPECT_EQ(l.aufbauen(), 244);
    int pillen = 0;
    for (int r = 0; r < kZeilen; ++r) {
        for (int c = 0; c < kSpalten; ++c) {
            pillen += l.feld(r, c).Inhalt == kPille ? 1 : 0;
        }
    }
    EXPECT_EQ(pillen, 4);
    EXPECT_EQ(l.feld(3, 1).Inhalt, kPille);
    EXPECT_EQ(l.feld(23, 26).Inhalt, kPille);
}

TEST(LabyrinthTest, JunctionsAreCellsOpenBothWays)
{
    Labyrinth l;
    l.aufbauen();
    struct Fall {
        int zeile, spalte;
        bool kreuzung;
    };
    const Fall faelle[] = {
        {1, 1, true},    {5, 1, true},   {5, 6, true},    {5, 9, true},   {5, 12, true},
        {1, 2, false},   {1, 8, false},  {14, 1, false},  {14, 5, false}, {14, 22, false},
        {14, 26, false}, {11, 12, true}, {23, 13, false}, {20, 6, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(l.feld(f.zeile, f.spalte).Kreuzung, f.kreuzung)
            << "cell " << f.zeile << "," << f.spalte;
    }
    // (14, 3) is a tunnel cell, open only to the left and right.
    const FeldDaten& tunnel = l.feld(14, 3);
    EXPECT_TRUE(tunnel.OffenLinks && tunnel.OffenRechts);
    EXPECT_FALSE(tunnel.OffenOben || tunnel.OffenUnten);
}

TEST(LabyrinthTest, TunnelEdgeCellsAreOpenWithoutOpenSides)
{
    Labyrinth l;
    l.aufbauen();
    // The edge cells at columns 0 and 27 are empty and have no open side or junction flag.
    for (const int spalte : {0, 27}) {
        const FeldDaten& f = l.feld(14, spalte);
        EXPECT_EQ(f.Inhalt, kLeer);
        EXPECT_FALSE(f.OffenOben || f.OffenUnten || f.OffenLinks || f.OffenRechts || f.Kreuzung);
    }
}

TEST(LabyrinthTest, TunnelWrapKeepsXBetween16And431)
{
    // Wrapping keeps x within 16..431, so 15 becomes 431 and 432 becomes 16.
    EXPECT_EQ(tunnelX(16 - 1), 431);
    EXPECT_EQ(tunnelX(431 + 1), 16);
    EXPECT_EQ(tunnelX(16), 16);
    EXPECT_EQ(tunnelX(416), 416);
    EXPECT_EQ(tunnelX(417), 417); // 1, then back by the second rule
}

TEST(LabyrinthTest, OffsetCountsPixelsPastTheLastCentre)
{
    // The offset wraps modulo 16 in the direction of travel: 15 plus 1 to the right gives 0, 0
    // minus 1 to the left gives 15, and 8 minus 2 upwards gives 6.
    EXPECT_EQ(neuerVersatz(0, kRechts, 1), 1);
    EXPECT_EQ(neuerVersatz(15, kRechts, 1), 0);
    EXPECT_EQ(neuerVersatz(0, kLinks, 1), 15);
    EXPECT_EQ(neuerVersatz(8, kOben, 2), 6);
    // Halves round to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
    EXPECT_EQ(rundeGerade(0.5), 0);
    EXPECT_EQ(rundeGerade(1.5), 2);
    EXPECT_EQ(rundeGerade(2.5), 2);
}

TEST(LabyrinthTest, PlayersSwapTheirContents)
{
    Labyrinth l;
    l.aufbauen();
    l.feld(1, 1).Inhalt = kLeer;
    l.inhalteTauschen();
    // Rebuilding after the swap leaves InhaltAnderer with the first player's eaten cell (1, 1).
    l.aufbauen();
    EXPECT_EQ(l.feld(1, 1).InhaltAnderer, kLeer);
    EXPECT_EQ(l.feld(1, 2).InhaltAnderer, kPunkt);
    l.inhalteTauschen();
    // Swapping back restores the first player's maze, with one dot fewer: 244 - 1 = 243.
    EXPECT_EQ(l.punkteZaehlen(), 243);
}

} // namespace
} // namespace knusperjagd::test
