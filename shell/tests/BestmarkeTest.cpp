/*
 * Checks the rule for a new best score: IstBestmarke(punkte, fuenfter) is true only when the score
 * is strictly above the fifth score, and FuenfterBester reads that fifth score from a BesteListe
 * filled by ausZeilen. The middle test ties the two to the list's own placement check, platzFuer,
 * over a range of scores and a set of short or damaged files, so both ways of deciding must give
 * the same answer. FuenfterBester also takes a value to return for an open place; the last test
 * compares its default, the smallest int32, with a caller's 0.
 */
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
    // Each case pairs a score with a fifth score and the expected answer; a tie, such as 18
    // against 18, is no best score.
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
    // Each file is five name lines and then five score lines; the others are cut short, empty,
    // carry non-numeric or blank scores, or hold a second score (17) below the fifth.
    const std::vector<std::vector<std::string>> dateien = {
        shell::BesteListe::standardZeilen({26, 24, 22, 20, 18}),
        {"a", "b", "c", "d", "e", "26", "24", "22", "20"},
        {"a", "b", "c", "d", "e", "26", "24"},
        {"a", "b", "c", "d", "e"},
        {},
        {"a", "b", "c", "d", "e", "26", "24", "22", "20", "achtzehn"},
        {"a", "b", "c", "d", "e", "26", "zwei", "22", "20", ""},
        {"a", "b", "c", "d", "e", "x", "x", "x", "x", "x"},
        {"a", "b", "c", "d", "e", "26", "17", "22", "20", "18"},
    };
    for (const auto& zeilen : dateien) {
        shell::BesteListe liste;
        liste.ausZeilen(zeilen);
        const std::int32_t fuenfter = FuenfterBester(liste);
        // The range runs below zero and above the highest score, 26, so each list's fifth score is
        // crossed from both sides.
        for (std::int32_t punkte = -3; punkte <= 30; ++punkte) {
            // A place of 0 or more from platzFuer counts as getting into the list.
            EXPECT_EQ(IstBestmarke(punkte, fuenfter), liste.platzFuer(punkte, false) >= 0)
                << punkte << " against a list of " << zeilen.size() << " lines";
        }
    }
}

TEST(FuenfterBesterTest, TakesTheLastScoreOfTheList)
{
    shell::BesteListe liste;
    liste.ausZeilen(shell::BesteListe::standardZeilen({15000, 14500, 14000, 13500, 13000}));
    // 13000 is the last of the five scores given to standardZeilen.
    EXPECT_EQ(FuenfterBester(liste), 13000);
}

// The lowest of the five scores; where one is missing or not a whole number, the value
// given for an open place (by default the smallest number, which every score beats).
// Nothing throws.
TEST(FuenfterBesterTest, AnOpenPlaceLetsEveryScoreIn)
{
    constexpr std::int32_t offen = std::numeric_limits<std::int32_t>::min();
    // A leading space (" 18") still reads as 18, but a fraction, a value beyond int32, an empty
    // line or a bad score anywhere in the five gives the open value; a low score out of order (17)
    // is taken as the lowest.
    const std::vector<std::pair<std::vector<std::string>, std::int32_t>> dateien = {
        {{}, offen},
        {{"Niemand", "Niemand"}, offen},
        {{"a", "b", "c", "d", "e", "x", "y", "", "-", "z"}, offen},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20"}, offen},
        {{"a", "b", "c", "d", "e", "26", "zwei", "22", "20", "18"}, offen},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20", "achtzehn"}, offen},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20", ""}, offen},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20", "99999999999"}, offen},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20", "18.5"}, offen},
        {{"a", "b", "c", "d", "e", "26", "24", "22", "20", " 18"}, 18},
        {{"a", "b", "c", "d", "e", "26", "17", "22", "20", "18"}, 17},
    };
    for (const auto& [zeilen, erwartet] : dateien) {
        shell::BesteListe liste;
        liste.ausZeilen(zeilen);
        EXPECT_EQ(FuenfterBester(liste), erwartet) << zeilen.size() << " lines";
        // With 0 as the caller's value for an open place, only the open cases change; a read score
        // comes back as before.
        EXPECT_EQ(FuenfterBester(liste, 0), erwartet == offen ? 0 : erwartet)
            << zeilen.size() << " lines, a value of the caller's for an open place";
    }
}
