#include "stapelwacht/rules/KartensatzDatei.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace stapelwacht;

namespace {

struct FileCase {
    std::vector<std::string> lines;
    int set;
};

void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << c.lines.size() << " lines"
        << (c.lines.empty() ? "" : ", first \"" + c.lines.front() + "\"");
}

class SettingFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(SettingFile, GivesTheSetItHoldsOrSetOne)
{
    EXPECT_EQ(parseKartensatz(GetParam().lines), GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(Lines, SettingFile,
                         ::testing::Values(FileCase{{}, 1}, FileCase{{""}, 1}, FileCase{{"abc"}, 1},
                                           FileCase{{"7"}, 1}, FileCase{{"0"}, 1},
                                           FileCase{{"-2"}, 1}, FileCase{{"99999"}, 1},
                                           FileCase{{"2x"}, 1}, FileCase{{"2"}, 2},
                                           FileCase{{"3"}, 3}, FileCase{{" 2 "}, 2},
                                           FileCase{{"2\r"}, 2}, FileCase{{"3,1"}, 3},
                                           FileCase{{"1", "3"}, 1}));

TEST(SettingFile, WritesOneLinePerSetAndReadsItBack)
{
    EXPECT_EQ(formatKartensatz(2), std::vector<std::string>{"2"});
    for (int set = 1; set <= 3; ++set) {
        EXPECT_EQ(parseKartensatz(formatKartensatz(set)), set);
    }
    EXPECT_STREQ(IniDateiName, "stapelwacht.ini");
}

} // namespace
