/*
 * Tests turning setting-file lines into a card set and back. Values outside 1 to 3, plain text and
 * a missing line all give set 1, and each written set reads back as itself.
 */
#include "stapelwacht/rules/KartensatzDatei.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace stapelwacht;

namespace {

struct DateiFall {
    std::vector<std::string> zeilen;
    int satz;
};

// Names each case in the test output by its line count and its first line.
void PrintTo(const DateiFall& c, std::ostream* os)
{
    *os << c.zeilen.size() << " lines"
        << (c.zeilen.empty() ? "" : ", first \"" + c.zeilen.front() + "\"");
}

class IniDateiInhalt : public ::testing::TestWithParam<DateiFall> {};

TEST_P(IniDateiInhalt, GivesTheSetItHoldsOrSetOne)
{
    EXPECT_EQ(kartensatzAusZeilen(GetParam().zeilen), GetParam().satz);
}

// Surrounding spaces, a trailing CR and text after a comma still read as the set, while "2x" does
// not; a second line does not override the first.
INSTANTIATE_TEST_SUITE_P(Zeilen, IniDateiInhalt,
                         ::testing::Values(DateiFall{{}, 1}, DateiFall{{""}, 1},
                                           DateiFall{{"abc"}, 1}, DateiFall{{"7"}, 1},
                                           DateiFall{{"0"}, 1}, DateiFall{{"-2"}, 1},
                                           DateiFall{{"99999"}, 1}, DateiFall{{"2x"}, 1},
                                           DateiFall{{"2"}, 2}, DateiFall{{"3"}, 3},
                                           DateiFall{{" 2 "}, 2}, DateiFall{{"2\r"}, 2},
                                           DateiFall{{"3,1"}, 3}, DateiFall{{"1", "3"}, 1}));

TEST(IniDateiInhalt, WritesOneLinePerSetAndReadsItBack)
{
    // Writing set 2 yields the single line "2".
    EXPECT_EQ(zeilenFuerKartensatz(2), std::vector<std::string>{"2"});
    for (int satz = 1; satz <= 3; ++satz) {
        EXPECT_EQ(kartensatzAusZeilen(zeilenFuerKartensatz(satz)), satz);
    }
    EXPECT_STREQ(IniDateiName, "stapelwacht.ini");
}

} // namespace
