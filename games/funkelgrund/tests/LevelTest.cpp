// Levels, help, misses, the retry, the bonus and the ways into a new game.
#include "SpielFixture.h"

#include "funkelgrund/rules/Texte.h"

#include <set>

using namespace funkelgrund;
using namespace funkelgrund::test;

namespace {

TEST(Hilfe, DiamondsByModeAndLevel)
{
    struct Fall {
        int modus, level, hilfe;
    };
    const Fall faelle[] = {
        {1, 1, 8},   {2, 1, 6},   {3, 1, 0},   {3, 5, 0},   {3, 6, 1},  {3, 20, 15},
        {1, 21, 14}, {2, 24, 12}, {3, 21, 12}, {1, 25, 11}, {3, 25, 9}, {1, 30, 9},
        {2, 34, 7},  {1, 35, 7},  {2, 40, 5},  {3, 40, 5},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(HilfsdiamantenFuer(f.modus, f.level, -7), f.hilfe)
            << "mode " << f.modus << " level " << f.level;
    }
    // an unknown mode keeps the count, cut from level 25 on
    EXPECT_EQ(HilfsdiamantenFuer(4, 10, 3), 3);
    EXPECT_EQ(HilfsdiamantenFuer(0, 30, 0), 0);
}

TEST(Hilfe, FreeMarksAndStartPoints)
{
    const std::pair<int, int> frei[] = {{1, 2},  {3, 2},  {4, 4},   {8, 4},   {9, 6},   {13, 6},
                                        {14, 8}, {18, 8}, {19, 10}, {30, 10}, {31, 12}, {40, 12}};
    for (const auto& [level, m] : frei) {
        EXPECT_EQ(FreieFelderFuer(level), m) << "level " << level;
    }
    EXPECT_EQ(StartPunkte(0, 3), 500);
    EXPECT_EQ(StartPunkte(5, 2), 1500);
    EXPECT_EQ(StartPunkte(5, 3), 1750);
    EXPECT_EQ(StartPunkte(25, 1), 7500);
    EXPECT_EQ(StartPunkte(25, 3), 8750);
}

using LevelTest = SpielFixture;

TEST_F(LevelTest, FirstLevelInNormal)
{
    schritt(spiel.NeuesSpielBestaetigt());
    EXPECT_EQ(spiel.AktuellerLevel(), 1);
    EXPECT_EQ(spiel.Punktestand(), 500);
    EXPECT_EQ(spiel.LevelDiamanten(), 75);
    EXPECT_EQ(zaehle(Bild::Diamant), 6);
    EXPECT_EQ(zaehle(Bild::Frei), 2);
    EXPECT_EQ(spiel.RestDiamanten(), 69);
    // A cell marked free never holds a diamond.
    for (int i = 1; i <= kZellen; ++i) {
        EXPECT_FALSE(spiel.bild(i) == Bild::Frei && spiel.feld(i).Diamant) << "cell " << i;
    }
    EXPECT_FALSE(spiel.anzeige().imgModus);
    EXPECT_FALSE(spiel.anzeige().timStart);
    EXPECT_EQ(spiel.anzeige().lblModus,
              "Spielmodus:   Normal\r\nEs sind 75 Diamanten auf dem Spielfeld.");
}

TEST_F(LevelTest, LoadedLevelsBuildTheNextWithItsHelpAndMarks)
{
    struct Fall {
        int gespeichert, modus, diamanten, hilfe, frei;
    };
    const Fall faelle[] = {{19, 3, 56, 15, 10}, {39, 3, 36, 5, 12}, {29, 1, 46, 9, 10}};
    for (const Fall& f : faelle) {
        schritt(laden({f.gespeichert, 3000, f.modus}));
        EXPECT_EQ(spiel.AktuellerLevel(), f.gespeichert + 1);
        EXPECT_EQ(spiel.LevelDiamanten(), f.diamanten);
        EXPECT_EQ(spiel.Hilfsdiamanten(), f.hilfe);
        EXPECT_EQ(zaehle(Bild::Diamant), f.hilfe);
        EXPECT_EQ(zaehle(Bild::Frei), f.frei);
        EXPECT_EQ(spiel.Punktestand(), 3000);
    }
}

TEST_F(LevelTest, SecondMissFailsTheAttemptAndTheRetryCostsHundred)
{
    schritt(spiel.NeuesSpielBestaetigt());
    // The layout is captured here so the test can check that the retry brings back the same
    // diamonds and hints.
    const auto diamanten = spiel.lstWiederHolen();
    const auto hinweise = spiel.anzeige().imgDiggi;
    const int erster = bedeckt(false);
    // The first miss plays one error sound and does not yet offer the retry.
    Ergebnis e = spiel.FeldKlick(erster, true);
    EXPECT_EQ(e.sounds, std::vector<shell::Klang>{shell::Klang::Fehler});
    EXPECT_EQ(spiel.Fehlgriffe(), 1);
    EXPECT_FALSE(spiel.anzeige().cmdWiederholen);
    // the same empty cell again is no second miss
    schritt(spiel.FeldKlick(erster, true));
    EXPECT_FALSE(spiel.anzeige().cmdWiederholen);

    // The second miss on a different cell sets the bonus to -100, shows 100 in red and plays two
    // error sounds. The points themselves stay at 500 until the retry.
    e = spiel.FeldKlick(bedeckt(false), true);
    EXPECT_TRUE(spiel.anzeige().cmdWiederholen);
    EXPECT_EQ(spiel.LevelBonus(), -100);
    EXPECT_EQ(spiel.anzeige().imglevel, 100);
    EXPECT_TRUE(spiel.anzeige().imglevelRot);
    EXPECT_EQ(spiel.anzeige().timNaechsterLevel, 400);
    EXPECT_EQ(spiel.anzeige().lblModus, texte::KlickWiederholen);
    EXPECT_EQ(e.sounds, (std::vector<shell::Klang>{shell::Klang::Fehler, shell::Klang::Fehler}));
    EXPECT_EQ(spiel.Punktestand(), 500);

    // the board is locked until the retry
    const int gesperrt = bedeckt(true);
    // While the retry waits, a click returns no sound and changes no cell.
    EXPECT_TRUE(spiel.FeldKlick(gesperrt, true).sounds.empty());
    EXPECT_EQ(spiel.bild(gesperrt), Bild::Bedeckt);

    // The retry takes 100 off (500 to 400), clears the bonus and the misses, and covers every cell
    // again, with the help and the free marks shown as before.
    schritt(spiel.Wiederholen());
    EXPECT_EQ(spiel.Punktestand(), 400);
    EXPECT_EQ(spiel.LevelBonus(), 0);
    EXPECT_EQ(spiel.Fehlgriffe(), 0);
    EXPECT_FALSE(spiel.anzeige().cmdWiederholen);
    EXPECT_EQ(spiel.lstWiederHolen(), diamanten);
    EXPECT_EQ(spiel.anzeige().imgDiggi, hinweise);
    EXPECT_EQ(zaehle(Bild::Offen), 0);
    EXPECT_EQ(zaehle(Bild::Diamant), 6);
    EXPECT_EQ(zaehle(Bild::Frei), 2);
    // a second retry click does nothing
    schritt(spiel.Wiederholen());
    EXPECT_EQ(spiel.Punktestand(), 400);
}

TEST_F(LevelTest, RightClicksMarkAndUnmarkOnlyCoveredCells)
{
    schritt(spiel.NeuesSpielBestaetigt());
    const int z = bedeckt(true);
    // A right click turns a covered cell into a free mark, and a second one turns it back.
    schritt(spiel.FeldKlick(z, false));
    EXPECT_EQ(spiel.bild(z), Bild::Frei);
    // a left click on a free mark does nothing
    EXPECT_TRUE(spiel.FeldKlick(z, true).sounds.empty());
    EXPECT_EQ(spiel.bild(z), Bild::Frei);
    schritt(spiel.FeldKlick(z, false));
    EXPECT_EQ(spiel.bild(z), Bild::Bedeckt);
    // a right click on an uncovered cell changes nothing and runs no check
    const int offen = bedeckt(false);
    schritt(spiel.FeldKlick(offen, true));
    schritt(spiel.FeldKlick(offen, false));
    EXPECT_EQ(spiel.bild(offen), Bild::Offen);
    // A left click that finds a diamond is no miss, and the later right click leaves the found
    // diamond alone. The single miss counted comes from the empty cell opened earlier.
    schritt(spiel.FeldKlick(z, true));
    schritt(spiel.FeldKlick(z, false));
    EXPECT_EQ(spiel.bild(z), Bild::Diamant);
    EXPECT_EQ(spiel.Fehlgriffe(), 1);
}

TEST_F(LevelTest, SolvedLevelWaitsForTheBonusUntilNextLevel)
{
    // Loading level 4 starts level 5. After one miss and solving it, the bonus of 500 is held
    // apart: the points stay 1200, but the values to save already hold 1700 for level 5.
    schritt(laden({4, 1200, 3}));
    schritt(spiel.FeldKlick(bedeckt(false), true)); // one miss first
    const Ergebnis e = loesen();
    EXPECT_TRUE(spielt(e, shell::Klang::Tada));
    EXPECT_TRUE(spiel.anzeige().imgNextLevel);
    EXPECT_TRUE(spiel.anzeige().speichern);
    EXPECT_EQ(spiel.LevelBonus(), 500);
    EXPECT_EQ(spiel.anzeige().imglevel, 500);
    EXPECT_FALSE(spiel.anzeige().imglevelRot);
    EXPECT_EQ(spiel.anzeige().imgPunkte, 1200);
    EXPECT_EQ(spiel.Punktestand(), 1200);
    EXPECT_EQ(spiel.ZuSpeichern().punkte, 1700);
    EXPECT_EQ(spiel.ZuSpeichern().level, 5);
    EXPECT_EQ(spiel.anzeige().lblModus, texte::KlickNaechster);

    // The argument is the score to beat. 1700 beats 1699, so the early entry is offered.
    schritt(spiel.NaechsterLevel(1699));
    EXPECT_EQ(spiel.Punktestand(), 1700);
    EXPECT_EQ(spiel.AktuellerLevel(), 6);
    EXPECT_TRUE(spiel.anzeige().imgBester);
    EXPECT_FALSE(spiel.anzeige().imgNextLevel);
    EXPECT_FALSE(spiel.anzeige().speichern);
    schritt(loesen());
    // The next bonus brings the points to 2150, which does not beat 2200.
    schritt(spiel.NaechsterLevel(2200)); // 2150 does not beat it
    EXPECT_FALSE(spiel.anzeige().imgBester);
}

TEST_F(LevelTest, ANewStartWhileASolvedLevelWaitsUnlocksTheBoard)
{
    schritt(spiel.NeuesSpielBestaetigt());
    schritt(loesen());
    ASSERT_TRUE(spiel.anzeige().imgNextLevel);
    schritt(spiel.NeuesSpielBestaetigt());
    EXPECT_FALSE(spiel.anzeige().imgNextLevel);
    EXPECT_FALSE(spiel.anzeige().speichern);
    EXPECT_EQ(zaehle(Bild::Diamant), 6); // the help was revealed
    schritt(loesen());
    schritt(spiel.EinstellungenUebernehmen(3, 2));
    EXPECT_FALSE(spiel.anzeige().imgNextLevel);
    EXPECT_EQ(zaehle(Bild::Diamant), 6);
    schritt(loesen());
    schritt(laden({2, 900, 1}));
    EXPECT_FALSE(spiel.anzeige().imgNextLevel);
    EXPECT_EQ(zaehle(Bild::Diamant), 8);
}

TEST_F(LevelTest, SettingsStartAtTheChosenLevelWithItsPoints)
{
    struct Fall {
        int index, modus, level;
        std::int32_t punkte;
    };
    // The settings index picks level index * 5 + 1 (0, 3 and 5 give 1, 16 and 26), with start
    // points that depend on the mode.
    const Fall faelle[] = {{0, 1, 1, 500}, {3, 2, 16, 4500}, {3, 3, 16, 5250}, {5, 1, 26, 7500}};
    for (const Fall& f : faelle) {
        schritt(spiel.EinstellungenUebernehmen(f.index, f.modus));
        EXPECT_EQ(spiel.AktuellerLevel(), f.level);
        EXPECT_EQ(spiel.Punktestand(), f.punkte);
        EXPECT_EQ(spiel.Spielmodus(), f.modus);
        EXPECT_FALSE(spiel.anzeige().timStart);
    }
}

TEST_F(LevelTest, AfterLevelFortyTheGameEnds)
{
    schritt(laden({39, 20000, 2}));
    schritt(loesen());
    // Finishing level 40 still adds its bonus (20000 + 450), clears the level display and ends the
    // game.
    const Ergebnis e = spiel.NaechsterLevel(13000);
    EXPECT_TRUE(e.spielEnde);
    EXPECT_TRUE(spielt(e, shell::Klang::Tada));
    EXPECT_EQ(spiel.AktuellerLevel(), 40) << "the last level stays shown";
    EXPECT_EQ(spiel.Punktestand(), 20450);
    EXPECT_EQ(spiel.anzeige().imgPunkte, 20450);
    EXPECT_EQ(spiel.anzeige().imglevel, 0);
    EXPECT_FALSE(spiel.anzeige().imgBester) << "20450 beats 13000, but the game is over";
    // a saved level 40 goes straight to the end
    EXPECT_TRUE(laden({40, 100, 1}).spielEnde);
}

// The check of the early entry leaves the game going; after level 40 its end follows.
TEST_F(LevelTest, TheBestListCheckEndsTheProgramOnlyAfterLevelForty)
{
    // Without the button shown, the click does not end the game.
    EXPECT_FALSE(spiel.BesterGeklickt().spielEnde) << "no entry without its button";
    schritt(laden({5, 3000, 1}));
    schritt(loesen());
    schritt(spiel.NaechsterLevel(0));
    ASSERT_TRUE(spiel.anzeige().imgBester);
    // With the button shown, the click reports the game's end until the check answers. The check
    // then lets the game go on with 3000 plus the 400 bonus.
    EXPECT_TRUE(spiel.BesterGeklickt().spielEnde);
    EXPECT_TRUE(spiel.anzeige().imgBester) << "shown until the check is over";
    const Ergebnis weiter = spiel.BestmarkeGeprueft();
    EXPECT_EQ(weiter.meldung, Meldung::Keine);
    EXPECT_FALSE(weiter.programmEnde);
    EXPECT_FALSE(spiel.anzeige().imgBester);
    EXPECT_EQ(spiel.Punktestand(), 3400);

    // A saved level 40 reports the end message but keeps the program open. Only the check
    // afterwards thanks the player, ends the program and resets the points to 0.
    const Ergebnis ende = laden({40, 100, 1});
    EXPECT_EQ(ende.meldung, Meldung::SpielEnde);
    EXPECT_FALSE(ende.programmEnde) << "the check runs first";
    const Ergebnis dank = spiel.BestmarkeGeprueft();
    EXPECT_EQ(dank.meldung, Meldung::Dank);
    EXPECT_TRUE(dank.programmEnde);
    EXPECT_EQ(spiel.Punktestand(), 0);
}

TEST_F(LevelTest, OnlyANewModeGoesToTheModeFile)
{
    // Only a valid mode that differs from the current one, chosen before the first game or through
    // the settings, asks for the mode file to be written. Mode 9, the same mode 3 again, and any
    // mode picture after the game has started do not.
    EXPECT_TRUE(spiel.ModusWaehlen(3).modusSpeichern);
    EXPECT_FALSE(spiel.ModusWaehlen(9).modusSpeichern);
    EXPECT_FALSE(spiel.EinstellungenUebernehmen(2, 3).modusSpeichern);
    EXPECT_TRUE(spiel.EinstellungenUebernehmen(2, 1).modusSpeichern);
    EXPECT_FALSE(spiel.ModusWaehlen(2).modusSpeichern) << "after the first level, no mode picture";
}

// New game, quit and settings ask only while points are at stake; a question changes
// nothing until its answer.
TEST_F(LevelTest, TheButtonsAskOnlyWhilePointsAreAtStake)
{
    using shell::Klang;
    // Before any game, quit ends at once, the settings open directly and a new game asks nothing.
    EXPECT_TRUE(spiel.BeendenKlick().programmEnde);
    EXPECT_EQ(spiel.EinstellungenKlick().meldung, Meldung::Einstellungen);
    EXPECT_FALSE(spiel.anzeige().timStart) << "opening the settings stops the start arrow";
    EXPECT_EQ(spiel.NeuesSpielKlick().meldung, Meldung::Keine);
    ASSERT_EQ(spiel.Punktestand(), 500);

    struct Fall {
        Ergebnis e;
        Meldung meldung;
        Klang klang;
    };
    const int level = spiel.AktuellerLevel();
    // The initializers run in order from left to right, so the three clicks happen in this order,
    // and all three must leave level and points unchanged.
    const Fall faelle[] = {{spiel.NeuesSpielKlick(), Meldung::NeuesSpielFrage, Klang::Blip},
                           {spiel.BeendenKlick(), Meldung::BeendenFrage, Klang::Blip},
                           {spiel.EinstellungenKlick(), Meldung::EinstellungenFrage, Klang::Frage}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.e.meldung, f.meldung);
        EXPECT_EQ(f.e.sounds, std::vector<Klang>{f.klang});
        EXPECT_FALSE(f.e.programmEnde);
    }
    EXPECT_EQ(spiel.AktuellerLevel(), level);
    EXPECT_EQ(spiel.Punktestand(), 500);
    // Once the question is accepted, the settings open.
    EXPECT_EQ(spiel.EinstellungenOeffnen().meldung, Meldung::Einstellungen);
}

TEST_F(LevelTest, ModePicturesOnlyBeforeTheFirstGame)
{
    schritt(spiel.ModusWaehlen(3));
    EXPECT_EQ(spiel.Spielmodus(), 3);
    EXPECT_EQ(spiel.anzeige().lblModus, "Spielmodus  :  Experte");
    // Mode 9 is ignored, and after the first game even a valid mode picture is ignored.
    schritt(spiel.ModusWaehlen(9));
    EXPECT_EQ(spiel.Spielmodus(), 3);
    schritt(spiel.NeuesSpielBestaetigt());
    EXPECT_EQ(zaehle(Bild::Diamant), 0); // Experte level 1 gives no help
    schritt(spiel.ModusWaehlen(1));
    EXPECT_EQ(spiel.Spielmodus(), 3);
}

TEST_F(LevelTest, ArrowsBlinkInTwoPhases)
{
    EXPECT_TRUE(spiel.anzeige().timStart);
    // The start arrow toggles between 1 and 0. The next-level arrow toggles between 0 and 1, and
    // moving on stops its timer and leaves picture 2.
    spiel.ZeigeStart();
    EXPECT_EQ(spiel.anzeige().imgZeigeStart, 1);
    spiel.ZeigeStart();
    EXPECT_EQ(spiel.anzeige().imgZeigeStart, 0);
    schritt(spiel.NeuesSpielBestaetigt());
    schritt(loesen());
    EXPECT_EQ(spiel.anzeige().timNaechsterLevel, 300);
    spiel.NaechsterLevelBlinkt();
    EXPECT_EQ(spiel.anzeige().imgWeiter, 0);
    spiel.NaechsterLevelBlinkt();
    EXPECT_EQ(spiel.anzeige().imgWeiter, 1);
    schritt(spiel.NaechsterLevel(0));
    EXPECT_EQ(spiel.anzeige().timNaechsterLevel, 0);
    EXPECT_EQ(spiel.anzeige().imgWeiter, 2);
}

TEST_F(LevelTest, PointsDisplayBlanksOutsideItsRange)
{
    schritt(spiel.NeuesSpielBestaetigt());
    EXPECT_EQ(spiel.anzeige().imgPunkte, 500);
    // Loading level 1 with 0 points shows 0. Two misses and the retry lead to -100, for which the
    // display shows nothing.
    schritt(laden({1, 0, 2}));
    EXPECT_EQ(spiel.anzeige().imgPunkte, 0);
    schritt(spiel.FeldKlick(bedeckt(false), true));
    schritt(spiel.FeldKlick(bedeckt(false), true));
    schritt(spiel.Wiederholen());
    EXPECT_EQ(spiel.Punktestand(), -100);
    EXPECT_EQ(spiel.anzeige().imgPunkte, std::nullopt);
}

} // namespace
