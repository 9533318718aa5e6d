/*
 * Tests the game rules on fixed decks. Each test deals a chosen card order through the fixture. It
 * then drives the game by clicks and Ticken, checking the returned Ergebnis (sounds, message, due
 * flags) against the tags, pictures and counts the game exposes. A deal on a running game goes
 * through NeuesSpielBestaetigt and then Fortsetzen, and the cards change only at the second call.
 * The statistics tests check that an abandoned or lost game is counted once, and that a save
 * reports a failed write.
 */
#include "SpielFixture.h"

#include "cards/testing/StatistikImSpeicher.h"

using namespace gevierttanz;
using namespace gevierttanz::test;

namespace {

class Austeilen : public SpielFixture {};

TEST_F(Austeilen, BeforeTheFirstDealTheTableShowsShadowsAcesAndTheBack)
{
    // Empty counts with card set 3, so the back and the ace pictures below come from set 3 before
    // any deal.
    spiel.statistikUebernehmen({{}, 3});
    for (int p = 0; p < kPlaetze; ++p) {
        EXPECT_EQ(spiel.platzBild(p), PictureId::shadow());
    }
    EXPECT_EQ(spiel.ablageBild(), PictureId::shadow());
    EXPECT_EQ(spiel.talonBild(), PictureId::back(3));
    // Foundation 2 shows its ace, card 39 (13 * 3), in set 3.
    EXPECT_EQ(spiel.fundamentBild(2), PictureId::face(3, 39));
    // No stock count shows until the first deal.
    EXPECT_FALSE(spiel.lblTalon().has_value());
    EXPECT_TRUE(spiel.TalonKlicken().sounds.empty());
    EXPECT_TRUE(spiel.KarteKlicken(0).sounds.empty());
    EXPECT_EQ(spiel.AnzahlGezogen(), 0);
}

TEST_F(Austeilen, AcesGoToTheirFoundationsTwentyCardsToTheTableauOneToTheWaste)
{
    const Ergebnis e = austeilen(sperrigesTableau());
    EXPECT_EQ(e.sounds, std::vector<shell::Klang>{shell::Klang::Whoosh});
    EXPECT_TRUE(e.startpfeilStoppen);
    EXPECT_FALSE(e.statistikFaellig);
    EXPECT_FALSE(spiel.KeinSpiel());
    // Four aces, twenty tableau cards and one waste card: 4 + 20 + 1 = 25 drawn.
    EXPECT_EQ(spiel.AnzahlGezogen(), 25);
    // The stock label counts what is left: 52 - 25 = 27.
    EXPECT_EQ(spiel.lblTalon(), 27);
    EXPECT_EQ(spiel.lblAblage(), 1);
    EXPECT_EQ(spiel.lstKarten().size(), 1u);
    for (int s = 0; s < kFundamente; ++s) {
        // A foundation's tag is 13 * s, one below that suit's Zwei at 13 * s + 1, while its
        // picture shows the ace, card 13 * (s + 1).
        EXPECT_EQ(spiel.fundamentTag(s), 13 * s);
        EXPECT_TRUE(spiel.Ziehung().gezogen(13 * (s + 1)));
        EXPECT_EQ(spiel.fundamentBild(s), PictureId::face(1, 13 * (s + 1)));
    }
    EXPECT_EQ(spiel.platzTag(0), karte(S::Karo, R::Fuenf));
    EXPECT_EQ(spiel.platzBild(19), PictureId::face(1, karte(S::Kreuz, R::Neun)));
    EXPECT_EQ(spiel.ablage(), Zustand::Karte);
    EXPECT_EQ(spiel.ablageTag(), spiel.lstKarten().back());
}

TEST_F(Austeilen, ANewGameWhileOneRunsAsksAndOnYesCountsItLostOnce)
{
    schritt(austeilen(sperrigesTableau()));
    const int ablage = spiel.ablageTag();
    const Ergebnis frage = spiel.StartKlick();
    EXPECT_EQ(frage.meldung, Meldung::NeuesSpielFrage);
    EXPECT_EQ(frage.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_EQ(spiel.ablageTag(), ablage); // nothing changed before the answer
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 0);

    // Ja counts and saves; the old cards stay until the save has been reported.
    stapel.legen({karte(S::Pik, R::Zwei)});
    // The card laid here is not dealt yet; it comes out first at the later Fortsetzen, onto place
    // 0.
    const Ergebnis ja = spiel.NeuesSpielBestaetigt();
    EXPECT_TRUE(ja.statistikFaellig);
    EXPECT_TRUE(ja.fortsetzungFaellig);
    EXPECT_TRUE(ja.sounds.empty());
    EXPECT_FALSE(ja.startpfeilStoppen);
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 1);
    EXPECT_EQ(spiel.ablageTag(), ablage);
    EXPECT_EQ(spiel.platzTag(0), karte(S::Karo, R::Fuenf));

    // Fortsetzen deals the game the Ja left due: 25 cards as in a first deal, with Pik Zwei on
    // place 0.
    const Ergebnis deal = spiel.Fortsetzen();
    EXPECT_EQ(deal.sounds, std::vector<shell::Klang>{shell::Klang::Whoosh});
    EXPECT_TRUE(deal.startpfeilStoppen);
    EXPECT_FALSE(deal.statistikFaellig);
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 1);
    EXPECT_EQ(spiel.AnzahlGezogen(), 25);
    EXPECT_EQ(spiel.platzTag(0), karte(S::Pik, R::Zwei));

    // Nothing is due any more: a further Fortsetzen deals nothing.
    const Ergebnis nochmal = spiel.Fortsetzen();
    EXPECT_TRUE(nochmal.sounds.empty());
    EXPECT_FALSE(nochmal.startpfeilStoppen);
    EXPECT_EQ(spiel.platzTag(0), karte(S::Pik, R::Zwei));
}

TEST_F(Austeilen, AGameEndedWhileTheQuestionWasOpenIsNotCountedAgain)
{
    schritt(austeilen(sperrigesTableau()));
    schritt(talonLeeren()); // lost: nothing fits
    ASSERT_TRUE(spiel.KeinSpiel());
    ASSERT_EQ(spiel.Statistik().AnzahlVerloren, 1);
    // The end was already counted, so Ja has nothing to save and deals at once, without a
    // Fortsetzen.
    const Ergebnis ja = spiel.NeuesSpielBestaetigt();
    EXPECT_FALSE(ja.statistikFaellig);
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 1);
    EXPECT_FALSE(spiel.KeinSpiel());
}

TEST_F(Austeilen, AResetZeroesTheCountsAndSavesThemWithTheSet)
{
    // Counts 3 and 5 with card set 2; the reset zeroes both counts but keeps the set.
    spiel.statistikUebernehmen({{3, 5}, 2});
    const Ergebnis e = spiel.StatistikZuruecksetzen();
    EXPECT_TRUE(e.statistikFaellig);
    EXPECT_EQ(e.meldung, Meldung::Keine);
    EXPECT_EQ(spiel.Statistik().AnzahlGewonnen, 0);
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 0);
    EXPECT_EQ(spiel.Kartensatz(), 2);
}

// A failed write is the save's own message, shown by the window once the command has
// returned; a write that holds says nothing and keeps the card set.
TEST_F(Austeilen, TheSaveReportsAFailedWriteAsItsMessage)
{
    // haelt decides whether the in-memory file accepts a write; inhalt stays empty after a refused
    // one.
    cards::testing::StatistikImSpeicher datei;
    spiel.statistikUebernehmen({{3, 5}, 2});
    schritt(spiel.StatistikZuruecksetzen());
    datei.haelt = false;
    const Ergebnis fehler = spiel.StatistikSpeichern(datei);
    EXPECT_EQ(fehler.meldung, Meldung::SchreibFehler);
    EXPECT_EQ(fehler.sounds, std::vector<shell::Klang>{shell::Klang::Fehler});
    EXPECT_FALSE(datei.inhalt);
    datei.haelt = true;
    const Ergebnis gut = spiel.StatistikSpeichern(datei);
    EXPECT_EQ(gut.meldung, Meldung::Keine);
    EXPECT_TRUE(gut.sounds.empty());
    ASSERT_TRUE(datei.inhalt);
    EXPECT_EQ(datei.inhalt->zaehler.AnzahlGewonnen, 0);
    EXPECT_EQ(datei.inhalt->Kartensatz, 2);
}

class Ablegen : public SpielFixture {};

// A suit's Zwei and the index of the foundation it belongs on.
struct Zwei {
    S farbe;
    int fundament;
};

TEST_F(Ablegen, EachZweiGoesOntoTheFoundationOfItsSuit)
{
    // Foundations run Karo, Herz, Pik, Kreuz as 0 to 3.
    for (const Zwei z : {Zwei{S::Karo, 0}, Zwei{S::Herz, 1}, Zwei{S::Pik, 2}, Zwei{S::Kreuz, 3}}) {
        std::vector<int> karten = sperrigesTableau();
        karten[7] = karte(z.farbe, R::Zwei);
        // The first pass deals by StartKlick; later passes abandon the running game through Ja and
        // Fortsetzen.
        schritt(austeilen(karten));
        const Ergebnis e = spiel.KarteKlicken(7);
        EXPECT_EQ(e.sounds, std::vector<shell::Klang>{shell::Klang::Blip});
        EXPECT_EQ(spiel.fundamentTag(z.fundament), karte(z.farbe, R::Zwei));
        EXPECT_EQ(spiel.fundamentBild(z.fundament), PictureId::face(1, karte(z.farbe, R::Zwei)));
        EXPECT_EQ(spiel.platz(7), Zustand::Schatten);
        // The emptied place waits for its refill until the delay has run.
        EXPECT_EQ(spiel.wartende(), std::vector<int>{7});
        schritt(spiel.Ticken(kVerzoegerung));
        EXPECT_EQ(spiel.platz(7), Zustand::Karte);
    }
}

TEST_F(Ablegen, ACardThatFitsNowhereStaysAndPlaysNothing)
{
    schritt(austeilen(sperrigesTableau()));
    const Ergebnis e = spiel.KarteKlicken(3);
    EXPECT_TRUE(e.sounds.empty());
    EXPECT_EQ(spiel.platz(3), Zustand::Karte);
    EXPECT_EQ(spiel.nachlegenRest(), 0);
    for (int s = 0; s < kFundamente; ++s) {
        EXPECT_EQ(spiel.fundamentTag(s), 13 * s);
    }
}

TEST_F(Ablegen, AFoundationBuiltToItsKoenigTakesNoFurtherCard)
{
    // Karo Zwei to König on places 0 to 11; the waste card is Zwei Herz.
    std::vector<int> karten;
    for (int k = 1; k <= 12; ++k) {
        karten.push_back(k);
    }
    // Cards 40 to 47, 13 * 3 + 1 to 13 * 3 + 8, are Kreuz Zwei to Neun for places 12 to 19.
    for (int k = 40; k <= 47; ++k) {
        karten.push_back(k);
    }
    karten.push_back(karte(S::Herz, R::Zwei));
    schritt(austeilen(karten));
    // Each click finds the next Karo card on the following place, so all twelve fit in turn.
    for (int p = 0; p < 12; ++p) {
        schritt(spiel.KarteKlicken(p));
    }
    // Tag 12 is the König Karo, the top of the suit.
    EXPECT_EQ(spiel.fundamentTag(0), 12);
    EXPECT_EQ(spiel.fundamentBild(0), PictureId::face(1, karte(S::Karo, R::Koenig)));
    spiel.KartenbilderSetzen(2);
    EXPECT_EQ(spiel.fundamentBild(0), PictureId::face(2, karte(S::Karo, R::Koenig)));
}

TEST_F(Ablegen, TheWasteGivesItsTopCardAndThenShowsTheOneBelow)
{
    schritt(austeilen(sperrigesTableau())); // waste: the lowest card left, Zwei Karo
    ASSERT_EQ(spiel.ablageTag(), karte(S::Karo, R::Zwei));
    // The next draw is Drei Karo, which covers Zwei Karo on the waste.
    stapel.legen({karte(S::Karo, R::Drei)});
    schritt(spiel.TalonKlicken());
    EXPECT_EQ(spiel.ablageTag(), karte(S::Karo, R::Drei));
    EXPECT_TRUE(spiel.AblageKlicken().sounds.empty()); // the Drei does not fit yet
    stapel.legen({karte(S::Herz, R::Zwei)});
    schritt(spiel.TalonKlicken());
    // Zwei Herz fits foundation 1, whose tag 13 is one below it, and Drei Karo is on top again.
    schritt(spiel.AblageKlicken());
    EXPECT_EQ(spiel.fundamentTag(1), karte(S::Herz, R::Zwei));
    EXPECT_EQ(spiel.ablageTag(), karte(S::Karo, R::Drei));
    // Zwei Karo, Drei Karo and Zwei Herz less the one moved leave 2 cards on the waste list.
    EXPECT_EQ(spiel.lstKarten().size(), 2u);
}

TEST_F(Ablegen, TheLastWasteCardTakenLeavesNothingThenTheShadowAfterTheNextClick)
{
    schritt(austeilen(sperrigesTableau())); // waste: Zwei Karo
    // Zwei Karo, the only waste card, goes to foundation 0, emptying the waste list.
    const Ergebnis e = spiel.AblageKlicken();
    EXPECT_EQ(e.sounds, std::vector<shell::Klang>{shell::Klang::Blip});
    EXPECT_EQ(spiel.ablage(), Zustand::Leer);
    EXPECT_EQ(spiel.ablageTag(), karte(S::Karo, R::Zwei)); // keeps the card just moved
    EXPECT_TRUE(spiel.AblageKlicken().sounds.empty());
    schritt(spiel.KarteKlicken(0)); // fits nowhere, but the waste now follows the counts
    EXPECT_EQ(spiel.ablage(), Zustand::Schatten);
    EXPECT_EQ(spiel.ablageBild(), PictureId::shadow());
}

TEST_F(Ablegen, ANewSetShowsEveryCardInItAndChangesNothingElse)
{
    std::vector<int> karten = sperrigesTableau();
    // Place 0 gets Pik Zwei, which the click moves to foundation 2.
    karten[0] = karte(S::Pik, R::Zwei);
    schritt(austeilen(karten));
    schritt(spiel.KarteKlicken(0));
    const auto tags = spiel.lstKarten();
    spiel.KartenbilderSetzen(3);
    EXPECT_EQ(spiel.Kartensatz(), 3);
    // Place 0 is waiting for its refill and stays a shadow in any set.
    EXPECT_EQ(spiel.platzBild(0), PictureId::shadow());
    EXPECT_EQ(spiel.platzBild(1), PictureId::face(3, spiel.platzTag(1)));
    EXPECT_EQ(spiel.fundamentBild(2), PictureId::face(3, karte(S::Pik, R::Zwei)));
    EXPECT_EQ(spiel.fundamentBild(0), PictureId::face(3, 13));
    EXPECT_EQ(spiel.ablageBild(), PictureId::face(3, spiel.ablageTag()));
    EXPECT_EQ(spiel.talonBild(), PictureId::back(3));
    EXPECT_EQ(spiel.lstKarten(), tags);
    // Changing the set leaves the running refill delay untouched.
    EXPECT_EQ(spiel.nachlegenRest(), kVerzoegerung);
    spiel.KartenbilderSetzen(7); // no such set
    EXPECT_EQ(spiel.Kartensatz(), 3);
}

} // namespace
