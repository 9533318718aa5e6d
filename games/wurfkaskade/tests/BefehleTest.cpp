// The commands around the dice: what they ask, and the arrows and controls they offer.
#include "wurfkaskade/tests/SpielFixture.h"

using namespace wurfkaskade;
using namespace wurfkaskade::test;

namespace {

using BefehleTest = SpielFixture;

TEST_F(BefehleTest, OnlyTheFirstNewGameOfARunStartsWithoutAQuestion)
{
    // The first NeuesSpielKlicken of a run starts at once and plays the throw sound instead of
    // asking.
    const Ergebnis erstes = spiel.NeuesSpielKlicken();
    EXPECT_EQ(erstes.meldung, Meldung::Keine);
    EXPECT_EQ(erstes.sounds, Klaenge{WurfKlang});
    EXPECT_TRUE(spiel.spielLaeuft());
    EXPECT_FALSE(spiel.startKnopfGezeigt());
    EXPECT_FALSE(spiel.neueSpielrundeAn());

    // {5, 5, 2, 3, 4} scores 100 from two single fives; this total must survive the question
    // unchanged.
    versuchSpielen({5, 5, 2, 3, 4});
    const Ergebnis zweites = spiel.NeuesSpielKlicken();
    EXPECT_EQ(zweites.meldung, Meldung::NeuesSpielFrage);
    EXPECT_EQ(zweites.sounds, Klaenge{shell::Klang::Frage});
    EXPECT_EQ(spiel.Punktestand(), 100) << "asking changes nothing of the game";
    EXPECT_EQ(spiel.Versuch(), 2);

    // Only the confirmation resets the total and the attempt counter.
    EXPECT_TRUE(spiel.NeuesSpielBestaetigt().angenommen);
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.Versuch(), 1);
}

TEST_F(BefehleTest, QuittingAsksOnlyWhilePointsAreAtStake)
{
    // Before any game, and later with a total of 0, quitting ends the program without asking.
    EXPECT_TRUE(spiel.BeendenKlicken().programmEnde);
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    versuchSpielen({2, 2, 3, 4, 6});
    EXPECT_TRUE(spiel.BeendenKlicken().programmEnde) << "a total of 0";
    // {1, 2, 2, 3, 4} scores 100 for its one, so the total is no longer 0 and quitting now asks.
    versuchSpielen({1, 2, 2, 3, 4});
    const Ergebnis gefragt = spiel.BeendenKlicken();
    EXPECT_FALSE(gefragt.programmEnde);
    EXPECT_EQ(gefragt.meldung, Meldung::BeendenFrage);
    EXPECT_EQ(gefragt.sounds, Klaenge{shell::Klang::Frage});
    EXPECT_TRUE(spiel.BeendenBestaetigt().programmEnde) << "Ja ends";
    const Ergebnis schliessen = spiel.Schliessen();
    EXPECT_TRUE(schliessen.programmEnde) << "the close box ends with points at stake too";
    EXPECT_EQ(schliessen.meldung, Meldung::Keine);
}

TEST_F(BefehleTest, StartArrowBlinksUntilTheFirstThrowAndAgainAfterTheGame)
{
    EXPECT_TRUE(spiel.startpfeilBlinkt());
    // BlinkenderStart flips the frame between 0 and 1 on each tick, and -1 means no picture.
    EXPECT_EQ(spiel.startpfeilBild(), 0);
    spiel.BlinkenderStart();
    EXPECT_EQ(spiel.startpfeilBild(), 1);
    spiel.BlinkenderStart();
    EXPECT_EQ(spiel.startpfeilBild(), 0);

    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    EXPECT_TRUE(spiel.startpfeilBlinkt()) << "cmdNeu leaves it blinking";
    EXPECT_TRUE(spiel.startKnopfGezeigt());
    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    EXPECT_FALSE(spiel.startpfeilBlinkt());
    EXPECT_EQ(spiel.startpfeilBild(), -1);
    spiel.BlinkenderStart();
    EXPECT_EQ(spiel.startpfeilBild(), -1) << "a stopped arrow stays blank";
    zufall.push({5, 5, 2, 3, 4});
    EXPECT_TRUE(spiel.WurfStoppen().angenommen);
    EXPECT_TRUE(spiel.Uebernehmen().angenommen);
    // Plays the remaining attempts until the game is over.
    while (!spiel.spielVorbei()) {
        versuchSpielen({5, 5, 2, 3, 4});
    }
    EXPECT_FALSE(spiel.startpfeilBlinkt());
    EXPECT_FALSE(spiel.neueSpielrundeAn());

    // The end of the best-list check restarts the blinking and shows the start button again.
    EXPECT_TRUE(spiel.ExternesEnde().angenommen);
    EXPECT_TRUE(spiel.startpfeilBlinkt());
    EXPECT_EQ(spiel.startpfeilBild(), -1) << "blank until the first tick";
    EXPECT_TRUE(spiel.startKnopfGezeigt());
    EXPECT_TRUE(spiel.neueSpielrundeAn());
    spiel.BlinkenderStart();
    EXPECT_NE(spiel.startpfeilBild(), -1);

    EXPECT_TRUE(spiel.NeuesSpielKlicken().angenommen);
    EXPECT_FALSE(spiel.startpfeilBlinkt()) << "stopped also when the question follows";
    EXPECT_EQ(spiel.startpfeilBild(), -1);
}

TEST_F(BefehleTest, ThrowArrowFollowsTheCommandsButNotCmdNeu)
{
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    // The throw arrow comes on whenever a throw is open within a game, and goes off while the dice
    // spin or after the third throw.
    EXPECT_FALSE(spiel.wuerfelnPfeil()) << "cmdNeu leaves it as it was";
    EXPECT_TRUE(spiel.NeuesSpielKlicken().angenommen);
    EXPECT_FALSE(spiel.wuerfelnPfeil()) << "not while the question is open";
    EXPECT_TRUE(spiel.NeuesSpielBestaetigt().angenommen);
    EXPECT_TRUE(spiel.wuerfelnPfeil());
    EXPECT_TRUE(spiel.Wuerfeln().angenommen);
    EXPECT_FALSE(spiel.wuerfelnPfeil());
    zufall.push({1, 2, 2, 3, 4});
    EXPECT_TRUE(spiel.WurfStoppen().angenommen);
    EXPECT_TRUE(spiel.wuerfelnPfeil());
    EXPECT_TRUE(spiel.NeuesSpiel().angenommen);
    EXPECT_TRUE(spiel.wuerfelnPfeil()) << "kept by cmdNeu";

    // These three throws use up the attempt, so no throw arrow remains after them.
    werfen({1, 2, 2, 3, 4});
    werfen({1, 2, 2, 3, 4});
    werfen({1, 2, 2, 3, 4});
    EXPECT_FALSE(spiel.wuerfelnPfeil()) << "after the third throw";
    EXPECT_TRUE(spiel.Uebernehmen().angenommen);
    EXPECT_TRUE(spiel.wuerfelnPfeil());
}

} // namespace
