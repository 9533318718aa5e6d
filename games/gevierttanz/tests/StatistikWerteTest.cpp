/*
 * Tests statistikAus, which reads won, lost and card-set values from text lines, and
 * statistikZeilen, which writes a stand back as lines that read again.
 */
#include "gevierttanz/rules/StatistikWerte.h"

#include <gtest/gtest.h>

using namespace gevierttanz;

struct WerteFall {
    std::vector<std::string> werte;
    std::optional<std::array<int, 3>> stand; // won, lost, set; none: the read fails
};

class StatistikWerte : public ::testing::TestWithParam<WerteFall> {};

TEST_P(StatistikWerte, ReadsThreeValuesAndTakesSetOneForAnyOtherSet)
{
    const auto gelesen = statistikAus(GetParam().werte);
    // A case with no expected stand passes only when the read fails too.
    ASSERT_EQ(gelesen.has_value(), GetParam().stand.has_value());
    if (gelesen) {
        const auto& s = *GetParam().stand;
        EXPECT_EQ(gelesen->zaehler.AnzahlGewonnen, s[0]);
        EXPECT_EQ(gelesen->zaehler.AnzahlVerloren, s[1]);
        EXPECT_EQ(gelesen->Kartensatz, s[2]);
    }
}

// A fourth value such as 99 is ignored; fewer than three values, a word or a negative count fails
// the read, while set 4, 0 or -2 reads as set 1.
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
    // With 12 won, 3 lost and set 2, the written lines must read back with set 2 kept.
    const StatistikStand stand{{12, 3}, 2};
    EXPECT_EQ(statistikZeilen(stand), (std::vector<std::string>{"12", "3", "2"}));
    const auto zurueck = statistikAus(statistikZeilen(stand));
    ASSERT_TRUE(zurueck.has_value());
    EXPECT_EQ(zurueck->Kartensatz, 2);
}
