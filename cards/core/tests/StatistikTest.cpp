/*
 * Checks the statistics file's lines and values, the merge of counts between running copies, and
 * saving through an in-memory file that can be made to refuse writes. It also checks the capped
 * counter and the bar shares.
 */
#include "cards/core/Statistik.h"
#include "cards/testing/StatistikImSpeicher.h"
#include "shell/core/Werte.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace cards;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Reads lines as a file is read: split into values by shell::werteAus, then parsed in the two-line
// form.
std::optional<StatistikZaehler> ausZeilen(const std::vector<std::string>& zeilen)
{
    const auto stand = statistikAus(shell::werteAus(zeilen), StatistikForm::Zaehler);
    return stand ? std::optional(stand->zaehler) : std::nullopt;
}

std::vector<std::string> zeilen(const StatistikZaehler& zaehler)
{
    return statistikZeilen({zaehler}, StatistikForm::Zaehler);
}

TEST(StatistikDatei, WritesTwoLinesAndReadsThemBack)
{
    EXPECT_EQ(zeilen({3, 40000}), (std::vector<std::string>{"3", "40000"}));
    // kMax is the largest count the read accepts.
    const auto z = ausZeilen(zeilen({7, kMax}));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->AnzahlGewonnen, 7);
    EXPECT_EQ(z->AnzahlVerloren, kMax);
}

// Another running copy saved in between: its games stay and this copy's are added.
TEST(StatistikDatei, ASaveAddsThisCopysNewGamesToTheFile)
{
    struct Fall {
        StatistikZaehler datei, abgeglichen, jetzt, erwartet;
    };
    // Each case gives the file's counts now, this copy's counts at its last read or write, its
    // counts now, and the expected merge.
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

using Datei = cards::testing::StatistikImSpeicher;

// A reset whose save failed stays a reset: the next save writes it and the game after it.
TEST(StatistikSpeichern, AResetWhoseSaveFailedIsWrittenWithTheNextGame)
{
    Datei datei;
    datei.inhalt = StatistikStand{{50, 60}};
    Statistik statistik;
    statistik.uebernehmen({50, 60});
    // With haelt false the in-memory file refuses the write, as the next check shows.
    datei.haelt = false;
    statistik.zuruecksetzen();
    // The reset's save fails, so the reset stays pending.
    EXPECT_FALSE(statistik.zusammenfuehrenUndSchreiben(datei));
    EXPECT_EQ(datei.inhalt->zaehler.AnzahlVerloren, 60); // the file keeps its old counts
    datei.haelt = true;
    statistik.verloren();
    // With the reset pending, the file's 50 and 60 are not added, so 0 won and 1 lost are written.
    EXPECT_TRUE(statistik.zusammenfuehrenUndSchreiben(datei));
    EXPECT_EQ(datei.inhalt->zaehler.AnzahlGewonnen, 0);
    EXPECT_EQ(datei.inhalt->zaehler.AnzahlVerloren, 1);
    EXPECT_EQ(statistik.zaehler().AnzahlVerloren, 1);
    // Written once, the reset is the base again: another copy's games are kept.
    datei.inhalt = StatistikStand{{2, 1}};
    statistik.gewonnen();
    statistik.zusammenfuehrenUndSchreiben(datei);
    // The base after the last save is 0 and 1, the file holds 2 and 1, and this copy won one more.
    // That gives 2 + (1 - 0) = 3 won and 1 + (1 - 1) = 1 lost.
    EXPECT_EQ(datei.inhalt->zaehler.AnzahlGewonnen, 3);
    EXPECT_EQ(datei.inhalt->zaehler.AnzahlVerloren, 1);
}

// The merge itself, step by step: with an unsaved reset the file's counts are not added.
TEST(StatistikSpeichern, AnUnsavedResetTakesNothingFromTheFile)
{
    Statistik statistik;
    statistik.uebernehmen({50, 60});
    statistik.zuruecksetzen();
    statistik.verloren();
    // With the reset pending, abgleichen keeps 0 and 1 and only moves the base to 50 and 60.
    statistik.abgleichen({50, 60});
    EXPECT_EQ(statistik.zaehler().AnzahlGewonnen, 0);
    EXPECT_EQ(statistik.zaehler().AnzahlVerloren, 1);
    // After gespeichert the base is 0 and 1, and no reset is pending.
    statistik.gespeichert();
    statistik.verloren();
    // File 0 and 1, base 0 and 1, counts now 0 and 2: 1 + (2 - 1) = 2 lost.
    statistik.abgleichen({0, 1});
    EXPECT_EQ(statistik.zaehler().AnzahlVerloren, 2);
}

// An unreadable file is written from the counts as they stand; the card set goes with them.
TEST(StatistikSpeichern, AnUnreadableFileIsWrittenFromTheCounts)
{
    // Nothing is put in the file, so the save has nothing to merge with.
    Datei datei;
    Statistik statistik;
    statistik.uebernehmen({4, 2});
    statistik.gewonnen();
    statistik.zusammenfuehrenUndSchreiben(datei, 3);
    ASSERT_TRUE(datei.inhalt);
    // 4 won from uebernehmen plus one game, written without a merge.
    EXPECT_EQ(datei.inhalt->zaehler.AnzahlGewonnen, 5);
    EXPECT_EQ(datei.inhalt->Kartensatz, 3);
}

TEST(StatistikDatei, TwoValuesOnOneLineReadLikeTwoLines)
{
    // One line holding both values, separated by a comma and spaces, still yields the two counts.
    const auto z = ausZeilen({" 5, 9"});
    ASSERT_TRUE(z);
    EXPECT_EQ(z->AnzahlGewonnen, 5);
    EXPECT_EQ(z->AnzahlVerloren, 9);
}

TEST(StatistikDatei, DamagedFilesReadAsNothing)
{
    // The cases are no lines, one line, a word for either count, a negative count, one past the
    // largest 32-bit number, and empty values.
    for (const auto& zeilen : std::vector<std::vector<std::string>>{
             {}, {"4"}, {"abc", "1"}, {"1", "abc"}, {"-1", "2"}, {"1", "2147483648"}, {"", ""}}) {
        EXPECT_FALSE(ausZeilen(zeilen)) << zeilen.size() << " lines";
    }
}

TEST(StatistikZaehler, ACountStopsAtTheLargestNumber)
{
    EXPECT_EQ(einsMehr(0), 1);
    // 32767 is no limit, because the counts are 32-bit.
    EXPECT_EQ(einsMehr(32767), 32768);
    EXPECT_EQ(einsMehr(kMax), kMax);
}

TEST(Balken, HeightsAreSharesOfAllGames)
{
    EXPECT_FALSE(balkenAnteile({0, 0}));
    const auto dreiZuEins = balkenAnteile({3, 1});
    ASSERT_TRUE(dreiZuEins);
    EXPECT_DOUBLE_EQ(dreiZuEins->gewonnen, 0.75);
    EXPECT_DOUBLE_EQ(dreiZuEins->verloren, 0.25);
    const auto nurVerloren = balkenAnteile({0, 4});
    EXPECT_DOUBLE_EQ(nurVerloren->gewonnen, 0.0);
    EXPECT_DOUBLE_EQ(nurVerloren->verloren, 1.0);
    // Past 32767 games, and with both counts at the top, the sum does not overflow.
    const auto viele = balkenAnteile({30000, 10000});
    EXPECT_DOUBLE_EQ(viele->gewonnen, 0.75);
    // kMax + kMax fits only in 64 bits.
    const auto oben = balkenAnteile({kMax, kMax});
    EXPECT_DOUBLE_EQ(oben->gewonnen, 0.5);
    EXPECT_DOUBLE_EQ(oben->verloren, 0.5);
}

struct WerteFall {
    std::vector<std::string> werte;
    std::optional<std::array<int, 3>> stand; // won, lost, set; none: the read fails
};

class StatistikWerte : public ::testing::TestWithParam<WerteFall> {};

TEST_P(StatistikWerte, ReadsThreeValuesAndTakesSetOneForAnyOtherSet)
{
    const auto gelesen = statistikAus(GetParam().werte, StatistikForm::MitKartensatz);
    ASSERT_EQ(gelesen.has_value(), GetParam().stand.has_value());
    if (gelesen) {
        const auto& s = *GetParam().stand;
        EXPECT_EQ(gelesen->zaehler.AnzahlGewonnen, s[0]);
        EXPECT_EQ(gelesen->zaehler.AnzahlVerloren, s[1]);
        EXPECT_EQ(gelesen->Kartensatz, s[2]);
    }
}

// The cases are three plain values, a fourth value that is ignored, sets 4, 0 and -2 read as set
// 1, two values as too few, a word as a count or as the set, and a negative count.
INSTANTIATE_TEST_SUITE_P(Faelle, StatistikWerte,
                         ::testing::Values(WerteFall{{"5", "7", "3"}, std::array{5, 7, 3}},
                                           WerteFall{{"0", "0", "1", "99"}, std::array{0, 0, 1}},
                                           WerteFall{{"5", "7", "4"}, std::array{5, 7, 1}},
                                           WerteFall{{"5", "7", "0"}, std::array{5, 7, 1}},
                                           WerteFall{{"5", "7", "-2"}, std::array{5, 7, 1}},
                                           WerteFall{{"5", "7"}, std::nullopt},
                                           WerteFall{{"5", "sieben", "1"}, std::nullopt},
                                           WerteFall{{"5", "7", "drei"}, std::nullopt},
                                           WerteFall{{"-1", "7", "1"}, std::nullopt}));

TEST(StatistikWerte, WritesWonLostAndSetOnThreeLines)
{
    const StatistikStand stand{{12, 3}, 2};
    EXPECT_EQ(statistikZeilen(stand, StatistikForm::MitKartensatz),
              (std::vector<std::string>{"12", "3", "2"}));
    // Lines written and read back give the same set.
    const auto zurueck = statistikAus(statistikZeilen(stand, StatistikForm::MitKartensatz),
                                      StatistikForm::MitKartensatz);
    ASSERT_TRUE(zurueck.has_value());
    EXPECT_EQ(zurueck->Kartensatz, 2);
}

} // namespace
