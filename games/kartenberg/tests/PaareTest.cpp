/*
 * Plays the rule that two cards adding up to 13, or a King alone, go to the discard pile. Each
 * fixture test deals a known order, then clicks triangle places, the two waste piles or the talon.
 * It checks the place states, the selection, the discard pile and the status line's text and
 * colour. Further tests cover clicks before any deal, winning by clearing place 1, the win count
 * and the next round, and redrawing in another card design.
 */
#include "SpielFixture.h"

#include "kartenberg/rules/Texte.h"

using namespace kartenberg;
using namespace kartenberg::test;
using R = cards::Rank;

namespace {

// Rows 1 to 6 hold Herz Zwei to As and Pik Zwei to Neun; row 7 (places 22 to 28) holds
// Karo As, Dame, Zehn, König, Drei, Sechs and Sieben.
std::vector<int> untereReihe()
{
    std::vector<int> karten;
    // Adding i to the Herz Zwei walks the suit's consecutive numbers, and i = 12 gives the Herz
    // As, which ends each suit.
    for (int i = 0; i < 13; ++i) {
        karten.push_back(herz(R::Zwei) + i);
    }
    // 13 Herz and 8 Pik fill the 21 places of rows 1 to 6.
    for (int i = 0; i < 8; ++i) {
        karten.push_back(pik(R::Zwei) + i);
    }
    // These seven land on places 22 to 28, the only places uncovered after the deal.
    for (R r : {R::As, R::Dame, R::Zehn, R::Koenig, R::Drei, R::Sechs, R::Sieben}) {
        karten.push_back(karo(r));
    }
    return karten;
}

class Paare : public SpielFixture {
protected:
    // Every test here starts from this deal.
    void SetUp() override { schritt(austeilen(untereReihe())); }
};

TEST_F(Paare, APairToThirteenGoesToTheDiscardPile)
{
    schritt(spiel.DreieckKlicken(22));
    EXPECT_TRUE(spiel.markiert(22));
    // The value display shows the selected As as 1.
    EXPECT_EQ(spiel.wertAnzeige(), 1);
    EXPECT_EQ(spiel.statuszeile().text, "As  wurde markiert");
    // Dame 12 plus As 1 makes 13, so both go. The Dame goes last, so it lies on top.
    schritt(spiel.DreieckKlicken(23));
    EXPECT_EQ(spiel.dreieck(22), DreieckZustand::Leer);
    EXPECT_EQ(spiel.dreieck(23), DreieckZustand::Leer);
    EXPECT_EQ(spiel.ablageKarte(), karo(R::Dame));
    EXPECT_EQ(spiel.AblageAnzahl(), 2);
    EXPECT_EQ(spiel.ablageAnzeige(), 2);
    EXPECT_EQ(spiel.statuszeile().text, "As  und  Dame  wurden abgelegt.");
    EXPECT_EQ(spiel.statuszeile().farbe, Farbe::Blau);
    EXPECT_FALSE(spiel.IstMarkiert());
    EXPECT_FALSE(spiel.markiert(22));
    EXPECT_EQ(spiel.wertAnzeige(), 0);
    // A discarded card is marked bound in the card table, so putting back unbound cards leaves it
    // out.
    EXPECT_TRUE(spiel.Karten().karte(karo(R::Dame)).Gebunden);
}

TEST_F(Paare, APairNotToThirteenIsReportedInRedAndTheFirstCardStaysSelected)
{
    schritt(spiel.DreieckKlicken(22)); // As
    // As 1 plus Zehn 10 makes only 11, so the Zehn stays on its place and only a red message
    // follows.
    schritt(spiel.DreieckKlicken(24)); // Zehn
    EXPECT_EQ(spiel.statuszeile().text, "1  + 10  ergibt nicht 13 !");
    EXPECT_EQ(spiel.statuszeile().farbe, Farbe::Rot);
    EXPECT_EQ(spiel.dreieck(24), DreieckZustand::Karte);
    EXPECT_TRUE(spiel.IstMarkiert());
    EXPECT_TRUE(spiel.markiert(22));
    // The second selection slot stays empty after a failed pair.
    EXPECT_EQ(spiel.MarkWert(1), 0);
    schritt(spiel.DreieckKlicken(23)); // Dame: the As is still the first card
    EXPECT_EQ(spiel.AblageAnzahl(), 2);
    EXPECT_EQ(spiel.dreieck(22), DreieckZustand::Leer);
}

TEST_F(Paare, AKingGoesAloneAndEndsTheSelection)
{
    // The Drei is selected first, yet the King at 13 goes alone and the selection is dropped. The
    // Drei stays on place 26.
    schritt(spiel.DreieckKlicken(26)); // Drei selected
    schritt(spiel.DreieckKlicken(25));
    EXPECT_EQ(spiel.dreieck(25), DreieckZustand::Leer);
    EXPECT_EQ(spiel.ablageKarte(), karo(R::Koenig));
    EXPECT_EQ(spiel.AblageAnzahl(), 1);
    EXPECT_EQ(spiel.dreieck(26), DreieckZustand::Karte);
    EXPECT_FALSE(spiel.IstMarkiert());
    EXPECT_FALSE(spiel.markiert(26));
    EXPECT_EQ(spiel.statuszeile().text, texte::KeineMarkiert);
    EXPECT_EQ(spiel.statuszeile().farbe, Farbe::Schwarz);
}

TEST_F(Paare, TheSelectedCardOrItsMarkerCancels)
{
    schritt(spiel.DreieckKlicken(27));
    // A second click on the selected card cancels the selection.
    schritt(spiel.DreieckKlicken(27));
    EXPECT_FALSE(spiel.IstMarkiert());
    EXPECT_EQ(spiel.statuszeile().text, texte::KeineMarkiert);
    EXPECT_EQ(spiel.statuszeile().farbe, Farbe::Schwarz);
    schritt(spiel.DreieckKlicken(27));
    // Clicking the marker of the selected card cancels it the same way.
    spiel.MarkerKlicken(27);
    EXPECT_FALSE(spiel.IstMarkiert());
    EXPECT_FALSE(spiel.markiert(27));
    EXPECT_EQ(spiel.wertAnzeige(), 0);
}

TEST_F(Paare, ACoveredPlaceIsFreeOnlyWhenBothCoveringPlacesAreEmpty)
{
    // Place 16 is still covered by 22 and 23, so the click selects nothing.
    schritt(spiel.DreieckKlicken(16));
    EXPECT_FALSE(spiel.IstMarkiert());
    schritt(spiel.DreieckKlicken(27));
    schritt(spiel.DreieckKlicken(21)); // covered by 27 and 28: the Sechs stays selected
    EXPECT_TRUE(spiel.markiert(27));
    EXPECT_EQ(spiel.MarkPosition(1), 0);
    // Sechs 6 plus Sieben 7 clears 27 and 28, which frees 21. Place 20 stays covered by 26.
    schritt(spiel.DreieckKlicken(28)); // Sechs and Sieben
    EXPECT_TRUE(spiel.frei(21));
    EXPECT_FALSE(spiel.frei(20)); // 26 still lies there
    schritt(spiel.DreieckKlicken(16));
    EXPECT_FALSE(spiel.IstMarkiert());
    // As plus Dame clears 22 and 23, which were the last cards covering 16.
    schritt(spiel.DreieckKlicken(22));
    schritt(spiel.DreieckKlicken(23));
    EXPECT_TRUE(spiel.frei(16));
    schritt(spiel.DreieckKlicken(16));
    EXPECT_TRUE(spiel.markiert(16));
}

TEST_F(Paare, WastePairsKingsAndTheirEmptyPictures)
{
    stapel.legen({kreuz(R::Zwei), kreuz(R::Koenig), kreuz(R::Bube)});
    schritt(spiel.TalonKlicken());
    // Each talon card goes onto waste 1, and the card there moves to waste 2.
    schritt(spiel.TalonKlicken());
    EXPECT_EQ(spiel.karteAuf(kOffen1), kreuz(R::Koenig));
    EXPECT_EQ(spiel.karteAuf(kOffen2), kreuz(R::Zwei));
    schritt(spiel.OffenKlicken(kOffen2));
    EXPECT_TRUE(spiel.markiert(kOffen2));
    schritt(spiel.OffenKlicken(kOffen1)); // the King goes alone, the Zwei stays selected
    EXPECT_EQ(spiel.offen(kOffen1), OffenZustand::Schatten);
    EXPECT_EQ(spiel.statuszeile().text, texte::KoenigAbgelegt);
    EXPECT_FALSE(spiel.IstMarkiert());
    // A click on an emptied waste pile selects nothing.
    schritt(spiel.OffenKlicken(kOffen1)); // empty: nothing
    schritt(spiel.TalonKlicken());        // Bube onto the emptied waste 1, waste 2 keeps the Zwei
    EXPECT_EQ(spiel.karteAuf(kOffen1), kreuz(R::Bube));
    EXPECT_EQ(spiel.karteAuf(kOffen2), kreuz(R::Zwei));
    schritt(spiel.OffenKlicken(kOffen1));
    // A waste card's selection message has one space and a full stop, unlike the triangle's.
    EXPECT_EQ(spiel.statuszeile().text, "Bube wurde markiert.");
    // Bube 11 plus Zwei 2 makes 13, and both waste piles are left showing the shadow.
    schritt(spiel.OffenKlicken(kOffen2));
    EXPECT_EQ(spiel.offenBild(kOffen1), cards::PictureId::shadow());
    EXPECT_EQ(spiel.offenBild(kOffen2), cards::PictureId::shadow());
    EXPECT_EQ(spiel.statuszeile().text, "Bube  und  Zwei  wurden abgelegt.");
}

TEST_F(Paare, AKingFromWasteTwoLeavesTheEmptyCard)
{
    stapel.legen({kreuz(R::Koenig), kreuz(R::Zwei)});
    schritt(spiel.TalonKlicken());
    schritt(spiel.TalonKlicken());
    schritt(spiel.OffenKlicken(kOffen2));
    // A King taken from waste 2 leaves the empty card picture, where waste 1 shows the shadow.
    EXPECT_EQ(spiel.offenBild(kOffen2), cards::PictureId::emptyCard());
    EXPECT_EQ(spiel.statuszeile().text, texte::KoenigAbgelegt);
    // Clicking the empty card discards nothing, so the count stays at 1.
    schritt(spiel.OffenKlicken(kOffen2));
    EXPECT_EQ(spiel.AblageAnzahl(), 1);
}

TEST_F(Paare, AWasteCardPairsWithATriangleCard)
{
    stapel.legen({kreuz(R::Zehn)});
    schritt(spiel.TalonKlicken());
    schritt(spiel.DreieckKlicken(26)); // Drei
    // Drei 3 plus Zehn 10 makes 13 across the triangle and the waste pile.
    schritt(spiel.OffenKlicken(kOffen1));
    EXPECT_EQ(spiel.dreieck(26), DreieckZustand::Leer);
    EXPECT_EQ(spiel.offen(kOffen1), OffenZustand::Schatten);
    EXPECT_EQ(spiel.statuszeile().text, "Drei  und  Zehn  wurden abgelegt.");
}

TEST(SpielVorDerErstenRunde, ClicksOnTheEmptyTableChangeNothing)
{
    // No game has been dealt, so every place shows the shadow and the waste pile shows nothing.
    FesterStapel stapel;
    Spiel spiel(stapel);
    for (int platz = 1; platz <= kDreieckPlaetze; ++platz) {
        schritt(spiel.DreieckKlicken(platz));
        EXPECT_EQ(spiel.dreieckBild(platz), cards::PictureId::shadow());
    }
    schritt(spiel.OffenKlicken(kOffen1));
    schritt(spiel.OffenKlicken(kOffen2));
    EXPECT_EQ(spiel.offenBild(kOffen1), cards::PictureId::empty());
    EXPECT_EQ(spiel.statuszeile().text, texte::KlickenSieAufNeu);
    EXPECT_FALSE(spiel.IstMarkiert());
    EXPECT_TRUE(spiel.KeinSpiel());
}

class Gewinn : public SpielFixture {};

TEST_F(Gewinn, RemovingTheTopCardWinsWithCardsLeftAndCountsBeforeTheQuestion)
{
    // Place 1 holds the Dame, and the As turned from the talon is its partner.
    schritt(austeilen(raeumbaresDreieck(kreuz(R::Dame))));
    stapel.legen({kreuz(R::As)});
    schritt(spiel.TalonKlicken());
    dreieckRaeumen(spiel);
    // Clearing places 2 to 28 discards 27 cards.
    EXPECT_EQ(spiel.AblageAnzahl(), 27);
    schritt(spiel.DreieckKlicken(1));
    const Ergebnis e = spiel.OffenKlicken(kOffen1);
    EXPECT_EQ(e.meldung, Meldung::Gewonnen);
    EXPECT_TRUE(e.statistikFaellig);
    EXPECT_EQ(e.sounds, std::vector<shell::Klang>{shell::Klang::Tada});
    // The win is already counted when the result arrives, before any question to the player.
    EXPECT_EQ(spiel.Statistik().AnzahlGewonnen, 1);
    // The talon holds 52 - 28 dealt - 1 turned = 23 cards.
    EXPECT_EQ(spiel.TalonAnzahl(), 23);

    // Starting the next round stops the start arrow and clears the discard count.
    const Ergebnis neu = spiel.NeuesSpielNachEnde();
    EXPECT_TRUE(neu.startpfeilStoppen);
    EXPECT_FALSE(spiel.KeinSpiel());
    EXPECT_EQ(spiel.ablageAnzeige(), 0);
    EXPECT_EQ(spiel.statuszeile().text, texte::NeuesSpiel);
}

TEST_F(Gewinn, TheTopCardAsFirstOfAPairLeavesItsPartnerInPlace)
{
    schritt(austeilen(raeumbaresDreieck(kreuz(R::Dame))));
    stapel.legen({kreuz(R::As)});
    schritt(spiel.TalonKlicken());
    dreieckRaeumen(spiel);
    schritt(spiel.DreieckKlicken(1));
    EXPECT_EQ(spiel.OffenKlicken(kOffen1).meldung, Meldung::Gewonnen);
    // The As stays on waste 1 after the win.
    EXPECT_EQ(spiel.karteAuf(kOffen1), kreuz(R::As));
    EXPECT_TRUE(spiel.KeinNeuesSpiel().programmEnde);
}

TEST_F(Gewinn, AKingOnTheTopPlaceWinsAndTheNewRoundShowsNoSelection)
{
    schritt(austeilen(raeumbaresDreieck(kreuz(R::Koenig))));
    dreieckRaeumen(spiel);
    // With a King on place 1, one click ends the game.
    EXPECT_EQ(spiel.DreieckKlicken(1).meldung, Meldung::Gewonnen);
    schritt(spiel.NeuesSpielNachEnde());
    EXPECT_EQ(spiel.statuszeile().text, texte::KeineMarkiert);
    EXPECT_EQ(spiel.statuszeile().farbe, Farbe::Schwarz);
    EXPECT_EQ(spiel.dreieck(1), DreieckZustand::Karte);
}

TEST_F(Gewinn, KartenbilderSetzenRedrawsCardsButNotEmptyPlaces)
{
    schritt(austeilen(raeumbaresDreieck(kreuz(R::Koenig))));
    schritt(spiel.DreieckKlicken(22));
    schritt(spiel.DreieckKlicken(23));
    // Redrawing in design 3 changes the fronts and back of the cards. Empty places, the shadow on
    // the waste pile and the status line stay as they were.
    spiel.KartenbilderSetzen(3);
    EXPECT_EQ(spiel.dreieckBild(1), cards::PictureId::face(3, kreuz(R::Koenig)));
    EXPECT_EQ(spiel.dreieckBild(22), cards::PictureId::empty());
    EXPECT_EQ(spiel.ablageBild(), cards::PictureId::face(3, karo(R::Dame)));
    EXPECT_EQ(spiel.talonBild(), cards::PictureId::back(3));
    EXPECT_EQ(spiel.offenBild(kOffen1), cards::PictureId::shadow());
    EXPECT_EQ(spiel.statuszeile().text, "As  und  Dame  wurden abgelegt.");
}

} // namespace
