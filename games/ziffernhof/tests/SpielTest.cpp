// Puzzles, entry, the check, the solution and the questions of a running game.
#include "ziffernhof/tests/SpielFixture.h"
#include "ziffernhof/ui/Texte.h"

using namespace ziffernhof;
using namespace ziffernhof::test;
using Klaenge = std::vector<shell::Klang>;

namespace {

// Adds a shortcut from a notice to its words; the words read the game's counts (open, empty and
// wrong cells, seconds) at the moment of the call, so a later command would change them.
class SpielTest : public SpielFixture {
protected:
    // The words of a notice, read right after its command.
    texte::Worte worte(const Ergebnis& e) const { return texte::worte(e.meldung, spiel); }
};

// Builds its own game on a random source seeded with each count and a manual clock, so every count
// gets a freshly drawn puzzle instead of one from the fixture.
TEST(NeuesRaetselTest, EveryCountEmptiesExactlyThatManyCells)
{
    // Counts 4 to 8 are chosen by index n - 4; for example n = 6 calls AnzahlWaehlen(2) and must
    // leave six cells open.
    for (int n = 4; n <= 8; ++n) {
        platform::MtRandomSource zufall(static_cast<std::uint32_t>(n));
        platform::ManualClock uhr;
        Spiel spiel(zufall, uhr);
        const Ergebnis e = spiel.AnzahlWaehlen(n - 4);
        EXPECT_EQ(e.sounds, Klaenge{shell::Klang::Whoosh});
        EXPECT_EQ(spiel.AnzahlOffen(), n);
        EXPECT_TRUE(spiel.SpielLaeuft());
        EXPECT_EQ(spiel.lblMeldungen(), "Es sind noch " + std::to_string(n) + " Zahlen offen.");
        int offen = 0;
        for (int i = 0; i < 16; ++i) {
            const Feld& f = spiel.Felder()[static_cast<std::size_t>(i)];
            // Rows 0 and 3 are grey and the middle rows white; for example cell 13 gives 13 / 4 =
            // 3, so grey, and cell 6 gives 1, so white. Open cells are yellow instead.
            const Fuellung muster = i / 4 == 0 || i / 4 == 3 ? Fuellung::Grau : Fuellung::Weiss;
            // A cell is marked open exactly when it shows 0, and every given cell must already
            // carry the solution's digit.
            EXPECT_EQ(f.ziffer == 0, f.FeldMarkiert) << i;
            EXPECT_EQ(f.fuellung, f.FeldMarkiert ? Fuellung::Gelb : muster) << i;
            if (!f.FeldMarkiert) {
                EXPECT_EQ(f.ziffer, spiel.Loesung()[static_cast<std::size_t>(i)]) << i;
            }
            offen += f.FeldMarkiert ? 1 : 0;
        }
        EXPECT_EQ(offen, n);
        // The solution must hold no duplicates by OhneDoppelte, and no 0, so every one of its
        // sixteen cells is filled.
        EXPECT_TRUE(OhneDoppelte(spiel.Loesung()));
        EXPECT_EQ(std::count(spiel.Loesung().begin(), spiel.Loesung().end(), 0), 0);
    }
}

// Before any choice the count in force is already 4, while the board is empty and no game runs.
TEST_F(SpielTest, AtStartTheBoardIsEmptyAndTheArrowBlinks)
{
    EXPECT_EQ(spiel.leereFelder(), 16);
    EXPECT_FALSE(spiel.SpielLaeuft());
    EXPECT_TRUE(spiel.StartpfeilBlinkt());
    EXPECT_EQ(spiel.AnzahlOffen(), 4);
    EXPECT_EQ(
        spiel.lblMeldungen(),
        "Wähle die Anzahl der Zahlen, die Du raten möchtest.\r\nOder klicke auf »Neues Spiel«.");
}

TEST_F(SpielTest, OnlyASelectedOpenCellTakesADigit)
{
    // Cells 1, 6, 11 and 15 are open. With no cell selected, the 2 typed below lands nowhere and
    // all four stay empty.
    starte({1, 6, 11, 15});
    EXPECT_TRUE(spiel.LoesungMenue());
    EXPECT_FALSE(spiel.EingabeOffen()) << "nothing selected";
    spiel.ZifferTippen(2);
    EXPECT_EQ(spiel.leereFelder(), 4);
    spiel.FeldKlicken(1);
    EXPECT_TRUE(spiel.EingabeOffen());
    EXPECT_EQ(feld(1).fuellung, Fuellung::Gruen);
    // Clicking a given cell neither selects it nor changes it, so cell 1 stays the selection.
    spiel.FeldKlicken(0); // a given cell
    EXPECT_EQ(spiel.GewaehltesFeld(), 1);
    EXPECT_EQ(feld(0).ziffer, 1);
    // Digits outside 1 to 4 are ignored, so 5 and 0 leave cell 1 empty.
    spiel.ZifferTippen(5);
    spiel.ZifferTippen(0);
    EXPECT_EQ(feld(1).ziffer, 0) << "only 1 to 4";
    spiel.ZifferTippen(1);
    EXPECT_EQ(feld(1).ziffer, 1);
    spiel.ZifferTippen(3);
    EXPECT_EQ(feld(1).ziffer, 3) << "a second digit replaces the first";
    EXPECT_EQ(spiel.lblMeldungen(), "Es sind noch 3 Zahlen offen.");
    // Moving the selection turns cell 1 back to yellow even though it now holds a digit: an open
    // cell keeps its yellow until the check.
    spiel.FeldKlicken(6);
    EXPECT_EQ(feld(1).fuellung, Fuellung::Gelb);
    EXPECT_EQ(feld(6).fuellung, Fuellung::Gruen);
    tippe(11, 3);
    EXPECT_EQ(spiel.lblMeldungen(), "Es sind noch 2 Zahlen offen.") << "cell 6 is still empty";
    tippe(6, 1);
    EXPECT_EQ(spiel.lblMeldungen(), "Es ist noch 1 Zahl offen.");
    // The check menu stays off while any open cell is empty and turns on with the last one.
    EXPECT_FALSE(spiel.PruefenMenue());
    tippe(15, 1);
    EXPECT_EQ(spiel.lblMeldungen(), "Es ist keine Zahl mehr offen.\r\nKlicke auf »Alles richtig?«");
    EXPECT_TRUE(spiel.PruefenMenue());

    // Activation ends the selection, so the 4 typed afterwards leaves cell 15 at 1.
    spiel.Aktiviert();
    EXPECT_FALSE(spiel.EingabeOffen()) << "the selection ends with the window's activation";
    spiel.ZifferTippen(4);
    EXPECT_EQ(feld(15).ziffer, 1);
}

TEST_F(SpielTest, ANewPuzzleAndAShownSolutionClearTheSelection)
{
    starte({1, 6, 11, 15});
    spiel.FeldKlicken(6);
    starte({0, 5, 10, 15});
    EXPECT_EQ(spiel.GewaehltesFeld(), -1);
    EXPECT_FALSE(spiel.EingabeOffen());
    spiel.FeldKlicken(10);
    // After the solution is shown, cell 10 holds its solution digit 4 and ignores the 2 typed with
    // no selection.
    schritt(spiel.LoesungZeigen());
    EXPECT_EQ(spiel.GewaehltesFeld(), -1);
    EXPECT_FALSE(spiel.EingabeOffen());
    spiel.ZifferTippen(2);
    EXPECT_EQ(feld(10).ziffer, 4);
}

TEST_F(SpielTest, ASolvedPuzzleReportsTheWholeSecondsAndEnds)
{
    // The clock reads 5000 ms at the start and 64999 ms at the check: 59999 ms elapsed, which
    // reports 59 whole seconds, not 60.
    uhr.set(5000);
    starte({3, 7, 8, 12, 14});
    loese();
    uhr.advance(59999);
    const Ergebnis e = spiel.Pruefen();
    EXPECT_EQ(e.sounds, Klaenge{shell::Klang::Tada});
    ASSERT_NE(e.meldung, Meldung::Keine);
    EXPECT_EQ(worte(e).oben, "\r\nGratulation!");
    EXPECT_EQ(worte(e).unten, "\r\nGelöst in 59 Sekunden.\r\nSuper");
    EXPECT_EQ(worte(e).versatz, 1200);
    // A solved board is grey and disabled in every cell; the game counts as running until the
    // congratulation closes.
    for (const Feld& f : spiel.Felder()) {
        EXPECT_FALSE(f.aktiv);
        EXPECT_EQ(f.fuellung, Fuellung::Grau);
    }
    EXPECT_TRUE(spiel.SpielLaeuft()) << "until the congratulation closes";
    EXPECT_FALSE(spiel.StartpfeilBlinkt());
    EXPECT_TRUE(spiel.LoesungMenue());
    spiel.GratulationGeschlossen();
    EXPECT_FALSE(spiel.SpielLaeuft());
    EXPECT_TRUE(spiel.StartpfeilBlinkt());
    EXPECT_FALSE(spiel.PruefenMenue() || spiel.LoesungMenue());
    EXPECT_EQ(spiel.lblMeldungen(), "Wähle die Anzahl der Zahlen, die Du raten "
                                    "möchtest.\r\nOder klicke auf »Neues Spiel«.");
    // Cell 3 is disabled, so the click selects nothing and the 1 typed leaves cell 14 at its
    // solved digit 2.
    spiel.FeldKlicken(3);
    EXPECT_NE(spiel.GewaehltesFeld(), 3) << "a disabled cell takes no click";
    EXPECT_FALSE(spiel.EingabeOffen()) << "nor a key";
    spiel.ZifferTippen(1);
    EXPECT_EQ(feld(14).ziffer, 2);
}

// One row of the check table: the cells overwritten after the correct filling, the sound expected,
// the upper text, and the cells that must turn red.
struct Pruefung {
    std::vector<std::pair<int, int>> eintraege; // cell, digit
    shell::Klang sound;
    const char* oben;
    std::vector<int> rot;
};

// Runs the check once for each Pruefung row given below.
class PruefenTabelle : public SpielTest, public ::testing::WithParamInterface<Pruefung> {};

// The open cells are 2, 3, 6, 7, 8, 9, 12 and 13 (rows 2 and 3).
TEST_P(PruefenTabelle, MarksWhatDiffersUnlessTheFillingIsValid)
{
    // Each case starts from the correct filling of the eight open cells and then overwrites only
    // the listed cells.
    starte({2, 3, 6, 7, 8, 9, 12, 13});
    loese();
    for (const auto& [c, d] : GetParam().eintraege) {
        tippe(c, d);
    }
    const Ergebnis e = spiel.Pruefen();
    EXPECT_EQ(e.sounds, Klaenge{GetParam().sound});
    ASSERT_NE(e.meldung, Meldung::Keine);
    EXPECT_EQ(worte(e).oben, GetParam().oben);
    for (int i = 0; i < 16; ++i) {
        // A cell must be red exactly when it is listed, so an unlisted red cell fails as well as a
        // missing one.
        const bool rot = std::count(GetParam().rot.begin(), GetParam().rot.end(), i) > 0;
        EXPECT_EQ(feld(i).fuellung == Fuellung::Rot, rot) << i;
    }
}

// The rows hold one, two and eight wrong digits; the last filling breaks only the box rule, so it
// counts as invalid and every cell that differs from the solution turns red.
INSTANTIATE_TEST_SUITE_P(
    Fuellungen, PruefenTabelle,
    ::testing::Values(
        Pruefung{{{13, 1}}, shell::Klang::Fehler, "\r\nDu hast 1 falsche Zahl eingegeben !", {13}},
        Pruefung{{{3, 1}, {12, 2}},
                 shell::Klang::Fehler,
                 "\r\nDu hast 2 falsche Zahlen eingegeben !",
                 {3, 12}},
        // Rows 2 and 3 swapped: no row or column repeats a digit, box 0 holds two 1s.
        Pruefung{{{2, 2}, {3, 1}, {6, 4}, {7, 3}, {8, 3}, {9, 4}, {12, 1}, {13, 2}},
                 shell::Klang::Fehler,
                 "\r\nDu hast 8 falsche Zahlen eingegeben !",
                 {2, 3, 6, 7, 8, 9, 12, 13}}));

TEST_F(SpielTest, AnotherValidFillingIsSolved)
{
    // The digits 3, 1, 1, 3 in cells 0, 2, 4 and 6 give a valid filling other than the stored
    // solution, and the check accepts it.
    starte({0, 2, 4, 6});
    tippe(0, 3);
    tippe(2, 1);
    tippe(4, 1);
    tippe(6, 3);
    // A second check after success must again report the congratulation with its sound.
    for (int mal = 0; mal < 2; ++mal) {
        const Ergebnis e = spiel.Pruefen();
        EXPECT_EQ(e.sounds, Klaenge{shell::Klang::Tada}) << mal;
        ASSERT_NE(e.meldung, Meldung::Keine);
        EXPECT_EQ(worte(e).oben, "\r\nGratulation!");
    }
}

TEST_F(SpielTest, AWrongDigitInTheLastCellIsOneWrongNumber)
{
    // The open cells are listed out of order; a single wrong digit in cell 15 uses the singular
    // texts, marks only that cell and keeps the game running.
    starte({15, 0, 5, 10});
    loese();
    tippe(15, 2);
    const Ergebnis e = spiel.Pruefen();
    ASSERT_NE(e.meldung, Meldung::Keine);
    EXPECT_EQ(worte(e).unten, "\r\nDie falsche Zahl ist rot markiert!\r\nLeider falsch");
    EXPECT_EQ(feld(15).fuellung, Fuellung::Rot);
    EXPECT_TRUE(spiel.SpielLaeuft());
}

TEST_F(SpielTest, ACheckWithEmptyCellsMarksNothing)
{
    // Five cells are open and two are filled, so the lower text counts 3 missing and nothing turns
    // red.
    starte({1, 2, 3, 4, 5});
    tippe(1, 4);
    tippe(2, 4);
    const Ergebnis e = spiel.Pruefen();
    EXPECT_EQ(e.sounds, Klaenge{shell::Klang::Fehler});
    ASSERT_NE(e.meldung, Meldung::Keine);
    EXPECT_EQ(worte(e).oben, "\r\nEine Prüfung kann nicht erfolgen.");
    EXPECT_EQ(worte(e).unten, "\r\nDu hast 3 Zahlen noch nicht eingegeben.");
    EXPECT_EQ(worte(e).versatz, 1000);
    for (const Feld& f : spiel.Felder()) {
        EXPECT_NE(f.fuellung, Fuellung::Rot);
    }
}

// Without a puzzle, the check and the solution give the same words and sound; only the offset
// differs, 1000 after the check and 500 after the solution.
TEST_F(SpielTest, WithoutAPuzzleCheckAndSolutionAskForAChoice)
{
    const Ergebnis pruefen = spiel.Pruefen();
    const Ergebnis loesung = spiel.LoesungZeigen();
    for (const Ergebnis& e : {pruefen, loesung}) {
        EXPECT_EQ(e.sounds, Klaenge{shell::Klang::Blip});
        ASSERT_NE(e.meldung, Meldung::Keine);
        EXPECT_EQ(worte(e).oben, "\r\nWähle die Anzahl der Zahlen,\r\ndie Du raten möchtest.");
        EXPECT_EQ(worte(e).unten, "\r\nOder klicke auf »Neues Spiel«.");
    }
    EXPECT_EQ(worte(pruefen).versatz, 1000);
    EXPECT_EQ(worte(loesung).versatz, 500);
}

TEST_F(SpielTest, AShownSolutionEndsThePuzzleButTheGameStillAsks)
{
    starte({1, 6, 11, 15});
    // Showing the solution plays nothing and raises no notice; the cells take the solution, grey
    // and disabled.
    const Ergebnis e = spiel.LoesungZeigen();
    EXPECT_TRUE(e.sounds.empty());
    EXPECT_EQ(e.meldung, Meldung::Keine);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(feld(i).ziffer, kLoesung[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(feld(i).aktiv);
        EXPECT_EQ(feld(i).fuellung, Fuellung::Grau);
    }
    // The game still counts as running, so ending it still asks, while the arrow blinks and a
    // check asks for a count.
    EXPECT_TRUE(spiel.SpielLaeuft());
    EXPECT_TRUE(spiel.StartpfeilBlinkt());
    EXPECT_EQ(spiel.Beenden().meldung, Meldung::BeendenFrage);
    EXPECT_EQ(worte(spiel.Pruefen()).oben,
              "\r\nWähle die Anzahl der Zahlen,\r\ndie Du raten möchtest.");

    // A new puzzle after a shown solution clears that state, and solving it is congratulated.
    const Ergebnis neu = spiel.NeuesSpielKlicken();
    ASSERT_EQ(neu.meldung, Meldung::NeuesSpielFrage);
    starte({0, 5, 10, 15});
    EXPECT_FALSE(spiel.LoesungGezeigt());
    loese();
    EXPECT_EQ(spiel.Pruefen().sounds, Klaenge{shell::Klang::Tada});
}

TEST_F(SpielTest, QuestionsWhileAGameRunsLeaveItUntouched)
{
    starte({1, 6, 11, 15});
    tippe(1, 2);
    // The question about a new game leaves the board alone: cell 1 keeps its 2 and the count stays
    // 4.
    const Ergebnis neu = spiel.NeuesSpielKlicken();
    EXPECT_EQ(neu.sounds, Klaenge{shell::Klang::Frage});
    ASSERT_EQ(neu.meldung, Meldung::NeuesSpielFrage);
    EXPECT_EQ(worte(neu).oben, "\r\nEs läuft bereits ein aktuelles Spiel.");
    EXPECT_EQ(worte(neu).unten,
              "\r\nMöchtest Du ein neues Spiel beginnen?\r\n»Neues Spiel« bestätigen");
    EXPECT_EQ(worte(neu).versatz, 500);
    // Index 3 means 7 cells, so the question names 4 running and 7 chosen; it has no offset and
    // stands centred.
    const Ergebnis anzahl = spiel.AnzahlWaehlen(3);
    ASSERT_EQ(anzahl.meldung, Meldung::AnzahlFrage);
    EXPECT_EQ(worte(anzahl).oben,
              "Es läuft bereits ein aktuelles Spiel\r\nmit 4 zu ratenden Zahlen!");
    EXPECT_EQ(worte(anzahl).unten, "Möchtest Du ein neues Spiel\r\nmit 7 zu ratenden Zahlen "
                                   "beginnen?\r\n»Neues Spiel« bestätigen");
    EXPECT_FALSE(worte(anzahl).versatz) << "centred";
    EXPECT_EQ(feld(1).ziffer, 2);
    EXPECT_EQ(spiel.AnzahlOffen(), 4);
    EXPECT_FALSE(spiel.StartpfeilBlinkt());
    const Ergebnis beenden = spiel.Beenden();
    ASSERT_EQ(beenden.meldung, Meldung::BeendenFrage);
    EXPECT_EQ(worte(beenden).unten,
              "\r\nMöchtest Du dieses Spiel beenden?\r\n»Beenden« bestätigen");

    raetsel({0, 5, 10, 15});
    // Index 0 is the count of 4 already in force, so the scripted puzzle starts at once and its
    // open cell 0 is empty.
    const Ergebnis gleich = spiel.AnzahlWaehlen(0);
    EXPECT_EQ(gleich.meldung, Meldung::Keine) << "the count in force starts at once";
    EXPECT_EQ(feld(1).ziffer, 2);
    EXPECT_EQ(feld(0).ziffer, 0);
}

TEST_F(SpielTest, WithoutAGameNothingAsks)
{
    // With no game, ending asks nothing, and index 3 starts a seven-cell puzzle straight away.
    EXPECT_EQ(spiel.Beenden().meldung, Meldung::Keine);
    raetsel({1, 2, 3, 4, 5, 6, 7});
    const Ergebnis e = spiel.AnzahlWaehlen(3);
    EXPECT_EQ(e.meldung, Meldung::Keine);
    EXPECT_EQ(spiel.AnzahlOffen(), 7);
    EXPECT_EQ(spiel.leereFelder(), 7);
}

} // namespace
