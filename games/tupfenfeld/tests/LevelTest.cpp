// Moves, the level end with its two choices, the bonus, the repeat and new games.
#include "tupfenfeld/tests/SpielFixture.h"

using namespace tupfenfeld;
using namespace tupfenfeld::test;

namespace {

using LevelTest = SpielFixture;

TEST_F(LevelTest, StartUpWaitsWithAnEmptyFieldAndTheBlinkingArrow)
{
    EXPECT_TRUE(spiel.KeinSpiel());
    EXPECT_TRUE(spiel.StartpfeilBlinkt());
    EXPECT_EQ(spiel.lblMeldung(), Meldezeile::NeuesSpiel);
    EXPECT_EQ(spiel.Level(), 0);
    EXPECT_EQ(spiel.feld().SteineZaehlen(), 0);
    // Before any game, the level is 0 and every cell shows the ground picture, not the empty
    // normal one.
    EXPECT_EQ(spiel.feld().bild(70), (Bild{Satz::Grund, 0}));
    EXPECT_FALSE(spiel.WiederholenAngeboten());
    EXPECT_FALSE(spiel.imgNaechsterLevel() || spiel.imgWiederholen() || spiel.imgNochEinmal());
}

// The start button takes its caption of start-up on; the two lines under the field say
// what the state offers.
TEST_F(LevelTest, StartButtonAndLinesReadAsTheStateSays)
{
    // A Spiel that is only built, with its own random source, still shows the caption of
    // construction; the fixture's game shows the start-up caption.
    platform::ScriptedRandomSource andere;
    const Spiel gebaut{andere};
    EXPECT_STREQ(gebaut.StartknopfText(), "Spiel &beginnen");
    EXPECT_STREQ(gebaut.StartknopfTip(), "Klicken Sie hier, um ein Spiel zu beginnen");
    EXPECT_STREQ(spiel.StartknopfText(), "Spiel begi&nnen");
    EXPECT_STREQ(spiel.StartknopfTip(), "Klicken Sie hier, um das Spiel zu beginnen");
    EXPECT_STREQ(spiel.lblMeldungText(), "Klicken Sie auf »Neues Spiel«.");

    // Cells 57 and 67 are row 7 of columns 6 and 7, a group of two worth 2 squared, that is 4
    // points.
    schritt(neuesSpiel(gruppe({57, 67})));
    EXPECT_STREQ(spiel.lblMeldungText(), "");
    spiel.ZelleZeigen(57);
    EXPECT_EQ(spiel.lblSummeText(), "Dieser Spielzug ergibt 4 Punkte!");
    // Cell 1 is a lone stone of the chequerboard, so the status line says that only one cell is
    // marked.
    spiel.ZelleZeigen(1);
    EXPECT_EQ(spiel.lblSummeText(), "Spielzug ist nicht möglich\nEs ist nur ein Feld markiert.");
    spiel.RandZeigen();
    EXPECT_EQ(spiel.lblSummeText(), "");

    naechstesFeld(einZug());
    schritt(spiel.NeuesSpielBestaetigt());
    levelBisZumEnde();
    EXPECT_STREQ(spiel.lblMeldungText(), "Klicken Sie auf \n»Nächster Level« oder »Wiederholen«.");
    // Once the picture repeat has been used, the next level end names only the next level, and the
    // start button keeps its caption.
    schritt(spiel.WiederholenKlicken());
    levelBisZumEnde();
    EXPECT_STREQ(spiel.lblMeldungText(), "Klicken Sie auf \n»Nächster Level«");
    EXPECT_STREQ(spiel.StartknopfText(), "Spiel begi&nnen");
}

TEST_F(LevelTest, GroupIsRemovedForTheSquareOfItsSize)
{
    schritt(neuesSpiel(gruppe({45, 46, 55, 65, 75, 76, 86, 96, 97, 98})));
    // The ten-cell group gives 10 squared, 100 points, which are added to the level and the total
    // and shown at once.
    const Ergebnis out = zug(55);
    EXPECT_EQ(out.sounds, std::vector<shell::Klang>{shell::Klang::Whoosh});
    EXPECT_EQ(spiel.ZugPunkte(), 100);
    EXPECT_EQ(spiel.LevelPunkte(), 100);
    EXPECT_EQ(spiel.Punkte(), 100);
    EXPECT_EQ(spiel.anzeige().Punkte, 100);
    EXPECT_EQ(spiel.anzeige().Level, 1);
    EXPECT_EQ(spiel.feld().SteineZaehlen(), 130);
    EXPECT_EQ(spiel.feld().lblSumme(), (Statuszeile{Statuszeile::Art::Punkte, 100}));

    const auto vorher = felder();
    EXPECT_TRUE(zug(1).sounds.empty()) << "a lone stone";
    EXPECT_EQ(spiel.ZugPunkte(), 0);
    EXPECT_EQ(spiel.Punkte(), 100);
    EXPECT_EQ(felder(), vorher);
    // A refused click leaves the stone showing its normal picture.
    EXPECT_EQ(spiel.feld().bild(1), (Bild{Satz::Bild, vorher[0]}));

    spiel.ZelleZeigen(12);
    EXPECT_EQ(spiel.ZelleKlicken(12, false).meldung, Meldung::Keine);
    EXPECT_EQ(felder(), vorher) << "right button";
}

TEST_F(LevelTest, LevelEndOffersBothChoicesAndEmptiesTheField)
{
    schritt(neuesSpiel(einZug()));
    const Ergebnis out = zug(1);
    EXPECT_EQ(out.meldung, Meldung::KeinZug);
    EXPECT_EQ(spiel.Reststeine(), 138);
    EXPECT_EQ(spiel.feld().SteineZaehlen(), 138) << "the stones stay for the message";
    // The stones stay until LevelEnde, which empties the field, clears the status line and opens
    // both choices.
    EXPECT_FALSE(spiel.LevelEnde().spielEnde);
    EXPECT_EQ(spiel.feld().SteineZaehlen(), 0);
    EXPECT_TRUE(spiel.imgNaechsterLevel() && spiel.imgWiederholen() && spiel.imgNochEinmal());
    EXPECT_TRUE(spiel.imgNextPfeil());
    EXPECT_TRUE(spiel.WiederholenAngeboten());
    EXPECT_EQ(spiel.lblMeldung(), Meldezeile::NaechsterOderWiederholen);
    EXPECT_EQ(spiel.feld().lblSumme().art, Statuszeile::Art::Leer);
}

// The repeat picture brings back the total of the level's start and keeps the level
// number; afterwards the level end offers only the next level.
TEST_F(LevelTest, RepeatPictureRestoresTheLevelOnce)
{
    schritt(neuesSpiel(einZug()));
    // Each level of one move gives 4 points, so the second level starts at 4 and ends at 8.
    levelBisZumEnde();
    naechstesFeld(einZug());
    schritt(spiel.NaechsterLevelKlicken());
    EXPECT_EQ(spiel.StartPunkte(), 4);
    levelBisZumEnde();
    EXPECT_EQ(spiel.Punkte(), 8);

    // The picture repeat puts back the level's start total of 4, keeps level 2 and counts one
    // repeat.
    EXPECT_EQ(spiel.WiederholenKlicken().meldung, Meldung::Keine);
    EXPECT_EQ(spiel.Level(), 2);
    EXPECT_EQ(spiel.Punkte(), 4) << "points of the first level stay";
    EXPECT_EQ(spiel.Wiederholt(), 1);
    EXPECT_EQ(spiel.anzeige().Level, 1) << "until the first removal";
    EXPECT_EQ(felder(), einZug());
    EXPECT_FALSE(spiel.StartpfeilBlinkt());
    EXPECT_FALSE(spiel.imgNaechsterLevel() || spiel.imgWiederholen());

    // After the repeated level, only the next-level picture returns, while the key and menu repeat
    // stay offered.
    levelBisZumEnde();
    EXPECT_EQ(spiel.anzeige().Level, 2);
    EXPECT_TRUE(spiel.imgNaechsterLevel());
    EXPECT_FALSE(spiel.imgWiederholen() || spiel.imgNochEinmal());
    EXPECT_EQ(spiel.lblMeldung(), Meldezeile::NurNaechster);
    EXPECT_TRUE(spiel.WiederholenAngeboten()) << "the key and menu repeat stay";

    naechstesFeld(einZug());
    const Ergebnis out = spiel.NaechsterLevelKlicken();
    EXPECT_EQ(out.soundsDanach, std::vector<shell::Klang>{shell::Klang::Chimes});
    EXPECT_EQ(spiel.Level(), 3);
    // The next level clears the repeat count, so the following level end offers both choices
    // again.
    EXPECT_EQ(spiel.Wiederholt(), 0);
    levelBisZumEnde();
    EXPECT_TRUE(spiel.imgWiederholen()) << "both choices again";
}

TEST_F(LevelTest, KeyRepeatKeepsTheTotalAndCountsANewLevel)
{
    schritt(neuesSpiel(einZug()));
    levelBisZumEnde();
    // The key repeat raises the level, keeps the total and withdraws itself, while both pictures
    // stay shown.
    EXPECT_EQ(spiel.WiederholenTaste().meldung, Meldung::Keine);
    EXPECT_EQ(spiel.Level(), 2);
    EXPECT_EQ(spiel.Punkte(), 4);
    EXPECT_EQ(felder(), einZug());
    EXPECT_TRUE(spiel.imgNaechsterLevel() && spiel.imgWiederholen()) << "the choice stays";
    EXPECT_EQ(spiel.lblMeldung(), Meldezeile::NaechsterOderWiederholen);
    EXPECT_FALSE(spiel.WiederholenAngeboten());
}

TEST_F(LevelTest, EndOfTheFifthLevelEndsTheGameWithTheStonesInPlace)
{
    schritt(neuesSpiel(einZug()));
    levelBisZumEnde(); // 4 points in the first level
    naechstesFeld(ohnePaar());
    schritt(spiel.NaechsterLevelKlicken());
    bisLevel(5, einZug());
    EXPECT_EQ(spiel.Level(), 5);
    ASSERT_EQ(zug(1).meldung, Meldung::KeinZug);
    // At the end of level 5 the game ends: the stones stay in place and no choice is offered.
    EXPECT_TRUE(spiel.LevelEnde().spielEnde);
    EXPECT_EQ(spiel.feld().SteineZaehlen(), 138);
    EXPECT_FALSE(spiel.imgNaechsterLevel() || spiel.imgWiederholen());
    EXPECT_FALSE(spiel.WiederholenAngeboten());
    EXPECT_EQ(spiel.Punkte(), 8);
}

TEST_F(LevelTest, LevelEndPastTheFifthEndsTheGameToo)
{
    bisLevel(6, einZug()); // Enter deals level 6
    levelBisZumEnde();
    ASSERT_EQ(spiel.Level(), 6);
    // Past level 5 the level end still offers no next level.
    EXPECT_FALSE(spiel.imgNaechsterLevel());
}

TEST_F(LevelTest, EmptiedFieldEarnsTheBonusAndStartsACurrentLevel)
{
    schritt(neuesSpiel(einZug()));
    levelBisZumEnde();
    naechstesFeld(einfarbig());
    schritt(spiel.NaechsterLevelKlicken());
    schritt(spiel.WiederholenKlicken());
    // A repeated level 2 on the single-colour field, with a total of 4 and one repeat counted.
    ASSERT_EQ(spiel.Level(), 2);
    ASSERT_EQ(spiel.Punkte(), 4);
    ASSERT_EQ(spiel.Wiederholt(), 1);
    const Ergebnis out = zug(77);
    EXPECT_EQ(out.meldung, Meldung::Bonus);
    EXPECT_EQ(out.sounds, (std::vector<shell::Klang>{shell::Klang::Whoosh, shell::Klang::Tada}));
    // All 140 stones in one move give 140 squared, that is 19600, and the Tada follows the removal
    // sound.
    EXPECT_EQ(spiel.ZugPunkte(), 19600);
    EXPECT_EQ(spiel.feld().lblSumme().art, Statuszeile::Art::Leer);

    naechstesFeld(einZug());
    EXPECT_FALSE(spiel.BonusNehmen().spielEnde);
    // The bonus adds a further 1000 to the total.
    EXPECT_EQ(spiel.Punkte(), 4 + 19600 + 1000);
    EXPECT_EQ(spiel.Level(), 3);
    EXPECT_EQ(spiel.LevelPunkte(), 0);
    // Level 3 starts from the total that includes the bonus, with no level points and the repeat
    // count cleared.
    EXPECT_EQ(spiel.StartPunkte(), spiel.Punkte());
    EXPECT_EQ(spiel.Wiederholt(), 0);
    EXPECT_EQ(spiel.anzeige().Level, 3);
    EXPECT_EQ(spiel.anzeige().Punkte, spiel.Punkte());
    EXPECT_EQ(spiel.anzeige().LevelPunkte, 0);

    levelBisZumEnde();
    schritt(spiel.WiederholenKlicken());
    EXPECT_EQ(spiel.Punkte(), 4 + 19600 + 1000) << "the repeat keeps the bonus";
    EXPECT_EQ(felder(), einZug());
}

TEST_F(LevelTest, EmptiedFifthLevelEndsTheGameAfterTheBonus)
{
    bisLevel(5, einfarbig());
    ASSERT_EQ(zug(1).meldung, Meldung::Bonus);
    EXPECT_TRUE(spiel.BonusNehmen().spielEnde);
    // 20600 is the move's 19600 plus the 1000 bonus.
    EXPECT_EQ(spiel.Punkte(), 20600);
    EXPECT_EQ(spiel.anzeige().Punkte, 20600);
    EXPECT_EQ(zufall.remaining(), 0u) << "no field dealt";
}

TEST_F(LevelTest, EnterDealsTheNextFieldWithoutQuestion)
{
    naechstesFeld(einZug());
    const Ergebnis erstes = spiel.Starten();
    EXPECT_TRUE(erstes.sounds.empty());
    // Enter starts the game with no sound before and the chimes after the field is dealt.
    EXPECT_EQ(erstes.soundsDanach, std::vector<shell::Klang>{shell::Klang::Chimes});
    EXPECT_FALSE(spiel.KeinSpiel());
    EXPECT_TRUE(spiel.StartpfeilBlinkt()) << "only the mouse stops the arrow";
    schritt(zug(1));
    naechstesFeld(ohnePaar());
    schritt(spiel.Starten());
    // A second Enter deals level 2 without a question, and the 4 points of level 1 stay.
    EXPECT_EQ(spiel.Level(), 2);
    EXPECT_EQ(spiel.Punkte(), 4);
    EXPECT_EQ(felder(), ohnePaar());
}

TEST_F(LevelTest, NewGameAsksOnlyWhileAGameRuns)
{
    const Ergebnis erstes = neuesSpiel(einZug());
    // With no game running, the new game starts at once and stops the start arrow.
    EXPECT_EQ(erstes.meldung, Meldung::Keine);
    EXPECT_FALSE(spiel.StartpfeilBlinkt());
    levelBisZumEnde();

    const Ergebnis frage = spiel.NeuesSpielKlicken();
    // While a game runs, the new game is first asked for, with the question sound.
    EXPECT_EQ(frage.meldung, Meldung::NeuesSpielFrage);
    EXPECT_EQ(frage.sounds, std::vector<shell::Klang>{shell::Klang::Frage});
    EXPECT_FALSE(spiel.imgNaechsterLevel() || spiel.imgWiederholen()) << "hidden even on Nein";
    EXPECT_TRUE(spiel.WiederholenAngeboten());
    EXPECT_EQ(spiel.Punkte(), 4);

    naechstesFeld(ohnePaar());
    schritt(spiel.NeuesSpielBestaetigt());
    // The confirmed new game starts level 1 from a total of 0 and withdraws the repeat.
    EXPECT_EQ(spiel.Level(), 1);
    EXPECT_EQ(spiel.Punkte(), 0);
    EXPECT_EQ(spiel.anzeige().Punkte, 0);
    EXPECT_EQ(spiel.lblMeldung(), Meldezeile::Leer);
    EXPECT_FALSE(spiel.WiederholenAngeboten());
}

TEST_F(LevelTest, NewGameAfterTheEndStartsAtLevelOne)
{
    schritt(neuesSpiel(einZug()));
    levelBisZumEnde();
    naechstesFeld(einZug());
    schritt(spiel.NaechsterLevelKlicken());
    levelBisZumEnde();
    schritt(spiel.WiederholenKlicken());
    bisLevel(5, ohnePaar());
    ASSERT_EQ(spiel.Level(), 5);
    // The setup leaves points, a start total and one repeat, so the check below shows that each of
    // them is reset.
    ASSERT_TRUE(spiel.Punkte() > 0 && spiel.StartPunkte() > 0 && spiel.Wiederholt() == 1);
    naechstesFeld(ohnePaar());
    schritt(spiel.NeuesSpielNachEnde());
    // NeuesSpielNachEnde clears all of these and starts level 1 as a running game.
    EXPECT_EQ(spiel.Level(), 1);
    EXPECT_EQ(spiel.Punkte(), 0);
    EXPECT_EQ(spiel.StartPunkte(), 0);
    EXPECT_EQ(spiel.Wiederholt(), 0);
    EXPECT_EQ(spiel.anzeige().Level, 1);
    EXPECT_FALSE(spiel.KeinSpiel());
}

TEST_F(LevelTest, MarginGivesTheStonesTheirPicturesBackAndKeepsTheMarks)
{
    schritt(neuesSpiel(gruppe({57, 67})));
    spiel.ZelleZeigen(57);
    spiel.RandZeigen();
    // The margin gives the stones their normal pictures back and clears the status line, but the
    // marks of the hovered group stay.
    EXPECT_EQ(spiel.feld().bild(57), (Bild{Satz::Bild, 1}));
    EXPECT_EQ(spiel.feld().lblSumme().art, Statuszeile::Art::Leer);
    EXPECT_TRUE(spiel.feld().istMarkiert(67));
}

} // namespace
