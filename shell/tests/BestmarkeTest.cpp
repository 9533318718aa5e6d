#include "shell/core/Bestmarke.h"

#include "shell/core/BesteListe.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using shell::FuenfterBester;
using shell::IstBestmarke;

TEST(IstBestmarkeTest, OnlyAScoreAboveTheFifthCounts)
{
    struct Fall {
        std::int32_t punkte;
        std::int32_t fuenfter;
        bool bestmarke;
    };
    const Fall faelle[] = {
        {19, 18, true},
        {18, 18, false},
        {17, 18, false},
        {-1, 0, false}, // signed: a negative score never beats a list of non-negative ones
        {std::numeric_limits<std::int32_t>::min(), 18, false},
        {13001, 13000, true},
        {0, -5, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IstBestmarke(f.punkte, f.fuenfter), f.bestmarke)
            << f.punkte << " against " << f.fuenfter;
    }
}

// Also for the lists of short files, whose fifth score is missing, and of damaged ones.
TEST(IstBestmarkeTest, AgreesWithThePlaceTheBestListCheckFinds)
{
    const std::vector<std::vector<std::string>> dateien = {
        shell::BesteListe::standardZeilen({26, 24, 22, 20, 18}),
        {"a", "b", "c", "d", "e", "26", "24", "22", "20"},
        {"a", "b", "c", "d", "e", "26", "24"},
        {"a", "b", "c", "d", "e"},
        {},
        {"a", "b", "c", "d", "e", "26", "24", "22", "20", "achtzehn"},
        {"a", "b", "c", "d", "e", "26", "zwei", "22", "20", ""},
        {"a", "b", "c", "d", "e", "x", "x", "x", "x", "x"},
    };
    for (const auto& zeilen : dateien) {
        shell::BesteListe liste;
        liste.ausZeilen(zeilen);
        const std::int32_t fuenfter = FuenfterBester(liste);
        for (std::int32_t punkte = -3; punkte <= 30; ++punkte) {
            EXPECT_EQ(IstBestmarke(punkte, fuenfter), liste.platzFuer(punkte, false) >= 0)
                << punkte << " against a list of " << zeilen.size() << " lines";
        }
    }
}

TEST(FuenfterBesterTest, TakesTheLastScoreOfTheList)
{
    shell::BesteListe liste;
    liste.ausZeilen(shell::BesteListe::standardZeilen({15000, 14500, 14000, 13500, 13000}));
    EXPECT_EQ(FuenfterBester(liste), 13000);
}

// A fifth score that is missing or not a whole number: the lowest whole-number score the
// list holds, else the value given for none (none to beat unless the caller says).
// Nothing throws.
TEST(FuenfterBesterTest, WithoutAWholeFifthTheLowestScoreHeldStandsIn)
{
    constexpr std::int32_t keiner = std::numeric_limits<std::int32_t>::max();
    const std::vector<std::pair<std::vector<std::string>, std::int32_t>> dateien = {
        {{}, keiner},
        {{"Niemand", "Niemand"}, keiner},
        {{"a", "b", "c", "d", "e", "x", "y", "", "-", "z"}, keiner},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20"}, 20},
        {{"a", "b", "c", "d", "e", "26", "zwei", "22"}, 22},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20", "achtzehn"}, 20},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20", ""}, 20},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20", "99999999999"}, 20},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20", "18.5"}, 20},
    };
    for (const auto& [zeilen, erwartet] : dateien) {
        shell::BesteListe liste;
        liste.ausZeilen(zeilen);
        EXPECT_EQ(FuenfterBester(liste), erwartet) << zeilen.size() << " lines";
        EXPECT_EQ(FuenfterBester(liste, 10000), erwartet == keiner ? 10000 : erwartet)
            << zeilen.size() << " lines, a default for a list without scores";
    }
}
