/*
 * Runs the card-set rules against the Spiel object directly. The chooser is allowed until the
 * first card click of a round and is reopened by a new deal. A change re-skins a dealt table, a
 * change before the first deal waits for it, and a stored set of 7 becomes set 1.
 */
#include "stapelwacht/tests/SpielFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stapelwacht;
using namespace stapelwacht::test;
using cards::PictureId;

namespace {

class KartensatzWechsel : public SpielFixture {};

// Bottom-row values of places 18 to 27, then the open card's value.
const std::vector<int> Austeilung{3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2};

TEST_F(KartensatzWechsel, ChooserOpensUntilTheFirstCardClickOfARound)
{
    EXPECT_TRUE(spiel.KartenbilderKlicken().kartenbilderWaehlen) << "before the first round";
    schritt(geben(Austeilung));
    ziehtNoch({7});
    // A talon turn resets the streak but does not raise the card-click count, so the chooser still
    // opens.
    schritt(spiel.TalonBestaetigt());
    EXPECT_TRUE(spiel.KartenbilderKlicken().kartenbilderWaehlen) << "talon clicks do not count";

    // KarteKlicken counts the click before checking whether place 5 is face up, and that count
    // locks the card set for this round.
    schritt(spiel.KarteKlicken(5)); // a face-down card counts as well
    EXPECT_FALSE(spiel.KartenbilderWaehlbar());
    const Ergebnis abgelehnt = spiel.KartenbilderKlicken();
    EXPECT_FALSE(abgelehnt.kartenbilderWaehlen);
    EXPECT_EQ(abgelehnt.meldung, Meldung::KartensatzGesperrt);
    // The refusal carries the locked notice and the error sound.
    EXPECT_EQ(abgelehnt.sounds, std::vector<shell::Klang>{shell::Klang::Fehler});

    gebenVormerken(Austeilung);
    // The new deal starts a round with no card clicks, so the lock lifts.
    schritt(spiel.NeuesSpielBestaetigt());
    EXPECT_TRUE(spiel.KartenbilderKlicken().kartenbilderWaehlen) << "a new deal opens it again";
}

TEST_F(KartensatzWechsel, ChangeOnADealtTableReskinsEveryCardAndKeepsStates)
{
    schritt(geben(Austeilung));
    spiel.KartenbilderSetzen(2);
    // RundeAusgeteilt holds once a round has been dealt, and only then is the change written to
    // the setting file.
    EXPECT_TRUE(spiel.RundeAusgeteilt()) << "the setting file is written";
    EXPECT_EQ(spiel.Kartensatz(), 2);
    EXPECT_EQ(spiel.NeuerKartensatz(), 2);
    for (int p = 0; p < ErsterUntererPlatz; ++p) {
        EXPECT_EQ(spiel.platz(p).zustand, PlatzZustand::Verdeckt);
        // Face-down places keep their state and only switch to the back of set 2.
        EXPECT_EQ(spiel.platzBild(p), PictureId::back(2));
    }
    EXPECT_EQ(spiel.platzBild(18), PictureId::face(2, spiel.platz(18).karte));
    EXPECT_EQ(spiel.ablageBild(), PictureId::face(2, spiel.offeneKarte()));
    EXPECT_EQ(spiel.talonBild(), PictureId::back(2));
}

TEST_F(KartensatzWechsel, ChangeBeforeTheFirstDealKeepsShadowsAndTheFile)
{
    spiel.KartenbilderSetzen(3);
    // With no deal yet, RundeAusgeteilt is false and the set waits in memory; the pictures stay
    // shadows until the deal.
    EXPECT_FALSE(spiel.RundeAusgeteilt()) << "the setting file is not written";
    EXPECT_EQ(spiel.Kartensatz(), 3);
    EXPECT_EQ(spiel.platzBild(0), PictureId::shadow());
    EXPECT_EQ(spiel.talonBild(), PictureId::shadow());
    schritt(geben(Austeilung));
    EXPECT_TRUE(spiel.RundeAusgeteilt());
    EXPECT_EQ(spiel.platzBild(0), PictureId::back(3));
    EXPECT_EQ(spiel.platzBild(27), PictureId::face(3, spiel.platz(27).karte));
}

TEST_F(KartensatzWechsel, ChoosingTheSetInUseOrNoSetChangesNothing)
{
    schritt(geben(Austeilung));
    spiel.KartenbilderSetzen(1);
    // Both the set in use and set 4 are ignored, which leaves NeuerKartensatz at 0.
    spiel.KartenbilderSetzen(4);
    EXPECT_EQ(spiel.Kartensatz(), 1);
    EXPECT_EQ(spiel.NeuerKartensatz(), 0);
}

TEST_F(KartensatzWechsel, ExhaustedTalonStaysEmptyThroughAChange)
{
    schritt(geben(Austeilung));
    // The 11 cards drawn at the deal, 23 talon turns and 18 face-down places add up to 52, so
    // TalonPruefen marks the talon empty.
    ziehtNoch(std::vector<int>(23, Beliebig));
    talonUmdrehen(23);
    spiel.KartenbilderSetzen(2);
    // The change does not bring back a back picture for the exhausted talon.
    EXPECT_EQ(spiel.talonBild(), PictureId::empty());
}

TEST_F(KartensatzWechsel, SetFromTheSettingFileOutsideTheSetsCountsAsOne)
{
    spiel.KartensatzUebernehmen(3);
    EXPECT_EQ(spiel.Kartensatz(), 3);
    // KartensatzUebernehmen keeps 3 but turns 7 into set 1.
    spiel.KartensatzUebernehmen(7);
    EXPECT_EQ(spiel.Kartensatz(), 1);
}

} // namespace
