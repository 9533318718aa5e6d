/*
 * Checks the throws within one attempt: what is refused before a game, and how Wuerfeln starts a
 * spin that WurfStoppen ends on scripted values. It also covers how held dice stay out of the draw
 * and the limit of three throws. The fixture's werfen runs Wuerfeln and WurfStoppen around pushing
 * the values and fails when any are left over. So each call lists exactly one value per free die.
 * Points are read from Zwischenstand, the score of the last throw.
 */
#include "wurfkaskade/tests/SpielFixture.h"

#include "wurfkaskade/rules/Texte.h"

using namespace wurfkaskade;
using namespace wurfkaskade::test;

namespace {

using WuerfeTest = SpielFixture;

// Before NeuesSpiel no dice show, and throwing, stopping, holding and taking are all refused.
TEST_F(WuerfeTest, NothingCanBeDoneBeforeTheFirstGame)
{
    EXPECT_FALSE(spiel.wuerfelGezeigt());
    EXPECT_EQ(spiel.lblInfo(), texte::KlickeNeuesSpiel);
    EXPECT_FALSE(spiel.Wuerfeln().angenommen);
    EXPECT_FALSE(spiel.WurfStoppen().angenommen);
    EXPECT_FALSE(spiel.Halten(0).angenommen);
    EXPECT_FALSE(spiel.Uebernehmen().angenommen);
    EXPECT_FALSE(spiel.SpielBegonnen());
}

// A new game plays the throw sound and waits at attempt 1 with no throws. Every die shows the
// blank face 0, which cannot be held.
TEST_F(WuerfeTest, NewGameWaitsForTheFirstThrowWithFiveBlankDice)
{
    const Ergebnis ergebnis = spiel.NeuesSpiel();
    EXPECT_TRUE(ergebnis.angenommen);
    EXPECT_EQ(ergebnis.sounds, Klaenge{WurfKlang});
    EXPECT_TRUE(spiel.SpielBegonnen());
    EXPECT_EQ(spiel.Versuch(), 1);
    EXPECT_EQ(spiel.Wurfzaehler(), 0);
    EXPECT_TRUE(spiel.wuerfelnMoeglich());
    EXPECT_FALSE(spiel.uebernehmenMoeglich());
    EXPECT_EQ(spiel.lblInfo(), texte::KlickeWuerfeln);
    for (int wuerfel = 0; wuerfel < WuerfelAnzahl; ++wuerfel) {
        EXPECT_FALSE(spiel.gehalten(wuerfel));
        EXPECT_EQ(spiel.augenBild(wuerfel), 0);
        EXPECT_FALSE(spiel.Halten(wuerfel).angenommen) << "a blank die is not held";
    }
}

// Wuerfeln counts the throw as soon as the spin starts and plays no sound. While the dice spin,
// neither a throw nor a take is possible.
TEST_F(WuerfeTest, ThrowSpinsTheDiceThenDrawsAndScoresThem)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    const Ergebnis start = spiel.Wuerfeln();
    EXPECT_TRUE(start.drehenStarten);
    EXPECT_TRUE(start.sounds.empty());
    EXPECT_TRUE(spiel.dreht());
    EXPECT_EQ(spiel.Wurfzaehler(), 1);
    EXPECT_FALSE(spiel.wuerfelnMoeglich());
    EXPECT_FALSE(spiel.uebernehmenMoeglich());
    EXPECT_TRUE(spiel.lblInfo().empty());
    for (int wuerfel = 0; wuerfel < WuerfelAnzahl; ++wuerfel) {
        EXPECT_TRUE(spiel.wuerfelDreht(wuerfel));
    }

    // No die is held, so all five values are drawn.
    zufall.push({1, 1, 1, 5, 2});
    const Ergebnis halt = spiel.WurfStoppen();
    EXPECT_TRUE(halt.drehenStoppen);
    EXPECT_EQ(halt.sounds, Klaenge{WurfKlang});
    EXPECT_EQ(zufall.remaining(), 0u);
    EXPECT_FALSE(spiel.dreht());
    EXPECT_EQ(werte(), (std::vector<int>{1, 1, 1, 5, 2}));
    EXPECT_EQ(spiel.augenBild(3), 5);
    // 1050 = 1000 for the triple of ones + 50 for the single five; the face picture of die 3
    // equals its value, 5.
    EXPECT_EQ(spiel.Zwischenstand(), 1050);
    EXPECT_TRUE(spiel.wuerfelnMoeglich());
    EXPECT_TRUE(spiel.uebernehmenMoeglich());
    EXPECT_TRUE(spiel.auswahlPfeil());
    EXPECT_EQ(spiel.lblInfo(), texte::KlickeWuerfelnOderUebernehmen);
    EXPECT_EQ(spiel.lblAuswahl(), texte::WaehleWuerfelZumHalten);
    EXPECT_EQ(spiel.lblWurf(), texte::NochZweiWuerfe);
}

// A tick before any throw leaves the frame at 0. During a spin the frames cycle 1, 2, 3, 0, and
// the cycle continues from where it was left.
TEST_F(WuerfeTest, SpinFramesRunOnFromWhereTheLastThrowLeftThem)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    spiel.WuerfelDrehen();
    EXPECT_EQ(spiel.Drehbild(), 0) << "no spin before a throw";
    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    std::vector<int> drehbilder;
    for (int tick = 0; tick < 5; ++tick) {
        spiel.WuerfelDrehen();
        drehbilder.push_back(spiel.Drehbild());
    }
    EXPECT_EQ(drehbilder, (std::vector<int>{1, 2, 3, 0, 1}));
    zufall.push({2, 2, 3, 4, 6});
    EXPECT_TRUE(spiel.WurfStoppen().angenommen);
    spiel.WuerfelDrehen();
    // The next throw starts from frame 1, so its first tick shows 2 rather than restarting.
    EXPECT_EQ(spiel.Drehbild(), 1) << "no spin after the dice landed";
    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    spiel.WuerfelDrehen();
    EXPECT_EQ(spiel.Drehbild(), 2);
}

// After die 0 is held, each further throw needs four values. The third throw ends the throwing,
// and only the take is left.
TEST_F(WuerfeTest, AnAttemptHasThreeThrowsAtMost)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    werfen({2, 2, 3, 4, 6});
    EXPECT_TRUE(spiel.Halten(0).angenommen);
    werfen({2, 3, 4, 6});
    EXPECT_EQ(spiel.lblWurf(), texte::NochEinWurf);
    werfen({2, 3, 4, 6});

    EXPECT_EQ(spiel.Wurfzaehler(), 3);
    EXPECT_FALSE(spiel.wuerfelnMoeglich());
    EXPECT_FALSE(spiel.wuerfelnPfeil());
    EXPECT_FALSE(spiel.Wuerfeln().angenommen);
    EXPECT_TRUE(spiel.uebernehmenMoeglich());
    EXPECT_EQ(spiel.lblInfo(), texte::KlickeUebernehmen);
    EXPECT_TRUE(spiel.lblWurf().empty());
    EXPECT_TRUE(spiel.lblAuswahl().empty());
    EXPECT_FALSE(spiel.auswahlPfeil());
    // Holding and releasing are refused once no throw remains, so die 0 stays held and no release
    // tip is shown.
    EXPECT_FALSE(spiel.Halten(1).angenommen);
    EXPECT_FALSE(spiel.Freigeben(0).angenommen);
    EXPECT_TRUE(spiel.gehalten(0));
    EXPECT_TRUE(spiel.haltenTip().empty());
}

// Dice 0 and 2, both ones, are held. The free dice 1, 3 and 4 then land on 1, 5 and 3 in that
// order, giving 1, 1, 1, 5, 3 and 1050 again.
TEST_F(WuerfeTest, HeldDiceKeepTheirValuesAndCountInTheScore)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    werfen({1, 4, 1, 6, 2});
    const Ergebnis holding = spiel.Halten(0);
    EXPECT_EQ(holding.sounds, Klaenge{HaltenKlang});
    EXPECT_TRUE(spiel.Halten(2).angenommen);
    EXPECT_TRUE(spiel.gehalten(2));
    EXPECT_EQ(spiel.augenBild(2), 1);
    EXPECT_EQ(spiel.haltenTip(), texte::FreigebenTip);
    EXPECT_FALSE(spiel.Halten(2).angenommen) << "already held";

    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    EXPECT_FALSE(spiel.wuerfelDreht(0));
    EXPECT_TRUE(spiel.wuerfelDreht(1));
    zufall.push({1, 5, 3});
    EXPECT_TRUE(spiel.WurfStoppen().angenommen);
    EXPECT_EQ(zufall.remaining(), 0u) << "only the three free dice are drawn";
    EXPECT_EQ(werte(), (std::vector<int>{1, 1, 1, 5, 3}));
    EXPECT_EQ(spiel.Zwischenstand(), 1050);

    // A released die keeps its last value, 1, until it is thrown again.
    EXPECT_EQ(spiel.Freigeben(2).sounds, Klaenge{HaltenKlang});
    EXPECT_FALSE(spiel.gehalten(2));
    EXPECT_EQ(spiel.wert(2), 1);
    EXPECT_FALSE(spiel.Freigeben(2).angenommen) << "already free";
}

// Holding all five dice leaves only the take. Releasing die 3 allows a throw that draws just one
// value.
TEST_F(WuerfeTest, HoldingAllFiveDiceLeavesOnlyTheTake)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    werfen({6, 6, 6, 1, 1});
    for (int wuerfel = 0; wuerfel < WuerfelAnzahl; ++wuerfel) {
        EXPECT_TRUE(spiel.Halten(wuerfel).angenommen);
    }
    EXPECT_FALSE(spiel.wuerfelnMoeglich());
    EXPECT_FALSE(spiel.wuerfelnPfeil());
    EXPECT_FALSE(spiel.Wuerfeln().angenommen);
    EXPECT_TRUE(spiel.uebernehmenMoeglich());

    EXPECT_TRUE(spiel.Freigeben(3).angenommen);
    EXPECT_TRUE(spiel.wuerfelnMoeglich());
    EXPECT_TRUE(spiel.wuerfelnPfeil());
    werfen({5});
    EXPECT_EQ(werte(), (std::vector<int>{6, 6, 6, 5, 1}));
    // 750 = 600 for the triple of sixes + 50 for the five + 100 for the one.
    EXPECT_EQ(spiel.Zwischenstand(), 750);
}

// Holding is refused during the first spin, when no die has a face yet. In a later spin every
// action is refused, and the counter stays at 2.
TEST_F(WuerfeTest, ClicksOnSpinningDiceChangeNothing)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    EXPECT_FALSE(spiel.Halten(0).angenommen) << "first spin of an attempt";
    zufall.push({1, 2, 3, 4, 6});
    EXPECT_TRUE(spiel.WurfStoppen().angenommen);
    EXPECT_FALSE(spiel.gehalten(0));

    EXPECT_TRUE(spiel.Halten(4).angenommen);
    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    EXPECT_FALSE(spiel.haltenMoeglich(1));
    EXPECT_FALSE(spiel.freigebenMoeglich(4));
    EXPECT_FALSE(spiel.Halten(1).angenommen);
    EXPECT_FALSE(spiel.Freigeben(4).angenommen);
    EXPECT_FALSE(spiel.Uebernehmen().angenommen);
    EXPECT_FALSE(spiel.Wuerfeln().angenommen);
    EXPECT_EQ(spiel.Wurfzaehler(), 2);
    EXPECT_FALSE(spiel.wuerfelnMoeglich());
    EXPECT_TRUE(spiel.haltenTip().empty());

    // Four values go to dice 0 to 3, while the held die 4 keeps its 6.
    zufall.push({2, 2, 2, 3});
    EXPECT_TRUE(spiel.WurfStoppen().angenommen);
    EXPECT_TRUE(spiel.gehalten(4));
    EXPECT_EQ(werte(), (std::vector<int>{2, 2, 2, 3, 6}));
}

// Indices -1 and WuerfelAnzahl are refused for holding and releasing, and wert reports 0 outside
// the range.
TEST_F(WuerfeTest, DieNumbersOutsideTheFiveAreRefused)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    werfen({1, 2, 3, 4, 6});
    EXPECT_FALSE(spiel.Halten(-1).angenommen);
    EXPECT_FALSE(spiel.Halten(WuerfelAnzahl).angenommen);
    EXPECT_FALSE(spiel.Freigeben(WuerfelAnzahl).angenommen);
    EXPECT_EQ(spiel.wert(WuerfelAnzahl), 0);
}

} // namespace
