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

TEST(IstBestmarkeTest, AgreesWithThePlaceTheBestListCheckFinds)
{
    shell::BesteListe liste;
    liste.ausZeilen(shell::BesteListe::standardZeilen({26, 24, 22, 20, 18}));
    const std::int32_t fuenfter = FuenfterBester(liste, 0);
    for (std::int32_t punkte = -3; punkte <= 30; ++punkte) {
        EXPECT_EQ(IstBestmarke(punkte, fuenfter), liste.platzFuer(punkte, false) >= 0) << punkte;
    }
}

TEST(FuenfterBesterTest, TakesTheLastScoreOfTheList)
{
    shell::BesteListe liste;
    liste.ausZeilen(shell::BesteListe::standardZeilen({15000, 14500, 14000, 13500, 13000}));
    EXPECT_EQ(FuenfterBester(liste, 18), 13000);
}

// A damaged file: the default fifth score stands in, and nothing throws.
TEST(FuenfterBesterTest, DamagedListGivesTheDefault)
{
    const std::vector<std::vector<std::string>> dateien = {
        {},
        {"Niemand", "Niemand"},
        {"a", "b", "c", "d", "e", "26", "24", "22", "20"},
        {"a", "b", "c", "d", "e", "26", "24", "22", "20", "achtzehn"},
        {"a", "b", "c", "d", "e", "26", "24", "22", "20", ""},
        {"a", "b", "c", "d", "e", "26", "24", "22", "20", "99999999999"},
        {"a", "b", "c", "d", "e", "26", "24", "22", "20", "18.5"},
    };
    for (const auto& zeilen : dateien) {
        shell::BesteListe liste;
        liste.ausZeilen(zeilen);
        EXPECT_EQ(FuenfterBester(liste, 18), 18) << zeilen.size() << " lines";
    }
}
