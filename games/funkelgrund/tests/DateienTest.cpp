// The mode file and saved games, with every malformed saved game refused.
#include "funkelgrund/rules/Dateien.h"

#include "platform/core/Files.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace funkelgrund;

namespace {

// Each test gets its own temporary folder, and the helpers write and read raw bytes in binary
// mode, so the CRLF line ends reach the code under test and come back from it unchanged.
class DateienTest : public ::testing::Test {
protected:
    // The folder functions take a path that ends in a separator, which lets the tests add "fehlt/"
    // to point at a subfolder that does not exist.
    std::string ordner() const { return platform::withSeparator(tmp.path()); }
    void schreibe(const std::string& name, const std::string& inhalt) const
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the code under test opens it.
        std::ofstream(tmp.file(name), std::ios::binary) << inhalt;
    }
    std::string lies(const std::string& name) const
    {
        std::ifstream in(tmp.file(name), std::ios::binary);
        // Reads the whole file byte for byte, so tests can compare the exact CRLF output.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    TempFolder tmp;
};

TEST_F(DateienTest, ModeFileHoldsOneLineAndFallsBackToNormal)
{
    // Mode 2 is the fallback whenever the file is missing or its content is refused.
    EXPECT_EQ(IniLesen(ordner()), 2); // missing
    ASSERT_TRUE(IniSchreiben(ordner(), 3));
    EXPECT_EQ(lies(IniName), "3\r\n");
    EXPECT_EQ(IniLesen(ordner()), 3);
    // Only 1 and 3 are taken here. Values out of range, words, an empty file, trailing text and
    // the binary bytes all give 2. Blanks around the number are tolerated, so " 3 " still reads as
    // 3.
    const std::pair<const char*, int> faelle[] = {{"1\r\n", 1},    {"7\r\n", 2},    {"0\r\n", 2},
                                                  {"Wort\r\n", 2}, {"", 2},         {"-1\r\n", 2},
                                                  {"2x\r\n", 2},   {"\x01\xff", 2}, {" 3 \r\n", 3}};
    for (const auto& [inhalt, modus] : faelle) {
        schreibe(IniName, inhalt);
        EXPECT_EQ(IniLesen(ordner()), modus) << inhalt;
    }
    // Writing into a folder that does not exist reports false.
    EXPECT_FALSE(IniSchreiben(ordner() + "fehlt/", 1));
}

TEST_F(DateienTest, SavedGameRoundTrip)
{
    // Zero means success, and any other value is an error code. The three fields are written as
    // lines in the order level, points, mode.
    ASSERT_EQ(SpielstandSchreiben(tmp.file("a.fgl"), {12, 5400, 1}), 0);
    EXPECT_EQ(lies("a.fgl"), "12\r\n5400\r\n1\r\n");
    const Gelesen g = SpielstandLesen(tmp.file("a.fgl"));
    ASSERT_EQ(g.fehler, 0);
    EXPECT_EQ(g.stand.level, 12);
    EXPECT_EQ(g.stand.punkte, 5400);
    EXPECT_EQ(g.stand.modus, 1);
    // Level 0 and negative points are accepted on reading, unlike the negative levels refused
    // below.
    schreibe("b.fgl", "0\r\n-300\r\n3\r\n");
    EXPECT_EQ(SpielstandLesen(tmp.file("b.fgl")).stand.punkte, -300);
    EXPECT_NE(SpielstandSchreiben(tmp.file("fehlt/c.fgl"), {1, 1, 1}), 0);
}

TEST_F(DateienTest, MalformedSavedGamesAreRefused)
{
    // Each case must give a nonzero error. The cases are a mode outside the accepted ones, levels
    // 41 and below 0, points far above the values accepted elsewhere, malformed numbers, a missing
    // third line, binary bytes and 5000 digits without a line end.
    const std::pair<const char*, std::string> faelle[] = {
        {"mode 4", "7\r\n3650\r\n4\r\n"},
        {"mode 0", "7\r\n3650\r\n0\r\n"},
        {"level 41", "41\r\n3650\r\n2\r\n"},
        {"negative level", "-1\r\n3650\r\n2\r\n"},
        {"level far below", "-25\r\n3650\r\n2\r\n"},
        {"level 32767", "32767\r\n3650\r\n2\r\n"},
        {"points too high", "7\r\n99999999\r\n2\r\n"},
        {"points beyond 32 bits", "7\r\n99999999999\r\n2\r\n"},
        {"trailing text", "7x\r\n3650\r\n2\r\n"},
        {"blank inside", "7\r\n36 50\r\n2\r\n"},
        {"plus sign", "+7\r\n3650\r\n2\r\n"},
        {"empty line", "7\r\n\r\n2\r\n"},
        {"two lines", "7\r\n3650\r\n"},
        {"empty", ""},
        {"binary", std::string("\0\x01\x02\xff\r\n\0\r\n\x7f", 10)},
        {"huge", std::string(5000, '1')},
    };
    for (const auto& [name, inhalt] : faelle) {
        schreibe("x.fgl", inhalt);
        EXPECT_NE(SpielstandLesen(tmp.file("x.fgl")).fehler, 0) << name;
    }
    // Only a missing file is tied to the exact platform code; the other failures are checked just
    // for being nonzero.
    EXPECT_EQ(SpielstandLesen(tmp.file("fehlt.fgl")).fehler, platform::kFileNotFound);
    EXPECT_NE(SpielstandLesen(tmp.path()).fehler, 0); // a folder
    // A named pipe with no writer, created with POSIX mkfifo. Reading it must end with an error
    // instead of waiting for data.
    ASSERT_EQ(mkfifo(tmp.file("rohr.fgl").c_str(), 0600), 0);
    EXPECT_NE(SpielstandLesen(tmp.file("rohr.fgl")).fehler, 0); // returns at once
}

TEST_F(DateienTest, SavedGamesAreFoundByTheirExactExtension)
{
    EXPECT_FALSE(SpieldateiVorhanden(ordner()));
    // The match is case-sensitive, so neither the upper-case file nor the folder named with the
    // extension counts as a saved game.
    schreibe("gross.FGL", "1\r\n1\r\n1\r\n");
    std::filesystem::create_directory(tmp.file("ordner.fgl"));
    EXPECT_FALSE(SpieldateiVorhanden(ordner()));
    schreibe("spiel.fgl", "1\r\n1\r\n1\r\n");
    EXPECT_TRUE(SpieldateiVorhanden(ordner()));
    // A missing folder answers false instead of failing.
    EXPECT_FALSE(SpieldateiVorhanden(ordner() + "fehlt/"));

    // Only the exact lower-case suffix with its dot matches, so a bare "fgl" does not.
    EXPECT_TRUE(IstSpieldatei("/a/b.fgl"));
    EXPECT_FALSE(IstSpieldatei("/a/b.FGL"));
    EXPECT_FALSE(IstSpieldatei("fgl"));
    // The extension is added unless the exact ".fgl" is already present, so ".FGL" gets a second
    // extension.
    EXPECT_EQ(MitEndung("/a/b"), "/a/b.fgl");
    EXPECT_EQ(MitEndung("/a/b.fgl"), "/a/b.fgl");
    EXPECT_EQ(MitEndung("/a/b.FGL"), "/a/b.FGL.fgl");
    EXPECT_EQ(DateiTitel("/home/x/notiz.txt"), "notiz.txt");
}

} // namespace
