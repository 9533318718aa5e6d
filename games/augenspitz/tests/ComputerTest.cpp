// The computer players' moves: placement by die value and hand-over.
#include "SpielFixture.h"

using augenspitz::Ergebnis;
using augenspitz::LeererWuerfel;
using augenspitz::Meldung;

namespace {
constexpr int E = 0; // units
constexpr int Z = 1; // tens
constexpr int H = 2; // hundreds

// The place a die of value `wert` takes at this throw number: the first free one in the
// order its value gives, -1 when all are taken.
int ersterFreier(const std::array<int, 3>& plaetze, int wert, int wurfNr)
{
    for (int p : augenspitz::Platzfolge(wert, wurfNr)) {
        if (plaetze[static_cast<std::size_t>(p)] == LeererWuerfel) {
            return p;
        }
    }
    return -1;
}

// Konrad's throws fill his places one by one until his next throw is due.
class ComputerTest : public SpielFixture {
protected:
    // A new game whose round `beginner` begins (0 or 2), played up to Konrad's throw after
    // his dice have gone into the places `belegt` in this order.
    void bisKonrad(const std::vector<int>& belegt, int beginner)
    {
        EXPECT_TRUE(spiel.NeuesSpielBestaetigt().angenommen);
        if (beginner == 2) {
            gewinnen({2});
            EXPECT_TRUE(spiel.NaechsterLevel().angenommen);
        }
        std::size_t gesetzt = 0;
        for (int zug = 0; zug < 12; ++zug) {
            if (spiel.imgWuerfeln()) {
                userZug();
            } else if (spiel.AktuellerComputer() != 2) {
                EXPECT_TRUE(computer(1).angenommen);
            } else if (gesetzt < belegt.size()) {
                EXPECT_TRUE(computer(wurfFuer(belegt[gesetzt++])).angenommen);
            } else {
                return;
            }
        }
        ADD_FAILURE() << "Konrad's throw never came";
    }

    // The user throws a 1 and takes the first place offered.
    void userZug()
    {
        EXPECT_TRUE(wirf(1).angenommen);
        const std::array<bool, 4> auswahl = spiel.imgAuswahl();
        for (int i = 1; i <= 3; ++i) {
            if (auswahl[static_cast<std::size_t>(i)]) {
                EXPECT_TRUE(spiel.Auswahl(i).angenommen);
                return;
            }
        }
    }

    // A die value that Konrad puts into place `platz` now.
    int wurfFuer(int platz) const
    {
        for (int wert = 1; wert <= 6; ++wert) {
            if (ersterFreier(spiel.Platz(2), wert, spiel.SpielerWurfNr()) == platz) {
                return wert;
            }
        }
        return 0;
    }
};
} // namespace

// Konrad throws with some places taken; the die goes into the first free place of
// the order its value gives. In a round Konrad begins his throw k comes after k throws
// of the user, in one the user begins after k + 1; the other cases arise in no round
// and are read from the order alone.
TEST_F(ComputerTest, ComputerPlacesByDieValue)
{
    struct Fall {
        std::vector<int> belegt;
        int wert;
        int wurfNr;
        int platz;
    };
    const Fall faelle[] = {
        {{}, 1, 0, E},     {{E}, 2, 1, Z},    {{E, Z}, 1, 2, H}, {{E, Z}, 2, 2, H}, {{}, 3, 0, Z},
        {{Z}, 4, 1, E},    {{Z, E}, 3, 2, H}, {{E, Z}, 4, 2, H}, {{}, 6, 0, H},     {{H}, 6, 1, Z},
        {{H, Z}, 6, 2, E}, {{}, 5, 2, H},     {{}, 5, 1, Z},     {{Z}, 5, 1, E},    {{}, 5, 3, Z},
        {{H}, 5, 2, Z},    {{Z, E}, 5, 1, H},
    };
    for (const Fall& f : faelle) {
        std::array<int, 3> plaetze{};
        for (int k : f.belegt) {
            plaetze[static_cast<std::size_t>(k)] = 3;
        }
        EXPECT_EQ(ersterFreier(plaetze, f.wert, f.wurfNr), f.platz)
            << "value " << f.wert << " at throw number " << f.wurfNr;
        const int k = static_cast<int>(f.belegt.size());
        if (f.wurfNr != k && f.wurfNr != k + 1) {
            continue;
        }
        bisKonrad(f.belegt, f.wurfNr == k ? 2 : 0);
        ASSERT_EQ(spiel.SpielerWurfNr(), f.wurfNr);
        const std::int32_t vorher = spiel.Wurfsumme()[2];
        EXPECT_TRUE(computer(f.wert).angenommen);
        EXPECT_EQ(spiel.Platz(2)[static_cast<std::size_t>(f.platz)], f.wert)
            << "value " << f.wert << " at throw number " << f.wurfNr;
        const int stellenwert = f.platz == E ? 1 : f.platz == Z ? 10 : 100;
        EXPECT_EQ(spiel.lblErgebnis()[2], std::to_string(vorher + f.wert * stellenwert));
        EXPECT_EQ(spiel.WurfText()[2], "Konrad würfelt eine " + std::to_string(f.wert));
    }
}

TEST_F(ComputerTest, ComputersHandOnAndMarleneHandsBackToTheUser)
{
    EXPECT_TRUE(spiel.ErstesSpielStarten().angenommen);
    EXPECT_TRUE(wirf(4).angenommen);
    Ergebnis e = spiel.Auswahl(2);
    EXPECT_EQ(drehen(e), Drehen::Computer);
    EXPECT_EQ(spiel.AktuellerComputer(), 1);
    spiel.ComputerWuerfelDrehen();
    EXPECT_TRUE(spiel.ComputerDreht(1));
    e = computer(6);
    EXPECT_FALSE(spiel.ComputerDreht(1)) << "the spinning die is hidden before the move";
    EXPECT_EQ(drehen(e), Drehen::Computer);
    EXPECT_EQ(spiel.AktuellerComputer(), 2);
    EXPECT_EQ(spiel.lblErgebnis()[1], "600");
    EXPECT_EQ(drehen(computer(1)), Drehen::Computer);
    e = computer(1);
    EXPECT_EQ(drehen(e), Drehen::Keine) << "Marlene hands over at once";
    EXPECT_EQ(spiel.AktuellerComputer(), 3);
    EXPECT_TRUE(spiel.imgWuerfeln());
    EXPECT_EQ(spiel.lblInfo(), "Klicke auf »Würfeln«");
}

// A whole round that the user begins: Helga's 5 at her second throw goes to the
// hundreds, and Marlene's third throw evaluates the round.
TEST_F(ComputerTest, RoundTheUserBeginsEndsWithMarlene)
{
    EXPECT_TRUE(spiel.ErstesSpielStarten().angenommen);
    EXPECT_TRUE(wirf(6).angenommen);
    EXPECT_TRUE(spiel.Auswahl(3).angenommen);
    EXPECT_TRUE(computer(2).angenommen);
    EXPECT_TRUE(computer(1).angenommen);
    EXPECT_TRUE(computer(6).angenommen);
    EXPECT_TRUE(wirf(4).angenommen);
    EXPECT_TRUE(spiel.Auswahl(2).angenommen);
    EXPECT_TRUE(computer(5).angenommen);
    EXPECT_TRUE(computer(5).angenommen);
    EXPECT_TRUE(computer(3).angenommen);
    const Ergebnis dritter = wirf(1);
    EXPECT_EQ(drehen(dritter), Drehen::Computer);
    EXPECT_TRUE(computer(6).angenommen);
    EXPECT_TRUE(computer(4).angenommen);
    EXPECT_FALSE(spiel.imgNaechsterLevel());
    const Ergebnis letzter = computer(2);
    EXPECT_EQ(drehen(letzter), Drehen::Keine) << "no die spins after the last throw";
    EXPECT_FALSE(spiel.imgWuerfeln());
    EXPECT_TRUE(spiel.imgNaechsterLevel());
    EXPECT_EQ(spiel.lblErgebnis(), (std::array<std::string, 4>{"641", "562", "541", "632"}));
    EXPECT_EQ(spiel.lblGewonnen(), "Spieler hat mit 641 gewonnen!");
    EXPECT_EQ(guthaben(), (std::array<std::int32_t, 4>{15, 11, 11, 11}));
    EXPECT_EQ(zufall.remaining(), 0u);
}

// In a round Konrad begins the computers before the user read one throw less: Konrad's
// 5 goes to the tens at his second throw and to the hundreds at his third; Helga's
// third throw is the last of the round.
TEST_F(ComputerTest, RoundKonradBeginsEndsWithHelga)
{
    EXPECT_TRUE(auswerten({521, 612, 643, 351}).angenommen);
    EXPECT_EQ(drehen(spiel.NaechsterLevel()), Drehen::Computer);
    EXPECT_TRUE(computer(1).angenommen);           // Konrad
    EXPECT_EQ(drehen(computer(1)), Drehen::Keine); // Marlene, then the user
    EXPECT_TRUE(wirf(2).angenommen);
    EXPECT_TRUE(spiel.Auswahl(1).angenommen);
    EXPECT_TRUE(computer(1).angenommen); // Helga
    EXPECT_TRUE(computer(5).angenommen); // Konrad, SpielerWurfNr 1: tens
    EXPECT_EQ(spiel.Platz(2)[Z], 5);
    EXPECT_TRUE(computer(1).angenommen);
    EXPECT_TRUE(wirf(3).angenommen);
    EXPECT_TRUE(spiel.Auswahl(2).angenommen);
    EXPECT_TRUE(computer(1).angenommen);
    EXPECT_TRUE(computer(5).angenommen); // Konrad, SpielerWurfNr 2: hundreds
    EXPECT_EQ(spiel.Platz(2)[H], 5);
    EXPECT_TRUE(computer(1).angenommen);
    EXPECT_EQ(drehen(wirf(4)), Drehen::Computer);
    const Ergebnis e = computer(6);
    EXPECT_EQ(drehen(e), Drehen::Keine);
    EXPECT_TRUE(spiel.imgNaechsterLevel());
    EXPECT_EQ(spiel.lblErgebnis()[0], "432");
    EXPECT_EQ(spiel.lblErgebnis()[1], "611");
    EXPECT_EQ(spiel.lblErgebnis()[2], "551");
    EXPECT_EQ(spiel.lblGewonnen(), "Helga hat mit 611 gewonnen!");
    EXPECT_EQ(e.meldung, Meldung::Keine);
}
