// The board: run hints of the lines, the diamonds drawn and the hints shown.
#include "SpielFixture.h"

#include <set>
#include <vector>

using namespace funkelgrund;
using namespace funkelgrund::test;

namespace {

using Felder = std::array<FeldZustand, kZellen + 1>;
using Slots = std::array<int, kSlots>;
// A short name for a hidden hint slot in the expected arrays.
constexpr int V = kVerborgen;

// Cell numbers index the 101-entry array directly; entry 0 stays unused.
Felder mitDiamanten(const std::vector<int>& zellen)
{
    Felder f{};
    for (int z : zellen) {
        f[static_cast<std::size_t>(z)].Diamant = true;
    }
    return f;
}

// One board and the hints it must give for column 1 and for row 1.
struct Linie {
    const char* name;
    std::vector<int> zellen; // column 1 is cells 1, 11, ..., 91; row 1 cells 1 to 10
    Slots spalte1;
    Slots zeile1;
};

TEST(Hinweise, ColumnsFromTheBottomRowsFromTheRight)
{
    // Each run of adjacent diamonds fills one slot in reading order, and unused slots stay hidden;
    // for example, row 1 with columns 1 to 3 and 6, read from the right, gives 1 then 3.
    const std::vector<Linie> faelle = {
        // column 1: rows 10, 9, 7 and 1
        {"column runs", {91, 81, 61, 1}, {2, 1, 1, V, V}, {1, V, V, V, V}},
        // row 1: columns 1 to 3 and 6
        {"row runs", {1, 2, 3, 6}, {1, V, V, V, V}, {1, 3, V, V, V}},
        {"row only at the left", {1}, {1, V, V, V, V}, {1, V, V, V, V}},
        {"row only at the right", {10}, {V, V, V, V, V}, {1, V, V, V, V}},
        {"empty lines", {}, {V, V, V, V, V}, {V, V, V, V, V}},
        {"full lines",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 31, 41, 51, 61, 71, 81, 91},
         {10, V, V, V, V},
         {10, V, V, V, V}},
        {"alternating", {1, 3, 5, 7, 9, 21, 41, 61, 81}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {"run at the top edge", {1, 11, 21, 91}, {1, 3, V, V, V}, {1, V, V, V, V}},
    };
    for (const Linie& fall : faelle) {
        const Felder f = mitDiamanten(fall.zellen);
        EXPECT_EQ(SpaltenHinweise(f, 1), fall.spalte1) << fall.name;
        EXPECT_EQ(ZeilenHinweise(f, 1), fall.zeile1) << fall.name;
    }
}

// Cells 100 and 90 are the two bottom cells of column 10, a single run, and 55 lies in column 5
// and row 6; column 1 has no diamond.
TEST(Hinweise, OtherLinesAreTheirOwn)
{
    const Felder f = mitDiamanten({100, 90, 55});
    EXPECT_EQ(SpaltenHinweise(f, 10), (Slots{2, V, V, V, V}));
    EXPECT_EQ(ZeilenHinweise(f, 10), (Slots{1, V, V, V, V}));
    EXPECT_EQ(SpaltenHinweise(f, 5), (Slots{1, V, V, V, V}));
    EXPECT_EQ(ZeilenHinweise(f, 6), (Slots{1, V, V, V, V}));
    EXPECT_EQ(SpaltenHinweise(f, 1), (Slots{V, V, V, V, V}));
}

using BrettTest = SpielFixture;

TEST_F(BrettTest, BeforeTheFirstGameTheBoardShowsZerosAndIgnoresClicks)
{
    // Before any game the slots hold 0, not kVerborgen.
    for (int slot : spiel.anzeige().imgDiggi) {
        EXPECT_EQ(slot, 0);
    }
    const auto vorher = spiel.anzeige();
    // No level was built yet, so neither button changes a cell, the mode line or the bonus.
    EXPECT_TRUE(spiel.FeldKlick(5, true).sounds.empty());
    EXPECT_TRUE(spiel.FeldKlick(5, false).sounds.empty());
    EXPECT_EQ(spiel.bild(5), Bild::Bedeckt);
    EXPECT_FALSE(spiel.anzeige().imgNextLevel);
    EXPECT_EQ(spiel.anzeige().lblModus, vorher.lblModus);
    EXPECT_EQ(spiel.LevelBonus(), 0);
}

TEST_F(BrettTest, ALevelDrawsDistinctDiamondsAndShowsTheirHints)
{
    schritt(spiel.NeuesSpielBestaetigt());
    const std::vector<int>& zellen = spiel.lstWiederHolen();
    ASSERT_EQ(zellen.size(), 75u);
    // The set drops repeats, so 75 entries in both means 75 distinct cells.
    EXPECT_EQ(std::set<int>(zellen.begin(), zellen.end()).size(), 75u);
    Felder f{};
    int diamanten = 0;
    for (int i = 1; i <= kZellen; ++i) {
        f[static_cast<std::size_t>(i)] = spiel.feld(i);
        diamanten += spiel.feld(i).Diamant ? 1 : 0;
    }
    // The board holds as many diamonds as the list has cells.
    EXPECT_EQ(diamanten, 75);
    for (int linie = 1; linie <= kSeite; ++linie) {
        const auto s = SpaltenHinweise(f, linie);
        const auto z = ZeilenHinweise(f, linie);
        for (int k = 0; k < kSlots; ++k) {
            // Slots 0 to 49 hold the columns and 50 to 99 the rows, five per line; for example,
            // row 3, slot 2 is 50 + 12 = 62.
            const auto basis = static_cast<std::size_t>((linie - 1) * kSlots + k);
            EXPECT_EQ(spiel.anzeige().imgDiggi[basis], s[static_cast<std::size_t>(k)]);
            EXPECT_EQ(spiel.anzeige().imgDiggi[50 + basis], z[static_cast<std::size_t>(k)]);
        }
    }
    // help diamonds are uncovered: the rest counts only the covered ones
    EXPECT_EQ(spiel.RestDiamanten(), 75 - zaehle(Bild::Diamant));
}

} // namespace
