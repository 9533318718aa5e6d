/*
 * Tests the value helpers: splitting lines into trimmed, comma-separated values, taking a leading
 * number of them, and reading a whole number within bounds.
 */
#include "shell/core/Werte.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Zeilen = std::vector<std::string>;

TEST(WerteAus, ValuesEndAtCommaOrLineEndAndLoseTheirBlanks)
{
    EXPECT_EQ(shell::werteAus({"3,7"}), shell::werteAus({"3", "7"}));
    EXPECT_EQ(shell::werteAus({"  12 ,  5\r", "1"}), (Zeilen{"12", "5", "1"}));
    // An empty line gives one empty value, "4," gives "4" and an empty value, and ",x" gives an
    // empty value before "x". That makes five values.
    EXPECT_EQ(shell::werteAus({"", "4,", ",x"}), (Zeilen{"", "4", "", "", "x"}));
    EXPECT_TRUE(shell::werteAus({}).empty());
}

TEST(ErsteWerte, TakesTheFirstValuesOrNothingWhenTooFew)
{
    EXPECT_EQ(shell::ersteWerte({"1", "2", "3"}, 2), (Zeilen{"1", "2"}));
    EXPECT_EQ(shell::ersteWerte({"1,2"}, 2), (Zeilen{"1", "2"}));
    // With too few values the result is nullopt, not a shorter list.
    EXPECT_EQ(shell::ersteWerte({"1"}, 2), std::nullopt);
    EXPECT_EQ(shell::ersteWerte({}, 1), std::nullopt);
}

struct ZahlFall {
    std::string wert;
    std::optional<long long> zahl;
};

class GanzeZahl : public ::testing::TestWithParam<ZahlFall> {};

TEST_P(GanzeZahl, ReadsOnlyWholeNumbersInRange)
{
    // Each case reads its text with the bounds -32768 and 32767. The text is trimmed of blanks,
    // then must be a plain integer with at most one sign and within the bounds. Any other text,
    // and any overflow, gives nullopt.
    EXPECT_EQ(shell::ganzeZahl(GetParam().wert, -32768, 32767), GetParam().zahl);
}

INSTANTIATE_TEST_SUITE_P(
    Werte, GanzeZahl,
    ::testing::Values(ZahlFall{"0", 0}, ZahlFall{" 42 ", 42}, ZahlFall{"+7", 7},
                      ZahlFall{"-32768", -32768}, ZahlFall{"32767", 32767},
                      ZahlFall{"32768", std::nullopt}, ZahlFall{"-32769", std::nullopt},
                      ZahlFall{"99999999999999999999", std::nullopt}, ZahlFall{"", std::nullopt},
                      ZahlFall{"abc", std::nullopt}, ZahlFall{"12x", std::nullopt},
                      ZahlFall{"1.5", std::nullopt}, ZahlFall{"++1", std::nullopt},
                      ZahlFall{"+-1", std::nullopt}, ZahlFall{"1 2", std::nullopt}));

} // namespace
