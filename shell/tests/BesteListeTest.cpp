/*
 * Unit tests of BesteListe on lines in memory: ten lines read into five names and five scores, a
 * strict search for the place from the top, entries that push rows down, cleaned names and strict
 * parsing of numbers. The helper standard builds a list from the default lines for the given
 * scores.
 */
#include "shell/core/BesteListe.h"

#include <gtest/gtest.h>

using shell::BesteListe;

namespace {

// kKaskade falls from row to row, for games where more is better. kTippfuchs is five equal 15s,
// for games where fewer is better.
const std::array<std::int32_t, 5> kKaskade{10000, 9500, 9000, 8500, 8000};
const std::array<std::int32_t, 5> kTippfuchs{15, 15, 15, 15, 15};

BesteListe standard(const std::array<std::int32_t, 5>& punkte)
{
    BesteListe liste;
    liste.ausZeilen(BesteListe::standardZeilen(punkte));
    return liste;
}

// One case of the place search: a score, the direction, and the expected row, where -1 means no
// place.
struct PlatzFall {
    std::int32_t punkte;
    bool kleinerBesser;
    int platz;
};

} // namespace

TEST(BesteListe, DefaultsAreTenLines)
{
    const auto zeilen = BesteListe::standardZeilen(kKaskade);
    ASSERT_EQ(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[0], "Niemand");
    EXPECT_EQ(zeilen[4], "Niemand");
    EXPECT_EQ(zeilen[5], "10000");
    EXPECT_EQ(zeilen[9], "8000");
}

TEST(BesteListe, PlaceIsFoundStrictlyFromTheTop)
{
    const BesteListe hoch = standard(kKaskade);
    const BesteListe tief = standard(kTippfuchs);
    // A score must strictly beat a row to take it. 10000 ties the first row and lands at 1, and
    // 8000 ties the fifth and gets -1. When fewer is better, 14 beats 15 and takes 0, while 15
    // ties and gets -1.
    const PlatzFall faelle[] = {
        {10001, false, 0}, {10000, false, 1}, {9501, false, 1}, {8001, false, 4},
        {8000, false, -1}, {-5, false, -1},   {14, true, 0},    {15, true, -1},
    };
    for (const PlatzFall& f : faelle) {
        const BesteListe& liste = f.kleinerBesser ? tief : hoch;
        EXPECT_EQ(liste.platzFuer(f.punkte, f.kleinerBesser), f.platz) << f.punkte;
    }
}

TEST(BesteListe, EntryAtTheTopDropsTheOldFifth)
{
    BesteListe liste = standard(kKaskade);
    liste.lstName = {"A", "B", "C", "D", "E"};
    // Inserting at 0 shifts A to D down one row and drops E with 8000, so the list keeps five
    // rows.
    liste.eintragen(0, 12000);
    EXPECT_EQ(liste.lstName, (std::vector<std::string>{"Spieler", "A", "B", "C", "D"}));
    EXPECT_EQ(liste.lstPunkte,
              (std::vector<std::string>{"12000", "10000", "9500", "9000", "8500"}));
    liste.eintragen(4, 8600);
    EXPECT_EQ(liste.lstName[4], "Spieler");
    EXPECT_EQ(liste.lstPunkte[4], "8600");
    EXPECT_EQ(liste.alsZeilen().size(), 10u);
}

// A score line that is not a whole number is kept as read: the row is an open place
// that any score takes, whichever way the game counts, and an entry above it moves the
// line down unchanged.
TEST(BesteListe, DamagedScoresAreOpenPlacesAndKeepTheirText)
{
    BesteListe liste;
    // "abc" and "0x10" are not whole numbers; " 7" parses as 7. Any score under 10000 stops at row
    // 1, "abc". When fewer is better, 5 beats 10000 and takes 0, while 10000 and 20000 reach the
    // open row 1.
    liste.ausZeilen({"Anna", "Bernd", "Cem", "Dora", "Emil", "10000", "abc", "9000", " 7", "0x10"});
    EXPECT_TRUE(liste.punkteOhneZahl());
    EXPECT_EQ(liste.lstPunkte, (std::vector<std::string>{"10000", "abc", "9000", " 7", "0x10"}));
    const PlatzFall faelle[] = {
        {10001, false, 0}, {9999, false, 1}, {1, false, 1},    {-5, false, 1},
        {5, true, 0},      {10000, true, 1}, {20000, true, 1},
    };
    for (const PlatzFall& f : faelle) {
        EXPECT_EQ(liste.platzFuer(f.punkte, f.kleinerBesser), f.platz) << f.punkte;
    }
    // Entering at 1 moves "abc" down with its text unchanged and drops "0x10", the old fifth.
    liste.eintragen(1, 9999);
    EXPECT_EQ(liste.lstName, (std::vector<std::string>{"Anna", "Spieler", "Bernd", "Cem", "Dora"}));
    EXPECT_EQ(liste.lstPunkte, (std::vector<std::string>{"10000", "9999", "abc", "9000", " 7"}));
    EXPECT_FALSE(standard(kKaskade).punkteOhneZahl());

    BesteListe keineZahl;
    // No score line here is a whole number, "99999999999" included, since it overflows
    // std::int32_t. So row 0 is open for any score.
    keineZahl.ausZeilen({"A", "B", "C", "D", "E", "x", "", "-", "acht", "99999999999"});
    EXPECT_EQ(keineZahl.platzFuer(8, true), 0) << "eight tries against five damaged rows";
    EXPECT_EQ(keineZahl.platzFuer(0, false), 0);

    BesteListe leer;
    // A default-constructed list has no rows; the first place is open, and an entry fills five
    // rows with empty scores after "5".
    EXPECT_EQ(leer.platzFuer(5, false), 0) << "an empty list after a failed read";
    leer.eintragen(0, 5);
    EXPECT_EQ(leer.lstName.size(), 5u);
    EXPECT_EQ(leer.lstPunkte, (std::vector<std::string>{"5", "", "", "", ""}));
}

// Five names and four scores: the missing fifth is an open place that any score below
// the fourth takes; an entry fills the list, and a save writes a missing score as an
// empty line.
TEST(BesteListe, ANineLineListsMissingFifthIsAnOpenPlace)
{
    BesteListe hoch;
    // Nine lines leave the fifth score missing. 8500 ties row 3 and takes the missing row 4, as
    // does 1. When fewer is better, 15 and 99 also reach row 4.
    hoch.ausZeilen({"A", "B", "C", "D", "E", "10000", "9500", "9000", "8500"});
    BesteListe tief;
    tief.ausZeilen({"A", "B", "C", "D", "E", "15", "15", "15", "15"});
    const PlatzFall faelle[] = {
        {10001, false, 0}, {8501, false, 3}, {8500, false, 4}, {1, false, 4},
        {14, true, 0},     {15, true, 4},    {99, true, 4},
    };
    for (const PlatzFall& f : faelle) {
        const BesteListe& liste = f.kleinerBesser ? tief : hoch;
        EXPECT_EQ(liste.platzFuer(f.punkte, f.kleinerBesser), f.platz) << f.punkte;
    }
    EXPECT_FALSE(hoch.punkteOhneZahl()) << "a missing line is a short file, not a damaged score";
    EXPECT_EQ(hoch.alsZeilen(), (std::vector<std::string>{"A", "B", "C", "D", "E", "10000", "9500",
                                                          "9000", "8500", ""}));
    hoch.eintragen(4, 8400);
    EXPECT_EQ(hoch.lstName, (std::vector<std::string>{"A", "B", "C", "D", "Spieler"}));
    EXPECT_EQ(hoch.lstPunkte, (std::vector<std::string>{"10000", "9500", "9000", "8500", "8400"}));
}

TEST(BesteListe, TypedNamesCannotShiftTheFile)
{
    BesteListe liste = standard(kKaskade);
    // CR and LF are removed, an empty name becomes "Spieler", and a name longer than
    // kMaxNameLength is cut. The 35 "ü" are 70 bytes of UTF-8; cut to kMaxNameLength characters,
    // they leave twice that many bytes.
    liste.nameSetzen(1, "Zeile\r\nzwei");
    EXPECT_EQ(liste.lstName[1], "Zeilezwei");
    liste.nameSetzen(2, "");
    EXPECT_EQ(liste.lstName[2], "Spieler");
    liste.nameSetzen(3, std::string(40, 'x'));
    EXPECT_EQ(liste.lstName[3].size(), BesteListe::kMaxNameLength);
    EXPECT_EQ(shell::bereinigterName("Jörg Ähm"), "Jörg Ähm");
    std::string lang;
    for (int i = 0; i < 35; ++i) {
        lang += "ü";
    }
    EXPECT_EQ(shell::bereinigterName(lang).size(), 2 * BesteListe::kMaxNameLength)
        << "cut on whole characters";
    EXPECT_EQ(liste.alsZeilen().size(), 10u);
}

TEST(BesteListe, NumbersParseStrictly)
{
    std::int32_t z = 0;
    // Spaces around a number are accepted. Trailing letters, an empty line and a value beyond
    // std::int32_t are refused. anzeige shows a parsable score trimmed and an unparsable one as
    // "".
    EXPECT_TRUE(BesteListe::alsZahl("8000", z));
    EXPECT_EQ(z, 8000);
    EXPECT_TRUE(BesteListe::alsZahl(" 15 ", z));
    EXPECT_FALSE(BesteListe::alsZahl("abc", z));
    EXPECT_FALSE(BesteListe::alsZahl("12x", z));
    EXPECT_FALSE(BesteListe::alsZahl("", z));
    EXPECT_FALSE(BesteListe::alsZahl("99999999999", z));
    EXPECT_EQ(BesteListe::anzeige(" 15 "), "15");
    EXPECT_EQ(BesteListe::anzeige("0x10"), "");
}
