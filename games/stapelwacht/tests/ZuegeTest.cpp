/*
 * Checks the rules of the three-peak patience through SpielFixture: which values fit onto each
 * other, the deal, scoring streaks, the uncovering of places and the talon's question and counter.
 * geben deals a scripted bottom row with the open card last, and ziehtNoch queues the values drawn
 * later, both for uncovered places and for talon turns. Several tests end by checking
 * random.remaining() is zero, which proves every scripted draw was used.
 */
#include "stapelwacht/tests/SpielFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace stapelwacht;
using namespace stapelwacht::test;
using cards::PictureId;

namespace {

// Values 2 to 14 form a ring: each fits only the value one above and one below, with 14 and 2 next
// to each other, so fitting is symmetric and every value has exactly two partners.
TEST(Ring, EveryValueFitsItsTwoNeighboursOnly)
{
    struct Fall {
        int wert, offen;
        bool passt;
    };
    // For example 2 on 14 and 14 on 2 fit across the seam of the ring, while 3 on 14 or 7 on 7 do
    // not.
    const std::vector<Fall> faelle{{2, 3, true},    {2, 14, true},  {14, 2, true},  {14, 13, true},
                                   {13, 12, true},  {13, 14, true}, {3, 14, false}, {2, 13, false},
                                   {14, 12, false}, {7, 7, false},  {7, 8, true},   {7, 6, true}};
    for (const Fall& c : faelle) {
        EXPECT_EQ(passtAuf(c.wert, c.offen), c.passt) << c.wert << " onto " << c.offen;
    }
    // All 13 by 13 pairs are checked, including each value against itself.
    for (int v = 2; v <= 14; ++v) {
        int nachbarn = 0;
        for (int w = 2; w <= 14; ++w) {
            nachbarn += passtAuf(v, w) ? 1 : 0;
            EXPECT_EQ(passtAuf(v, w), passtAuf(w, v)) << v << " and " << w;
        }
        EXPECT_EQ(nachbarn, 2) << "value " << v;
    }
}

// Open card 2; bottom row 3, 4, 5, 9, 9, 11, 11, 11, 11, 13.
class DreiZuege : public SpielFixture {
protected:
    // Kept so that the deal's sounds can be checked after SetUp.
    Ergebnis gegeben;
    // The first ten values go to places 18 to 27, the eleventh becomes the open card.
    void SetUp() override { gegeben = geben({3, 4, 5, 9, 9, 11, 11, 11, 11, 13, 2}); }
};

TEST_F(DreiZuege, DealLaysTheBottomRowFaceUpAndReservesTheRest)
{
    EXPECT_EQ(gegeben.sounds, std::vector<shell::Klang>{shell::Klang::Whoosh});
    EXPECT_EQ(spiel.phase(), Phase::RundeLaeuft);
    EXPECT_TRUE(spiel.SpielLaeuft());
    // Every place below ErsterUntererPlatz stays face-down showing back picture 1.
    for (int p = 0; p < ErsterUntererPlatz; ++p) {
        EXPECT_EQ(spiel.platz(p).zustand, PlatzZustand::Verdeckt);
        EXPECT_EQ(spiel.platzBild(p), PictureId::back(1));
    }
    EXPECT_EQ(spiel.platz(18).karte, 2); // Karo Drei
    EXPECT_EQ(spiel.platz(18).wert, 3);
    EXPECT_EQ(spiel.platz(22).karte, 21); // the second Neun is Herz
    EXPECT_EQ(spiel.platz(27).wert, 13);
    EXPECT_EQ(spiel.platzBild(22), PictureId::face(1, 21));
    EXPECT_EQ(spiel.offeneKarte(), 1);
    EXPECT_EQ(spiel.offenerWert(), 2);
    EXPECT_EQ(spiel.ablageBild(), PictureId::face(1, 1));
    EXPECT_EQ(spiel.talonBild(), PictureId::back(1));
    EXPECT_EQ(spiel.Karten().anzahlGezogen(), 11);
    // The counter shows 23 while TalonRest is 41: 52 minus the 11 dealt cards, still including one
    // card for each of the 18 face-down places (41 = 23 + 18).
    EXPECT_EQ(spiel.anzeigen().talon, 23);
    EXPECT_EQ(spiel.anzeigen().runde, 1);
    EXPECT_EQ(spiel.anzeigen().maxRunden, 3);
    EXPECT_EQ(spiel.TalonRest(), 41);
}

// 3 on 2, 4 on 3 and 5 on 4 score 100, then 200, then 300 for the third card of the streak, 600 in
// all.
TEST_F(DreiZuege, StreakScoresOneTwoThreeHundredAndUncoversFreedPlaces)
{
    // The two queued values are drawn when place 9 and then place 10 turn face up.
    ziehtNoch({8, 8}); // places 9 and 10
    schritt(spiel.KarteKlicken(18));
    EXPECT_EQ(spiel.Punktestand(), 100);
    // Place 9 is covered by places 18 and 19, so clearing one of them leaves it face-down.
    EXPECT_EQ(spiel.platz(9).zustand, PlatzZustand::Verdeckt);
    schritt(spiel.KarteKlicken(19));
    EXPECT_EQ(spiel.Punktestand(), 300);
    EXPECT_EQ(spiel.platz(9).zustand, PlatzZustand::Offen);
    EXPECT_EQ(spiel.platz(9).wert, 8);
    EXPECT_EQ(spiel.platz(10).zustand, PlatzZustand::Verdeckt);
    schritt(spiel.KarteKlicken(20));
    EXPECT_EQ(spiel.Punktestand(), 600);
    EXPECT_EQ(spiel.anzeigen().punkte, 600);
    EXPECT_EQ(spiel.Serie(), 3);
    EXPECT_EQ(spiel.platz(10).zustand, PlatzZustand::Offen);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(spiel.platzBild(20), PictureId::empty());
    // A cleared place moves off the table to NebenDemTisch; the others keep their layout position.
    EXPECT_EQ(spiel.platzPosition(20), NebenDemTisch);
    EXPECT_EQ(spiel.platzPosition(21), KartenPlatzPosition(21));
    EXPECT_EQ(spiel.ablageBild(), PictureId::face(1, spiel.platz(20).karte));
    EXPECT_EQ(spiel.offenerWert(), 5);
    EXPECT_EQ(spiel.anzeigen().talon, 23) << "uncovering does not take from the talon";
    // Each uncovered place draws one card, so TalonRest goes from 41 to 39 while the talon counter
    // keeps 23.
    EXPECT_EQ(spiel.TalonRest(), 39);
}

// A face-down place and a card that does not fit each count as a move but change no score, streak
// or card, and play no sound.
TEST_F(DreiZuege, ClicksThatMoveNothingOnlyCount)
{
    const Ergebnis verdeckt = spiel.KarteKlicken(0);
    const Ergebnis passtNicht = spiel.KarteKlicken(21); // a Neun on the Zwei
    EXPECT_EQ(spiel.ZuegeInRunde(), 2);
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.Serie(), 0);
    EXPECT_EQ(spiel.platz(0).zustand, PlatzZustand::Verdeckt);
    EXPECT_EQ(spiel.platz(21).zustand, PlatzZustand::Offen);
    EXPECT_EQ(spiel.offenerWert(), 2);
    EXPECT_TRUE(verdeckt.sounds.empty());
    EXPECT_TRUE(passtNicht.sounds.empty());
}

// Place 18 is empty after the first click, so the second one is not counted as a move.
TEST_F(DreiZuege, AnEmptiedPlaceCannotBeClickedAgain)
{
    schritt(spiel.KarteKlicken(18));
    schritt(spiel.KarteKlicken(18));
    EXPECT_EQ(spiel.ZuegeInRunde(), 1);
    EXPECT_EQ(spiel.Punktestand(), 100);
}

// While a card on the table still fits, a talon click only asks and leaves streak, open card and
// counter alone; only the confirmation turns a card and ends the streak.
TEST_F(DreiZuege, TalonAsksWhileACardFitsAndNoChangesNothing)
{
    schritt(spiel.KarteKlicken(18));
    const Ergebnis gefragt = spiel.TalonKlicken();
    EXPECT_EQ(gefragt.meldung, Meldung::TalonFrage);
    EXPECT_EQ(gefragt.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_EQ(spiel.Serie(), 1);
    EXPECT_EQ(spiel.offenerWert(), 3);
    EXPECT_EQ(spiel.anzeigen().talon, 23);

    ziehtNoch({12});
    const Ergebnis umgedreht = spiel.TalonBestaetigt();
    EXPECT_EQ(umgedreht.meldung, Meldung::Keine);
    EXPECT_EQ(spiel.Serie(), 0);
    EXPECT_EQ(spiel.offenerWert(), 12);
    EXPECT_EQ(spiel.anzeigen().talon, 22);
    EXPECT_EQ(spiel.TalonRest(), 40);
    EXPECT_EQ(spiel.ZuegeInRunde(), 1) << "talon clicks are no card clicks";

    schritt(spiel.KarteKlicken(27)); // the Koenig on the Dame starts the streak again
    // The new streak begins again at 100, giving 100 + 100 = 200.
    EXPECT_EQ(spiel.Punktestand(), 200);
}

// TalonBestaetigt turns the 7 without the question the fitting 3 would raise; with 7 open no
// bottom card fits, so the click turns the 6 at once.
TEST_F(DreiZuege, TalonTurnsWithoutAskingWhenNothingFits)
{
    ziehtNoch({7});
    schritt(spiel.TalonBestaetigt());
    ziehtNoch({6});
    const Ergebnis umgedreht = spiel.TalonKlicken();
    EXPECT_EQ(umgedreht.meldung, Meldung::Keine);
    EXPECT_EQ(spiel.offenerWert(), 6);
}

// After 14 of the 23 talon cards the counter shows 9; after the last 9 it goes blank and the talon
// picture empties.
TEST_F(DreiZuege, TalonCounterCountsDownToBlankAndEmptyPicture)
{
    ziehtNoch(std::vector<int>(23, Beliebig));
    talonUmdrehen(14);
    EXPECT_EQ(spiel.anzeigen().talon, 9);
    talonUmdrehen(9);
    EXPECT_EQ(spiel.anzeigen().talon, std::nullopt);
    EXPECT_EQ(spiel.talonZustand(), TalonZustand::Leer);
    EXPECT_EQ(spiel.talonBild(), PictureId::empty());
    EXPECT_EQ(spiel.TalonRest(), 18) << "one undrawn card for every face-down place";
}

// The 23rd talon card is a 2, so after the talon is empty the 3 on place 18 still fits; with a 3
// open the 4 fits too, so the empty talon still asks, and yes keeps the open card.
TEST_F(DreiZuege, ExhaustedTalonStillAsksAndYesOnlyEndsTheStreak)
{
    std::vector<int> talon(22, Beliebig);
    talon.push_back(2);
    ziehtNoch(talon);
    talonUmdrehen(23);
    schritt(spiel.KarteKlicken(18));
    const int offeneKarte = spiel.offeneKarte();
    EXPECT_EQ(spiel.TalonKlicken().meldung, Meldung::TalonFrage);
    schritt(spiel.TalonBestaetigt());
    EXPECT_EQ(spiel.Serie(), 0);
    EXPECT_EQ(spiel.offeneKarte(), offeneKarte);
    EXPECT_EQ(spiel.phase(), Phase::RundeLaeuft);
}

// Before any deal, talon clicks play nothing and the talon, the open pile and the places show the
// shadow.
TEST(Talon, DoesNothingBeforeTheFirstDeal)
{
    platform::ScriptedRandomSource random;
    Spiel spiel(random);
    EXPECT_TRUE(spiel.TalonKlicken().sounds.empty());
    const Ergebnis e = spiel.TalonBestaetigt();
    EXPECT_TRUE(e.sounds.empty());
    EXPECT_EQ(spiel.talonBild(), PictureId::shadow());
    EXPECT_EQ(spiel.ablageBild(), PictureId::shadow());
    EXPECT_EQ(spiel.platzBild(27), PictureId::shadow());
}

struct Folge {
    std::vector<int> unten; // values of places 18 and 19
    // Places clicked in order.
    std::vector<int> klicks;
};

// Names each parameter in gtest's output by its first click.
void PrintTo(const Folge& o, std::ostream* os)
{
    *os << "first click " << o.klicks.front();
}

class AufdeckFolge : public SpielFixture, public ::testing::WithParamInterface<Folge> {};

// Places 18 and 19 hold 3 and 4 in either order on an open 2; clearing them in fitting order frees
// place 9 alone, which draws the 7 queued after the open card.
TEST_P(AufdeckFolge, RemovingBothCoveringPlacesTurnsPlaceNineOnly)
{
    std::vector<int> werte = GetParam().unten;
    werte.insert(werte.end(), {13, 13, 13, 13, 11, 11, 11, 11, 2, 7});
    schritt(geben(werte));
    alleKlicken(GetParam().klicks);
    EXPECT_EQ(spiel.platz(9).zustand, PlatzZustand::Offen);
    EXPECT_EQ(spiel.platz(9).wert, 7);
    for (int p = 0; p < ErsterUntererPlatz; ++p) {
        if (p != 9) {
            EXPECT_EQ(spiel.platz(p).zustand, PlatzZustand::Verdeckt) << "place " << p;
        }
    }
    EXPECT_EQ(random.remaining(), 0u);
}

// 3 before 4 and 4 before 3 give the two click orders 18, 19 and 19, 18.
INSTANTIATE_TEST_SUITE_P(BeideFolgen, AufdeckFolge,
                         ::testing::Values(Folge{{3, 4}, {18, 19}}, Folge{{4, 3}, {19, 18}}));

// The talon is exhausted; the Neun removed from place 10 frees places 3 and 4 at once.
// Place 3 turns up a Zwei that fits nothing, place 4 a Zehn that fits.
class ZweiPlaetzeFrei : public SpielFixture {};

TEST_F(ZweiPlaetzeFrei, RoundGoesOnWhileTheSecondUncoveredCardFits)
{
    // Bottom row 3, 4, 5, 6, four 13s and two 14s, then any open card, 22 talon cards and the 2 as
    // the last talon card, followed by the draws 7, 9, 8 for places 9, 10, 11 and 2, 10 for places
    // 3 and 4.
    std::vector<int> skript{3, 4, 5, 6, 13, 13, 13, 13, 14, 14, Beliebig};
    skript.insert(skript.end(), 22, Beliebig);
    skript.insert(skript.end(), {2, 7, 9, 8, 2, 10});
    schritt(geben(skript));
    // Turning all 23 talon cards leaves the 2 open with the talon empty.
    talonUmdrehen(23);
    // 3 to 6 on the 2 free places 9, 10 and 11, which draw 7, 9 and 8; then 7 on the 6 and 8 on
    // the 7.
    alleKlicken({18, 19, 20, 21, 9, 11});
    // The 9 from place 10 lands on the 8 as the streak's seventh card and frees places 3 and 4
    // together.
    const Ergebnis beide = spiel.KarteKlicken(10);
    EXPECT_NE(beide.meldung, Meldung::RundeVerloren);
    EXPECT_EQ(spiel.phase(), Phase::RundeLaeuft);
    EXPECT_EQ(spiel.platz(3).wert, 2);
    EXPECT_EQ(spiel.platz(4).wert, 10);
    EXPECT_EQ(spiel.Serie(), 7);

    // With 10 open, neither the 2 nor the 13s and 14s fit and the talon is empty, so this click
    // loses the round.
    const Ergebnis letzte = spiel.KarteKlicken(4);
    EXPECT_EQ(letzte.meldung, Meldung::RundeVerloren);
    EXPECT_EQ(letzte.meldung, Meldung::RundeVerloren);
    EXPECT_EQ(random.remaining(), 0u);
}

} // namespace
