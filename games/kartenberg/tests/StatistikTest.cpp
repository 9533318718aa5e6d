/*
 * Checks the win and loss counts. It covers how they are written as lines and read back, merged
 * with counts another running copy saved, rejected when damaged, raised without overflow, and
 * split into bar heights.
 */
#include "kartenberg/statistik/Statistik.h"
#include "shell/core/Werte.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kartenberg;

namespace {

// The largest 32-bit value is where every count stops.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::optional<StatistikZaehler> ausZeilen(const std::vector<std::string>& zeilen)
{
    // The lines are first read as values, then turned into counts. This yields nothing if they
    // don't fit.
    return statistikAus(shell::werteAus(zeilen));
}

TEST(StatistikDatei, WritesTwoLinesAndReadsThemBack)
{
    // Wins go on the first line and losses on the second, each as a decimal number.
    EXPECT_EQ(statistikZeilen({3, 40000}), (std::vector<std::string>{"3", "40000"}));
    const auto z = ausZeilen(statistikZeilen({7, kMax}));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->AnzahlGewonnen, 7);
    EXPECT_EQ(z->AnzahlVerloren, kMax);
}

// Another running copy saved in between: its games stay and this copy's are added.
TEST(StatistikDatei, ASaveAddsThisCopysNewGamesToTheFile)
{
    struct Fall {
        // The result is datei plus this copy's change since abgeglichen. In the second case that
        // gives 4 + (3 - 3) = 4 and 9 + (6 - 5) = 10.
        StatistikZaehler datei, abgeglichen, jetzt, erwartet;
    };
    for (const Fall& f : std::vector<Fall>{
             {{3, 5}, {3, 5}, {3, 6}, {3, 6}},       // no other copy
             {{4, 9}, {3, 5}, {3, 6}, {4, 10}},      // the other copy won one, lost four
             {{0, 0}, {3, 5}, {4, 5}, {1, 0}},       // the other copy reset the counts
             {{kMax, 1}, {0, 0}, {2, 0}, {kMax, 1}}, // stops at the largest number
         }) {
        const StatistikZaehler z = zusammenfuehren(f.datei, f.abgeglichen, f.jetzt);
        EXPECT_EQ(z.AnzahlGewonnen, f.erwartet.AnzahlGewonnen);
        EXPECT_EQ(z.AnzahlVerloren, f.erwartet.AnzahlVerloren);
    }
}

TEST(StatistikDatei, TwoValuesOnOneLineReadLikeTwoLines)
{
    // A leading space and a comma between the values are both accepted.
    const auto z = ausZeilen({" 5, 9"});
    ASSERT_TRUE(z);
    EXPECT_EQ(z->AnzahlGewonnen, 5);
    EXPECT_EQ(z->AnzahlVerloren, 9);
}

TEST(StatistikDatei, DamagedFilesReadAsNothing)
{
    for (const auto& zeilen : std::vector<std::vector<std::string>>{
             {}, {"4"}, {"abc", "1"}, {"1", "abc"}, {"-1", "2"}, {"1", "2147483648"}, {"", ""}}) {
        EXPECT_FALSE(ausZeilen(zeilen)) << zeilen.size() << " lines";
    }
}

TEST(StatistikZaehler, ACountStopsAtTheLargestNumber)
{
    EXPECT_EQ(einsMehr(0), 1);
    // Counts go past the 16-bit limit of 32767.
    EXPECT_EQ(einsMehr(32767), 32768);
    EXPECT_EQ(einsMehr(kMax), kMax);
}

TEST(Balken, HeightsAreSharesOfAllGames)
{
    // With no games there is no share to draw, so there is no result.
    EXPECT_FALSE(balkenAnteile({0, 0}));
    const auto dreiZuEins = balkenAnteile({3, 1});
    ASSERT_TRUE(dreiZuEins);
    // Three wins in four games give a share of 3 / 4 = 0.75.
    EXPECT_DOUBLE_EQ(dreiZuEins->gewonnen, 0.75);
    EXPECT_DOUBLE_EQ(dreiZuEins->verloren, 0.25);
    const auto nurVerloren = balkenAnteile({0, 4});
    EXPECT_DOUBLE_EQ(nurVerloren->gewonnen, 0.0);
    EXPECT_DOUBLE_EQ(nurVerloren->verloren, 1.0);
    // Past 32767 games, and with both counts at the top, the sum does not overflow.
    const auto viele = balkenAnteile({30000, 10000});
    EXPECT_DOUBLE_EQ(viele->gewonnen, 0.75);
    const auto oben = balkenAnteile({kMax, kMax});
    EXPECT_DOUBLE_EQ(oben->gewonnen, 0.5);
    EXPECT_DOUBLE_EQ(oben->verloren, 0.5);
}

} // namespace
