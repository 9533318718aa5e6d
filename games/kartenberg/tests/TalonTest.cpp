/*
 * Drives the game rules through the talon and the end-of-round commands and checks what each call
 * leaves behind. The Talon fixture deals before every test. The tests cover turning a card onto
 * the two waste places, the run-outs (the third one loses), recycling, and what a talon click does
 * to a selection. The NeuesSpiel fixture starts undealt and covers the new-game, quit, reset and
 * save commands. Each command returns an Ergebnis, which the tests read for the message, the
 * sounds and the work still due.
 */
#include "SpielFixture.h"

#include "cards/testing/StatistikImSpeicher.h"
#include "kartenberg/rules/Texte.h"

using namespace kartenberg;
using namespace kartenberg::test;
using R = cards::Rank;

namespace {

class Talon : public SpielFixture {
protected:
    // Every Talon test starts from a dealt round with a full talon.
    void SetUp() override { schritt(austeilen({})); }
};

TEST_F(Talon, TheDealLeavesTwentyFourCardsAndEachTurnOneLess)
{
    // A fresh deal shows 24 talon cards, a card back on the talon and both waste places empty.
    EXPECT_EQ(spiel.talonAnzeige(), 24);
    EXPECT_EQ(spiel.talonBild(), cards::PictureId::back(1));
    EXPECT_EQ(spiel.offenBild(kOffen1), cards::PictureId::shadow());
    for (int i = 0; i < 15; ++i) {
        schritt(spiel.TalonKlicken());
    }
    // Fifteen clicks leave 24 - 15 = 9 cards in the talon.
    EXPECT_EQ(spiel.talonAnzeige(), 9);
    const Ergebnis e = talonDurchlaufen();
    EXPECT_EQ(spiel.talonAnzeige(), 0);
    EXPECT_EQ(spiel.kreis(), Kreis::Gruen);
    EXPECT_EQ(spiel.talonBild(), cards::PictureId::empty());
    // The first run-out empties the talon and shows the green circle, but it brings no message
    // because it is not a loss.
    EXPECT_EQ(e.meldung, Meldung::Keine);
}

TEST_F(Talon, ATurnedCardPushesTheWasteAlongAndIsNamed)
{
    // The three cards are laid so that the clicks turn them in this order: Fünf, then Bube, then
    // As.
    stapel.legen({kreuz(R::Fuenf), kreuz(R::Bube), kreuz(R::As)});
    schritt(spiel.TalonKlicken());
    // After one turn the card sits on the first waste place and the second place is still empty.
    EXPECT_EQ(spiel.karteAuf(kOffen1), kreuz(R::Fuenf));
    EXPECT_EQ(spiel.offen(kOffen2), OffenZustand::Schatten);
    EXPECT_EQ(spiel.statuszeile().text, "Fünf wurde neu aufgedeckt.");
    schritt(spiel.TalonKlicken());
    schritt(spiel.TalonKlicken());
    // Each new card takes the first place and pushes the previous one to the second, so Fünf is no
    // longer shown.
    EXPECT_EQ(spiel.karteAuf(kOffen1), kreuz(R::As));
    EXPECT_EQ(spiel.karteAuf(kOffen2), kreuz(R::Bube));
    // Three turns leave 24 - 3 = 21 cards.
    EXPECT_EQ(spiel.TalonAnzahl(), 21);
}

TEST_F(Talon, TheThirdRunOutLosesOnTheClickThatTurnsTheLastCard)
{
    schritt(talonDurchlaufen());
    // A click on the empty talon brings the waste back, clears the circle and restores all 24
    // cards.
    schritt(spiel.TalonKlicken()); // recycle
    EXPECT_EQ(spiel.kreis(), Kreis::Keiner);
    EXPECT_EQ(spiel.talonAnzeige(), 24);
    schritt(talonDurchlaufen());
    // The run-out counter counts finished run-outs, so it reads 2 after the second one.
    EXPECT_EQ(spiel.TalonDurchgang(), 2);
    schritt(spiel.TalonKlicken());
    // The third run-out ends the round on the click that turns the last card.
    const Ergebnis e = talonDurchlaufen();
    EXPECT_EQ(spiel.TalonDurchgang(), 3);
    // The loss turns the circle red, returns the lost message with the Fehler sound, adds one lost
    // round, marks the statistics as due, colours the status line red and shows the new-round
    // button.
    EXPECT_EQ(spiel.kreis(), Kreis::Rot);
    EXPECT_EQ(e.meldung, Meldung::Verloren);
    EXPECT_TRUE(e.statistikFaellig);
    EXPECT_EQ(e.sounds, std::vector<shell::Klang>{shell::Klang::Fehler});
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 1);
    EXPECT_EQ(spiel.statuszeile().farbe, Farbe::Rot);
    EXPECT_TRUE(spiel.cmdNeuSichtbar());
    EXPECT_NE(spiel.karteAuf(kOffen1), 0); // the last card was not played

    // Answering the end-of-round question deals a new round and resets the run-out counter, but it
    // does not count the loss a second time.
    const Ergebnis neu = spiel.NeuesSpielNachEnde();
    EXPECT_TRUE(neu.startpfeilStoppen);
    EXPECT_EQ(spiel.kreis(), Kreis::Keiner);
    EXPECT_EQ(spiel.TalonDurchgang(), 0);
    EXPECT_EQ(spiel.talonAnzeige(), 24);
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 1);
}

TEST_F(Talon, ARecycleReturnsOnlyCardsThatWereNotRemoved)
{
    // A King makes 13 alone, so one click on the waste place removes it.
    stapel.legen({kreuz(R::Koenig)});
    schritt(spiel.TalonKlicken());
    schritt(spiel.OffenKlicken(kOffen1));
    schritt(talonDurchlaufen());
    schritt(spiel.TalonKlicken());
    // Only the 23 cards that were not removed come back into the talon, and both waste places are
    // cleared.
    EXPECT_EQ(spiel.talonAnzeige(), 23);
    EXPECT_EQ(spiel.offen(kOffen1), OffenZustand::Schatten);
    EXPECT_EQ(spiel.offen(kOffen2), OffenZustand::Schatten);
    for (int n = 1; n <= 52; ++n) {
        const KartenDaten& k = spiel.Karten().karte(n);
        // For every card, its drawn flag must match the Gebunden field of its data.
        EXPECT_EQ(spiel.Karten().gezogen(n), k.Gebunden) << "card " << n;
    }
}

TEST_F(Talon, ATalonClickEndsTheSelection)
{
    schritt(spiel.TalonKlicken());
    schritt(spiel.OffenKlicken(kOffen1));
    // A talon click while a waste card is selected clears every selection and the value display.
    schritt(spiel.TalonKlicken());
    EXPECT_FALSE(spiel.IstMarkiert());
    EXPECT_FALSE(spiel.markiert(kOffen1));
    EXPECT_FALSE(spiel.markiert(kOffen2));
    EXPECT_EQ(spiel.wertAnzeige(), 0);
}

// The talon holds Kreuz and most of Pik in pairs to 13 with their Kings, so every turned
// card can be removed from the waste at once.
class LeererDurchgang : public SpielFixture {
protected:
    // The first 28 cards fill the triangle. Then 24 talon cards follow in click order: five rank
    // pairs in each of Kreuz and Pik, then Kreuz Sechs with Sieben, then both Kings. That makes 28
    // + 24 = 52.
    void SetUp() override
    {
        std::vector<int> karten;
        for (int n = 1; n <= 26; ++n) {
            karten.push_back(n); // Karo and Herz
        }
        karten.push_back(pik(R::Sechs));
        karten.push_back(pik(R::Sieben));
        const std::vector<std::pair<R, R>> paare{{R::As, R::Dame},
                                                 {R::Zwei, R::Bube},
                                                 {R::Drei, R::Zehn},
                                                 {R::Vier, R::Neun},
                                                 {R::Fuenf, R::Acht}};
        for (const auto& [a, b] : paare) {
            // Each pair adds to 13, for example As 1 + Dame 12. When both cards are turned back to
            // back, they lie on the two waste places together.
            talon_.push_back({kreuz(a), kreuz(b)});
            talon_.push_back({pik(a), pik(b)});
        }
        talon_.push_back({kreuz(R::Sechs), kreuz(R::Sieben)});
        talon_.push_back({kreuz(R::Koenig)});
        talon_.push_back({pik(R::Koenig)});
        for (const auto& zug : talon_) {
            karten.insert(karten.end(), zug.begin(), zug.end());
        }
        schritt(austeilen(karten));
    }

    // The talon groups in turn order. A group of size 2 is cleared by clicking both waste places,
    // and a group of size 1 (a King) by clicking the first place.
    std::vector<std::vector<int>> talon_;
};

TEST_F(LeererDurchgang, ARecycleThatBringsNothingBackCountsTheNextRunOutAtOnce)
{
    // Turns each group and clears it at once, so the waste is empty when the talon runs out.
    for (const auto& zug : talon_) {
        for (std::size_t i = 0; i < zug.size(); ++i) {
            schritt(spiel.TalonKlicken());
        }
        schritt(spiel.OffenKlicken(kOffen1));
        if (zug.size() == 2) {
            schritt(spiel.OffenKlicken(kOffen2));
        }
    }
    // All 24 talon cards are on the discard pile after the first run-out.
    ASSERT_EQ(spiel.AblageAnzahl(), 24);
    EXPECT_EQ(spiel.TalonDurchgang(), 1);
    EXPECT_EQ(spiel.kreis(), Kreis::Gruen);
    // The recycle brings nothing back, so it counts the second run-out at once and gives no
    // message.
    EXPECT_EQ(spiel.TalonKlicken().meldung, Meldung::Keine);
    EXPECT_EQ(spiel.TalonDurchgang(), 2);
    EXPECT_EQ(spiel.kreis(), Kreis::Gruen);
    EXPECT_EQ(spiel.talonAnzeige(), 0);
    // The next click is already the third run-out, and it loses.
    EXPECT_EQ(spiel.TalonKlicken().meldung, Meldung::Verloren);
    EXPECT_EQ(spiel.kreis(), Kreis::Rot);
}

TEST(TalonVorDerErstenRunde, AClickChangesNothingAndCountsNothing)
{
    FesterStapel stapel;
    Spiel spiel(stapel);
    // The fixed deck is given the game's draw before any click.
    stapel.setZiehung(spiel.Ziehung());
    // 80 clicks are more than three full runs of 24 cards (72). Before any deal, none of them
    // draws a card, ends a round or makes statistics due.
    for (int i = 0; i < 80; ++i) {
        const Ergebnis e = spiel.TalonKlicken();
        EXPECT_FALSE(e.statistikFaellig);
    }
    EXPECT_EQ(spiel.Karten().anzahlGezogen(), 0);
    EXPECT_EQ(spiel.offenBild(kOffen1), cards::PictureId::empty());
    EXPECT_EQ(spiel.talonBild(), cards::PictureId::shadow());
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 0);
    // The talon count shows nothing at all, not even zero.
    EXPECT_FALSE(spiel.talonAnzeige());
}

// NeuesSpiel tests start with no round dealt.
class NeuesSpiel : public SpielFixture {};

TEST_F(NeuesSpiel, AtStartNoQuestionAndNoCount)
{
    // The first deal asks no question, stops the start arrow and counts nothing.
    const Ergebnis e = austeilen({});
    EXPECT_EQ(e.meldung, Meldung::Keine);
    EXPECT_TRUE(e.startpfeilStoppen);
    EXPECT_FALSE(e.statistikFaellig);
    EXPECT_FALSE(spiel.KeinSpiel());
    EXPECT_EQ(spiel.statuszeile().text, texte::NeuesSpiel);
    EXPECT_EQ(spiel.ablageAnzeige(), 0);
}

TEST_F(NeuesSpiel, DuringARoundAsksAndAYesCountsTheRoundAsLost)
{
    schritt(austeilen({}));
    // The tests begin with 3 won and 5 lost.
    spiel.StatistikUebernehmen({3, 5});
    schritt(spiel.TalonKlicken());
    const Ergebnis frage = spiel.NeuesSpiel();
    EXPECT_EQ(frage.meldung, Meldung::NeuesSpielFrage);
    EXPECT_EQ(frage.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_FALSE(frage.statistikFaellig);
    // The question alone changes neither the counts nor the table.
    EXPECT_EQ(spiel.TalonAnzahl(), 23); // nothing changed yet
    // Ja counts and saves; the round stays until the save has been reported.
    const Ergebnis ja = spiel.NeuesSpielBestaetigt();
    EXPECT_TRUE(ja.statistikFaellig);
    EXPECT_TRUE(ja.fortsetzungFaellig);
    EXPECT_FALSE(ja.startpfeilStoppen);
    EXPECT_EQ(spiel.Statistik().AnzahlGewonnen, 3);
    // Ja raises the lost count from 5 to 6 and makes both the save and the continuation due, while
    // the table stays as it was.
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 6);
    EXPECT_EQ(spiel.TalonAnzahl(), 23);
    EXPECT_EQ(spiel.offen(kOffen1), OffenZustand::Karte);
    // Only Fortsetzen deals the new round (24 cards, empty waste), and it does not count the loss
    // again.
    const Ergebnis runde = spiel.Fortsetzen();
    EXPECT_TRUE(runde.startpfeilStoppen);
    EXPECT_FALSE(runde.statistikFaellig);
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 6);
    EXPECT_EQ(spiel.TalonAnzahl(), 24);
    EXPECT_EQ(spiel.offen(kOffen1), OffenZustand::Schatten);
    // Nothing is due any more: a further Fortsetzen deals no round over the turned card.
    EXPECT_EQ(spiel.TalonKlicken().meldung, Meldung::Keine);
    // Once the continuation has been used, another Fortsetzen neither deals nor stops the arrow,
    // so the talon keeps its 23 cards.
    EXPECT_FALSE(spiel.Fortsetzen().startpfeilStoppen);
    EXPECT_EQ(spiel.TalonAnzahl(), 23);
}

// The answers to the end-of-round question are refused while a round runs.
TEST_F(NeuesSpiel, TheAnswersToTheRoundsEndChangeNothingDuringARound)
{
    schritt(austeilen({}));
    schritt(spiel.TalonKlicken());
    // The end-of-round Ja deals nothing and the Nein does not end the program while a round is
    // running.
    const Ergebnis ja = spiel.NeuesSpielNachEnde();
    EXPECT_FALSE(ja.startpfeilStoppen);
    EXPECT_EQ(spiel.TalonAnzahl(), 23);
    EXPECT_FALSE(spiel.KeinNeuesSpiel().programmEnde);
}

TEST_F(NeuesSpiel, QuittingAsksAndItsYesEndsTheProgram)
{
    // Quitting only asks, with the Frage sound; the program ends only through the confirmation.
    const Ergebnis frage = spiel.BeendenKlicken();
    EXPECT_EQ(frage.meldung, Meldung::BeendenFrage);
    EXPECT_EQ(frage.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_FALSE(frage.programmEnde);
    EXPECT_TRUE(spiel.BeendenBestaetigt().programmEnde);
}

TEST_F(NeuesSpiel, AResetZeroesTheCountsAndSavesThem)
{
    spiel.StatistikUebernehmen({3, 5});
    // The reset sets both counts to 0 and makes a save due without any message.
    const Ergebnis e = spiel.StatistikZuruecksetzen();
    EXPECT_TRUE(e.statistikFaellig);
    EXPECT_EQ(e.meldung, Meldung::Keine);
    EXPECT_EQ(spiel.Statistik().AnzahlGewonnen, 0);
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 0);
}

// A failed write is the save's own message, shown by the window once the command has
// returned; a write that holds says nothing.
TEST_F(NeuesSpiel, TheSaveReportsAFailedWriteAsItsMessage)
{
    // An in-memory statistics file whose haelt flag decides whether a write succeeds.
    cards::testing::StatistikImSpeicher datei;
    spiel.StatistikUebernehmen({3, 5});
    schritt(spiel.StatistikZuruecksetzen());
    datei.haelt = false;
    // A failed write returns SchreibFehler with the Fehler sound and stores nothing.
    const Ergebnis fehler = spiel.StatistikSpeichern(datei);
    EXPECT_EQ(fehler.meldung, Meldung::SchreibFehler);
    EXPECT_EQ(fehler.sounds, std::vector<shell::Klang>{shell::Klang::Fehler});
    EXPECT_FALSE(datei.inhalt);
    datei.haelt = true;
    // A write that succeeds is silent and stores the counts after the reset, so the lost count is
    // 0.
    const Ergebnis gut = spiel.StatistikSpeichern(datei);
    EXPECT_EQ(gut.meldung, Meldung::Keine);
    EXPECT_TRUE(gut.sounds.empty());
    ASSERT_TRUE(datei.inhalt);
    EXPECT_EQ(datei.inhalt->zaehler.AnzahlVerloren, 0);
}

} // namespace
