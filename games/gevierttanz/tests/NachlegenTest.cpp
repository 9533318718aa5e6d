#include "SpielFixture.h"

#include <algorithm>

using namespace gevierttanz;
using namespace gevierttanz::test;

namespace {

// Tableau with the four Zweis on places 0 to 3 and Fünf to Neun otherwise.
std::vector<int> mitZweien()
{
    std::vector<int> karten = sperrigesTableau();
    const S farben[] = {S::Karo, S::Herz, S::Pik, S::Kreuz};
    for (int i = 0; i < 4; ++i) {
        karten[static_cast<std::size_t>(i * 5)] = karte(farben[i], R::Zwei);
    }
    return karten;
}

// The cards not yet drawn, lowest first, without those given, which follow at the end.
std::vector<int> restMit(const cards::CardDraw& tabelle, const std::vector<int>& zuletzt)
{
    std::vector<int> rest;
    for (int n = 1; n <= cards::CardCount; ++n) {
        if (!tabelle.gezogen(n) && std::find(zuletzt.begin(), zuletzt.end(), n) == zuletzt.end()) {
            rest.push_back(n);
        }
    }
    rest.insert(rest.end(), zuletzt.begin(), zuletzt.end());
    return rest;
}

class Nachlegen : public SpielFixture {};

TEST_F(Nachlegen, AnEmptiedPlaceTakesTheWasteTopFourHundredMillisecondsLater)
{
    schritt(austeilen(mitZweien())); // waste: Drei Karo
    schritt(spiel.KarteKlicken(0));
    EXPECT_EQ(spiel.platzBild(0), PictureId::shadow());
    EXPECT_TRUE(spiel.sanduhr());
    schritt(spiel.Ticken(399));
    EXPECT_EQ(spiel.platz(0), Zustand::Schatten);
    schritt(spiel.Ticken(1));
    EXPECT_EQ(spiel.platzTag(0), karte(S::Karo, R::Drei));
    EXPECT_EQ(spiel.platz(0), Zustand::Karte);
    EXPECT_EQ(spiel.ablage(), Zustand::Schatten); // the stock still holds cards
    EXPECT_EQ(spiel.nachlegenRest(), 0);
    EXPECT_FALSE(spiel.sanduhr());
    EXPECT_TRUE(spiel.Ticken(400).sounds.empty());
}

TEST_F(Nachlegen, EachMoveRestartsTheDelayAndAllWaitingPlacesAreFilledTogether)
{
    schritt(austeilen(mitZweien())); // waste: Drei Karo
    schritt(spiel.KarteKlicken(0));
    schritt(spiel.Ticken(300));
    schritt(spiel.KarteKlicken(5));
    EXPECT_EQ(spiel.nachlegenRest(), kVerzoegerung);
    schritt(spiel.Ticken(300));
    EXPECT_EQ(spiel.wartende().size(), 2u);
    stapel.legen({karte(S::Kreuz, R::Koenig)});
    schritt(spiel.Ticken(100));
    EXPECT_EQ(spiel.platzTag(0), karte(S::Karo, R::Drei));    // the waste top
    EXPECT_EQ(spiel.platzTag(5), karte(S::Kreuz, R::Koenig)); // then a draw
    EXPECT_EQ(spiel.AnzahlGezogen(), 26);
    EXPECT_EQ(spiel.lblTalon(), 26);
}

TEST_F(Nachlegen, ADrawDuringTheDelayIsTakenByTheRefill)
{
    schritt(austeilen(mitZweien()));
    schritt(spiel.KarteKlicken(10));
    stapel.legen({karte(S::Herz, R::Dame)});
    schritt(spiel.TalonKlicken());
    EXPECT_FALSE(spiel.sanduhr());
    EXPECT_EQ(spiel.nachlegenRest(), kVerzoegerung);
    schritt(spiel.Ticken(kVerzoegerung));
    EXPECT_EQ(spiel.platzTag(10), karte(S::Herz, R::Dame));
    EXPECT_EQ(spiel.ablageTag(), karte(S::Karo, R::Drei));
}

TEST_F(Nachlegen, WithTheStockExhaustedAPlaceIsRefilledAtOnce)
{
    schritt(austeilen(mitZweien()));
    stapel.legen(restMit(spiel.Ziehung(), {karte(S::Karo, R::Dame), karte(S::Karo, R::Bube),
                                           karte(S::Karo, R::Koenig)}));
    schritt(talonLeeren()); // the Zweis still fit, so the game goes on
    ASSERT_FALSE(spiel.KeinSpiel());
    schritt(spiel.KarteKlicken(15));
    EXPECT_EQ(spiel.platzTag(15), karte(S::Karo, R::Koenig));
    EXPECT_EQ(spiel.ablageTag(), karte(S::Karo, R::Bube));
    EXPECT_EQ(spiel.nachlegenRest(), 0);
    EXPECT_TRUE(spiel.wartende().empty());
}

// The last draw with a place still waiting: the place takes the drawn card first, and
// the card below it on the waste, which fits, keeps the game going.
TEST_F(Nachlegen, APendingRefillIsDoneBeforeTheEndTest)
{
    std::vector<int> karten = sperrigesTableau();
    karten[0] = karte(S::Karo, R::Zwei);
    karten.push_back(karte(S::Kreuz, R::Zehn)); // waste
    schritt(austeilen(karten));
    schritt(spiel.KarteKlicken(0));
    ASSERT_EQ(spiel.wartende(), std::vector<int>{0});
    stapel.legen(restMit(spiel.Ziehung(), {karte(S::Herz, R::Zwei), karte(S::Pik, R::Koenig)}));
    const Ergebnis e = talonLeeren();
    EXPECT_EQ(e.meldung, Meldung::Keine);
    EXPECT_FALSE(spiel.KeinSpiel());
    EXPECT_EQ(spiel.platzTag(0), karte(S::Pik, R::Koenig));
    EXPECT_EQ(spiel.ablageTag(), karte(S::Herz, R::Zwei));
    EXPECT_EQ(spiel.nachlegenRest(), 0);
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 0);
}

class Spielende : public SpielFixture {
protected:
    // Moves fitting cards, tableau first, until none fits or the game ends.
    std::vector<Ergebnis> alleZuege()
    {
        std::vector<Ergebnis> ergebnisse;
        for (bool weiter = true; weiter && !spiel.KeinSpiel();) {
            weiter = false;
            for (int p = 0; p < kPlaetze && !weiter; ++p) {
                Ergebnis e = spiel.KarteKlicken(p);
                weiter = !e.sounds.empty();
                if (weiter) {
                    ergebnisse.push_back(e);
                }
            }
            if (!weiter && spiel.ablage() == Zustand::Karte) {
                Ergebnis e = spiel.AblageKlicken();
                weiter = !e.sounds.empty();
                ergebnisse.push_back(e);
            }
        }
        return ergebnisse;
    }

    // The deal in which every card comes out.
    void aufgehendesSpiel()
    {
        schritt(austeilen(aufgehend()));
        schritt(talonLeeren());
    }
};

TEST_F(Spielende, WithOneCardLeftInTheStockNothingIsDecided)
{
    schritt(austeilen(sperrigesTableau()));
    while (spiel.AnzahlGezogen() < 51) {
        EXPECT_EQ(spiel.TalonKlicken().meldung, Meldung::Keine);
    }
    EXPECT_FALSE(spiel.KeinSpiel());
    const Ergebnis e = spiel.TalonKlicken();
    EXPECT_EQ(e.meldung, Meldung::Verloren);
    EXPECT_EQ(e.sounds, (std::vector<shell::Klang>{shell::Klang::Blip, shell::Klang::Fehler}));
    EXPECT_FALSE(e.statistikFaellig) << "saved once the message has closed";
    EXPECT_FALSE(e.startpfeilStarten);
    EXPECT_TRUE(spiel.KeinSpiel());
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 1);
    EXPECT_EQ(spiel.ablageBild(), PictureId::face(1, spiel.lstKarten().back())); // until
    const Ergebnis gemeldet = spiel.EndeGemeldet(); // the message has closed
    EXPECT_TRUE(gemeldet.statistikFaellig);
    EXPECT_TRUE(gemeldet.fortsetzungFaellig);
    EXPECT_FALSE(gemeldet.startpfeilStarten) << "the start prompt follows the save";
    EXPECT_FALSE(spiel.EndeGemeldet().statistikFaellig) << "the end is saved once";
    EXPECT_EQ(spiel.ablageBild(), PictureId::empty());
    EXPECT_EQ(spiel.lstKarten().size(), 28u);
    EXPECT_EQ(spiel.talonBild(), PictureId::empty());
    EXPECT_TRUE(spiel.TalonKlicken().sounds.empty());
}

// The start prompt shows until the deal and again once the end message has closed and the
// end was saved; the start caption reads "Neues &Spiel" from the first deal on, for good,
// and the card-picture note is gone.
TEST_F(Spielende, ThePromptComesBackAfterTheEndMessageTheCaptionStaysNew)
{
    EXPECT_TRUE(spiel.lblStartSichtbar());
    EXPECT_TRUE(spiel.label2Sichtbar());
    EXPECT_STREQ(spiel.startBeschriftung(), "&Spiel beginnen");
    schritt(austeilen(sperrigesTableau()));
    EXPECT_FALSE(spiel.lblStartSichtbar());
    EXPECT_FALSE(spiel.label2Sichtbar()) << "the card-picture note hides for good";
    EXPECT_STREQ(spiel.startBeschriftung(), "Neues &Spiel");
    EXPECT_FALSE(spiel.Fortsetzen().startpfeilStarten) << "nothing is due while a game runs";
    EXPECT_FALSE(spiel.lblStartSichtbar());
    schritt(talonLeeren()); // lost: nothing fits
    ASSERT_TRUE(spiel.KeinSpiel());
    EXPECT_FALSE(spiel.lblStartSichtbar()) << "not while the message is open";
    ASSERT_TRUE(spiel.EndeGemeldet().fortsetzungFaellig);
    EXPECT_FALSE(spiel.lblStartSichtbar()) << "not while the save may be reported";
    EXPECT_TRUE(spiel.Fortsetzen().startpfeilStarten);
    EXPECT_TRUE(spiel.lblStartSichtbar());
    EXPECT_STREQ(spiel.startBeschriftung(), "Neues &Spiel");
}

TEST_F(Spielende, TheFirstPlaceEmptiedForGoodWinsAndLaterMovesCountNothing)
{
    aufgehendesSpiel();
    ASSERT_EQ(spiel.lstKarten().size(), 28u);
    const std::vector<Ergebnis> zuege = alleZuege();
    ASSERT_FALSE(zuege.empty());
    const Ergebnis& letzter = zuege.back();
    EXPECT_EQ(letzter.meldung, Meldung::Gewonnen);
    EXPECT_EQ(letzter.sounds, (std::vector<shell::Klang>{shell::Klang::Blip, shell::Klang::Tada}));
    EXPECT_FALSE(letzter.statistikFaellig) << "saved once the message has closed";
    EXPECT_FALSE(letzter.startpfeilStarten);
    EXPECT_EQ(spiel.Statistik().AnzahlGewonnen, 1);
    EXPECT_TRUE(spiel.lstKarten().empty());
    const auto leer = std::count_if(zuege.begin(), zuege.end(),
                                    [](const Ergebnis& e) { return e.meldung != Meldung::Keine; });
    EXPECT_EQ(leer, 1);
    int mitKarte = 0;
    for (int p = 0; p < kPlaetze; ++p) {
        mitKarte += spiel.platz(p) == Zustand::Karte ? 1 : 0;
    }
    EXPECT_EQ(mitKarte, 19); // cards remain, the game is won all the same

    const std::vector<Ergebnis> danach = alleZuege(); // KeinSpiel: no loop; move by hand
    EXPECT_TRUE(danach.empty());
    for (int p = 0; p < kPlaetze; ++p) {
        if (spiel.platz(p) == Zustand::Karte) {
            const Ergebnis e = spiel.KarteKlicken(p);
            EXPECT_EQ(e.meldung, Meldung::Keine);
            EXPECT_FALSE(e.statistikFaellig);
        }
    }
    EXPECT_EQ(spiel.Statistik().AnzahlGewonnen, 1);
    EXPECT_EQ(spiel.Statistik().AnzahlVerloren, 0);
}

} // namespace
