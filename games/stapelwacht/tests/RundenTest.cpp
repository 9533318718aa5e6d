/*
 * Plays whole rounds on SpielFixture. An emptied layout earns a bonus and a fourth round, and
 * rounds are lost either on the talon or by uncovering. Three lost rounds end the game, and the
 * streak carries across rounds. The captions and the quit and new-game questions follow the phase.
 */
#include "stapelwacht/tests/SpielFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace stapelwacht;
using namespace stapelwacht::test;

namespace {

// Removal order that empties the layout row by row from the bottom; each place is
// uncovered before its turn comes.
const std::vector<int> Abraeumfolge{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 9, 10, 11, 12,
                                    13, 14, 15, 16, 17, 3,  4,  5,  6,  7,  8, 0,  1,  2};

// Turns a step count into a ring value from 2 to 14: 1 step gives 3, 12 steps give 14, and 13
// steps wrap back to 2.
int ringWert(int schritte)
{
    return (schritte % 13) + 2; // 0 steps above the Zwei is the Zwei itself
}

class Runden : public SpielFixture {
protected:
    // A round in which, after `talonKarten` talon cards, every place goes onto the pile
    // in Abraeumfolge, each one up the ring from the Zwei on the pile.
    void abraeumbareRundeGeben(int talonKarten)
    {
        // The m-th removal gets the value m + 1 steps up the ring, so each card fits the one
        // removed before it, and the first fits the Zwei.
        std::vector<int> werte(PlatzAnzahl, 0);
        for (std::size_t m = 0; m < Abraeumfolge.size(); ++m) {
            werte[static_cast<std::size_t>(Abraeumfolge[m])] = ringWert(static_cast<int>(m) + 1);
        }
        // The script starts with the bottom row, places 18 to 27.
        std::vector<int> skript(werte.begin() + ErsterUntererPlatz, werte.end());
        // With no talon cards the dealt open card is the Zwei; otherwise the last talon card is
        // the Zwei, so the ring always starts from one.
        skript.push_back(talonKarten == 0 ? 2 : Beliebig);
        for (int t = 1; t <= talonKarten; ++t) {
            skript.push_back(t == talonKarten ? 2 : Beliebig);
        }
        // Freed places draw in the order they turn up: the row 9 to 17 while the bottom row goes,
        // then 3 to 8, then 0 to 2.
        skript.insert(skript.end(), werte.begin() + 9, werte.begin() + 18);
        skript.insert(skript.end(), werte.begin() + 3, werte.begin() + 9);
        skript.insert(skript.end(), werte.begin(), werte.begin() + 3);
        schritt(geben(skript));
        talonUmdrehen(talonKarten);
    }

    // Clears the layout; returns the outcome of the last move.
    Ergebnis rundeAbraeumen(int talonKarten)
    {
        abraeumbareRundeGeben(talonKarten);
        // All removals except the last, whose outcome the caller wants.
        alleKlicken(std::vector<int>(Abraeumfolge.begin(), Abraeumfolge.end() - 1));
        return spiel.KarteKlicken(Abraeumfolge.back());
    }

    // A round lost on its last talon card, a Dame that fits none of the bottom row.
    Ergebnis rundeVerlieren()
    {
        // Bottom row of 7s, 8s and 9s; after 22 turns, the 23rd talon card is a 12, which needs an
        // 11 or a 13.
        std::vector<int> skript{7, 7, 7, 7, 8, 8, 8, 8, 9, 9, Beliebig};
        skript.insert(skript.end(), 22, Beliebig);
        skript.push_back(12);
        schritt(geben(skript));
        talonUmdrehen(22);
        // The 23rd turn brings the drawn cards and the face-down places to 52, so the talon check
        // finds the round lost.
        return spiel.TalonBestaetigt();
    }
};

struct Abraeumen {
    int talonKarten;
    int talonRest;
    int gesamt;
};

void PrintTo(const Abraeumen& c, std::ostream* os)
{
    *os << c.talonKarten << " talon cards";
}

class AbgeraeumteAuslage : public Runden, public ::testing::WithParamInterface<Abraeumen> {};

TEST_P(AbgeraeumteAuslage, EarnsBonusAndOneMoreRound)
{
    abraeumbareRundeGeben(GetParam().talonKarten);
    alleKlicken(std::vector<int>(Abraeumfolge.begin(), Abraeumfolge.end() - 1));
    const std::int32_t vorher = spiel.Punktestand();
    const Ergebnis letzte = spiel.KarteKlicken(Abraeumfolge.back());

    EXPECT_EQ(random.remaining(), 0u);
    // Undrawn cards left: 52 − 11 − 18 = 23 with no talon card, 6 with 17 talon cards, and none
    // with 23.
    EXPECT_EQ(spiel.TalonRest(), GetParam().talonRest);
    // The last click adds its streak three times, 3 × 2800, plus 1000 and 100 per undrawn card;
    // with 23 left that is 8400 + 1000 + 2300 = 11700 over the 37800 scored before.
    EXPECT_EQ(spiel.Punktestand() - vorher, 3 * 2800 + 1000 + 100 * GetParam().talonRest);
    EXPECT_EQ(spiel.Punktestand(), GetParam().gesamt);
    EXPECT_EQ(letzte.meldung, Meldung::Keine) << "an emptied layout asks nothing";
    EXPECT_EQ(letzte.sounds, std::vector<shell::Klang>{shell::Klang::Tada});
    // The game now waits between rounds, with round 2 next and up to 4 rounds allowed; the round
    // display keeps 3 until the next deal.
    EXPECT_EQ(spiel.phase(), Phase::ZwischenRunden);
    EXPECT_TRUE(spiel.stufeGeschafft());
    EXPECT_EQ(spiel.Spielrunde(), 2);
    EXPECT_EQ(spiel.MaxSpielrunden(), 4);
    EXPECT_EQ(spiel.anzeigen().maxRunden, 3) << "round displays change with the next deal";
}

// Streak 1 to 28 gives 40600, the last move counts twice more (5600), then the bonus.
INSTANTIATE_TEST_SUITE_P(TalonKarten, AbgeraeumteAuslage,
                         ::testing::Values(Abraeumen{0, 23, 49500}, Abraeumen{17, 6, 47800},
                                           Abraeumen{23, 0, 47200}));

TEST_F(Runden, NextRoundShowsTheRaisedRoundCounts)
{
    // Clearing the first round raises the limit to 4; losing the next round then shows round 2 of
    // 4 and clears stufeGeschafft.
    schritt(rundeAbraeumen(0));
    EXPECT_TRUE(spiel.naechsteRundeAngeboten());
    schritt(rundeVerlieren());
    EXPECT_EQ(spiel.anzeigen().runde, 2);
    EXPECT_EQ(spiel.anzeigen().maxRunden, 4);
    EXPECT_FALSE(spiel.stufeGeschafft());
}

TEST_F(Runden, ThirdLostRoundEndsTheGame)
{
    // The first loss on a talon card ends round 1 with the whoosh sound, and the game goes on in
    // round 2.
    const Ergebnis erste = rundeVerlieren();
    EXPECT_EQ(erste.meldung, Meldung::RundeVerloren);
    EXPECT_FALSE(erste.spielEnde);
    EXPECT_EQ(erste.meldung, Meldung::RundeVerloren);
    EXPECT_EQ(erste.sounds, std::vector<shell::Klang>{shell::Klang::Whoosh});
    EXPECT_EQ(spiel.phase(), Phase::ZwischenRunden);
    EXPECT_EQ(spiel.Spielrunde(), 2);
    // Between rounds the phase is not RundeLaeuft, so the talon click returns at once.
    EXPECT_TRUE(spiel.TalonBestaetigt().sounds.empty()) << "no talon between rounds";

    EXPECT_FALSE(rundeVerlieren().spielEnde);
    const Ergebnis dritte = rundeVerlieren();
    EXPECT_EQ(dritte.meldung, Meldung::RundeVerloren);
    EXPECT_TRUE(dritte.spielEnde);
    EXPECT_EQ(spiel.phase(), Phase::SpielVorbei);
    // The third loss ends the game with the round counter at 4.
    EXPECT_EQ(spiel.Spielrunde(), 4);
    EXPECT_EQ(spiel.Punktestand(), 0) << "a round lost on a talon card adds nothing";
}

TEST_F(Runden, AfterAnEmptiedLayoutTheThirdLostRoundEndsTheGameInRoundFour)
{
    // Clearing a round allows four rounds, so three further losses end the game after round 4.
    schritt(rundeAbraeumen(23));
    EXPECT_FALSE(rundeVerlieren().spielEnde);
    EXPECT_FALSE(rundeVerlieren().spielEnde);
    EXPECT_TRUE(rundeVerlieren().spielEnde);
    EXPECT_EQ(spiel.RundenZaehler(), 4);
    EXPECT_EQ(spiel.MaxSpielrunden(), 4);
}

TEST_F(Runden, LostRoundAfterAMoveAddsTheStreakTwice)
{
    // The 3 on place 18 fits the last talon card, a 2; after that nothing fits the 3, and the
    // talon is empty.
    std::vector<int> skript{3, 13, 13, 13, 13, 11, 11, 11, 11, 9, Beliebig};
    skript.insert(skript.end(), 22, Beliebig);
    skript.push_back(2);
    schritt(geben(skript));
    talonUmdrehen(23);
    const Ergebnis gezogen = spiel.KarteKlicken(18);
    EXPECT_EQ(gezogen.meldung, Meldung::RundeVerloren);
    // The move's 100, plus the same streak once more at the round end, gives 200.
    EXPECT_EQ(spiel.Punktestand(), 200);
}

struct AufgedeckterVerlust {
    int verloreneRunden;
    int dazu;
    bool spielEnde;
};

void PrintTo(const AufgedeckterVerlust& c, std::ostream* os)
{
    *os << c.verloreneRunden << " rounds lost before";
}

class VerlustDurchAufdecken : public Runden,
                              public ::testing::WithParamInterface<AufgedeckterVerlust> {};

// The move of place 19 turns up a Neun on place 9 with the talon exhausted and nothing
// left that fits. Ending the game, the round end adds the streak and the move stops.
TEST_P(VerlustDurchAufdecken, AddsTheStreakTwiceOrOnceWhenTheGameEnds)
{
    // With two rounds already lost, this one is the third loss and ends the game.
    for (int i = 0; i < GetParam().verloreneRunden; ++i) {
        schritt(rundeVerlieren());
    }
    // The bottom 3 and 4 fit up from the last talon card, a 2; place 9, freed by 18 and 19, draws
    // a 9 that does not fit the open 4.
    std::vector<int> skript{3, 4, 13, 13, 13, 13, 11, 11, 11, 11, Beliebig};
    skript.insert(skript.end(), 22, Beliebig);
    skript.insert(skript.end(), {2, 9});
    schritt(geben(skript));
    talonUmdrehen(23);
    schritt(spiel.KarteKlicken(18));
    const std::int32_t vorher = spiel.Punktestand();
    // At streak 2 the round end adds 200, and if the game goes on, the move's own scoring adds 200
    // more; at the game end KarteKlicken returns before PunkteZaehlen.
    const Ergebnis e = spiel.KarteKlicken(19);
    EXPECT_EQ(e.meldung, Meldung::RundeVerloren);
    EXPECT_EQ(e.spielEnde, GetParam().spielEnde);
    EXPECT_EQ(spiel.Punktestand() - vorher, GetParam().dazu);
    // On either path the score display follows the score.
    EXPECT_EQ(spiel.anzeigen().punkte, spiel.Punktestand());
}

INSTANTIATE_TEST_SUITE_P(Runden, VerlustDurchAufdecken,
                         ::testing::Values(AufgedeckterVerlust{0, 400, false},
                                           AufgedeckterVerlust{2, 200, true}));

TEST_F(Runden, StreakCarriesIntoTheNextRound)
{
    std::vector<int> skript{3, 4, 5, 6, 7, 13, 13, 13, 13, 11, Beliebig};
    skript.insert(skript.end(), 22, Beliebig);
    // Places 9 to 12 draw 11, 11, 11 and 12 as they are freed.
    skript.insert(skript.end(), {2, 11, 11, 11, 12});
    schritt(geben(skript));
    talonUmdrehen(23);
    alleKlicken({18, 19, 20, 21});
    // The 7 on place 22 frees place 12's 12, and nothing is left that fits a 7, so the round is
    // lost.
    EXPECT_EQ(spiel.KarteKlicken(22).meldung, Meldung::RundeVerloren);
    EXPECT_EQ(spiel.Serie(), 5);
    // Streaks 1 to 4 give 1000; the fifth move adds its 500 twice, once at the round end and once
    // as the move, for 2000.
    EXPECT_EQ(spiel.Punktestand(), 2000);

    // A new deal leaves the streak at 5, so the next move scores 600.
    schritt(geben({3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2}));
    schritt(spiel.KarteKlicken(18));
    EXPECT_EQ(spiel.Punktestand(), 2600);
}

struct Beschriftung {
    std::string cmdNeu, mnuSpielNeu, lblInfo1, lblInfo2;
    bool operator==(const Beschriftung&) const = default;
};

void PrintTo(const Beschriftung& b, std::ostream* os)
{
    *os << b.cmdNeu << " | " << b.mnuSpielNeu << " | " << b.lblInfo1 << " | " << b.lblInfo2;
}

// The captions follow the rounds: a new game begins, later rounds offer the next level,
// an emptied layout congratulates until the next deal, and the menu keeps offering the
// next level once a round has ended, in the next game too.
TEST_F(Runden, CaptionsFollowTheRounds)
{
    // Collects the button caption, the menu caption and the two info captions for one comparison.
    const auto beschriftung = [this] {
        return Beschriftung{spiel.cmdNeuText(), spiel.mnuSpielNeuText(), spiel.lblInfo1Text(),
                            spiel.lblInfo2Text()};
    };
    const std::string beginnen = "&Spiel beginnen";
    const std::string knopf = "Nächste &Spielstufe";
    const std::string menue = "&Nächste Spielstufe";
    const std::string klicken = "Klicken Sie auf\n»Nächster Level«";
    const std::string gratulation = "Gratulation:\nSpielstufe geschafft!";

    EXPECT_EQ(beschriftung(), (Beschriftung{beginnen, beginnen, "", ""})) << "no game yet";
    abraeumbareRundeGeben(0);
    EXPECT_EQ(beschriftung(), (Beschriftung{knopf, beginnen, "", ""})) << "first round";
    alleKlicken(Abraeumfolge);
    // Once the layout is emptied, the menu offers the next level and both info labels show text.
    EXPECT_EQ(beschriftung(), (Beschriftung{knopf, menue, klicken, gratulation})) << "emptied";
    schritt(rundeVerlieren());
    // The next deal removes the congratulation, while the prompt stays.
    EXPECT_EQ(beschriftung(), (Beschriftung{knopf, menue, klicken, ""})) << "lost";
    schritt(rundeVerlieren());
    schritt(rundeVerlieren());
    EXPECT_EQ(spiel.phase(), Phase::SpielVorbei);
    // At game over both info labels clear, and the button and menu keep their next-level captions.
    EXPECT_EQ(beschriftung(), (Beschriftung{knopf, menue, "", ""})) << "game over";
    schritt(spiel.NeuesSpielNachEnde());
    // A new game resets the button caption but not the menu caption.
    EXPECT_EQ(beschriftung(), (Beschriftung{beginnen, menue, "", ""})) << "next game";
}

TEST_F(Runden, NewGameAfterTheEndKeepsTheOldTable)
{
    schritt(rundeVerlieren());
    schritt(rundeVerlieren());
    schritt(rundeVerlieren());
    const int offen = spiel.offeneKarte();
    // Closing after the game end asks the end question with the question sound, and it does not
    // end the program.
    const Ergebnis frage = spiel.BeendenKlicken();
    EXPECT_EQ(frage.meldung, Meldung::SpielEndeFrage);
    EXPECT_EQ(frage.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_FALSE(frage.programmEnde);
    // A new game after the end resets to round 1 of 3 and clears the counters, but the old open
    // card and layout stay on the table until the next deal.
    schritt(spiel.NeuesSpielNachEnde());
    EXPECT_EQ(spiel.phase(), Phase::KeinSpiel);
    EXPECT_FALSE(spiel.SpielLaeuft());
    EXPECT_EQ(spiel.Spielrunde(), 1);
    EXPECT_EQ(spiel.MaxSpielrunden(), 3);
    EXPECT_EQ(spiel.RundenZaehler(), 0);
    EXPECT_EQ(spiel.offeneKarte(), offen);
    EXPECT_EQ(spiel.platz(18).zustand, PlatzZustand::Offen);
    EXPECT_EQ(spiel.anzeigen().runde, std::nullopt);
    EXPECT_TRUE(spiel.naechsteRundeAngeboten());
    // With no game running, the talon does nothing.
    EXPECT_TRUE(spiel.TalonBestaetigt().sounds.empty());

    schritt(geben({3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2}));
    EXPECT_EQ(spiel.anzeigen().runde, 1);
    EXPECT_EQ(spiel.anzeigen().maxRunden, 3);
}

// Before the end of a game the close asks whether to quit; the new game of the game-end
// question is refused then, so no running score is lost.
TEST_F(Runden, QuittingAsksAndOnlyItsAnswerEndsTheProgram)
{
    // The close asks even before the first deal.
    EXPECT_EQ(spiel.BeendenKlicken().meldung, Meldung::BeendenFrage) << "before the first deal";
    schritt(geben({3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2}));
    schritt(spiel.KarteKlicken(18));
    const Ergebnis gefragt = spiel.BeendenKlicken();
    EXPECT_EQ(gefragt.meldung, Meldung::BeendenFrage);
    EXPECT_EQ(gefragt.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_FALSE(gefragt.programmEnde);
    // Only the confirmed answer ends the program.
    EXPECT_TRUE(spiel.BeendenBestaetigt().programmEnde);

    // While a round runs, the new game from the game-end question is refused: phase, round counter
    // and score all stay.
    schritt(spiel.NeuesSpielNachEnde());
    EXPECT_EQ(spiel.phase(), Phase::RundeLaeuft);
    EXPECT_EQ(spiel.RundenZaehler(), 1);
    EXPECT_EQ(spiel.Punktestand(), 100);
}

TEST_F(Runden, NewGameLabelDealsAtOnceBeforeAGameThenAsks)
{
    const std::vector<int> skript{3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2};
    gebenVormerken(skript);
    // Before any game, the new-game click deals at once, with no question.
    const Ergebnis erste = spiel.NeuesSpielKlicken();
    EXPECT_EQ(erste.sounds, std::vector<shell::Klang>{shell::Klang::Whoosh});
    EXPECT_EQ(erste.meldung, Meldung::Keine);
    EXPECT_EQ(spiel.phase(), Phase::RundeLaeuft);
    schritt(spiel.KarteKlicken(18));

    // While a game runs it asks first and leaves the score as it is.
    const Ergebnis gefragt = spiel.NeuesSpielKlicken();
    EXPECT_EQ(gefragt.meldung, Meldung::NeuesSpielFrage);
    EXPECT_EQ(gefragt.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_EQ(spiel.Punktestand(), 100);

    gebenVormerken(skript);
    // The confirmed new game clears the score and the score display and restarts the round count
    // at 1.
    schritt(spiel.NeuesSpielBestaetigt());
    EXPECT_EQ(spiel.Punktestand(), 0);
    EXPECT_EQ(spiel.anzeigen().punkte, std::nullopt);
    EXPECT_EQ(spiel.RundenZaehler(), 1);
    EXPECT_EQ(spiel.Serie(), 1) << "only the talon ends a streak";
    EXPECT_EQ(spiel.platz(18).zustand, PlatzZustand::Offen);
    // Both queued deals were used up completely.
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(Runden, StartButtonDoesNothingWhileARoundRuns)
{
    schritt(geben({3, 13, 13, 13, 13, 11, 11, 11, 11, 9, 2}));
    // While a round runs, the start button plays nothing and keeps the round counter at 1.
    EXPECT_TRUE(spiel.RundeStarten().sounds.empty());
    EXPECT_EQ(spiel.RundenZaehler(), 1);
}

} // namespace
