// The main window: start-up, a deal and moves by clicks, the talon question, new game
// and quitting.
#include "platform/testing/Warten.h"
#include "stapelwacht/tests/SpielfeldFixture.h"

#include <algorithm>

using namespace stapelwacht;
using namespace stapelwacht::test;
using cards::PictureId;
using Art = shell::ScriptedDialoge::Art;

namespace {

// Adds one fixed deal to the fixture, so that the move, talon and new-game tests all start from
// the same table.
class SpielfeldTest : public SpielfeldFixture {
protected:
    // Bottom row 8, 9, then values that fit nothing near; the open card a 7.
    void gebenMitZuegen(QWidget* start = nullptr)
    {
        // karte(wert, farbe) is 13 * farbe + wert - 1, so the Karo 8 on place 18 is card 7 and the
        // open Karo 7 is card 6; only places 18 and 19 fit at first.
        geben({karte(8, 0), karte(9, 0), karte(4, 0), karte(4, 1), karte(4, 2), karte(4, 3),
               karte(12, 0), karte(12, 1), karte(12, 2), karte(12, 3), karte(7, 0)},
              start);
    }
};

TEST_F(SpielfeldTest, StartShowsTheEmptyTableWithTheStartArrow)
{
    ASSERT_TRUE(starten());
    // The main window's title has no space after the colon, unlike the titles of the message
    // windows.
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Stapelwacht  Vers.:4.0.1"));
    for (int i = 0; i < PlatzAnzahl; ++i) {
        EXPECT_EQ(platzBild(i), PictureId::shadow()) << "place " << i;
    }
    EXPECT_EQ(bildVon(f().imgTalon), PictureId::shadow());
    EXPECT_EQ(bildVon(f().imgFrei), PictureId::shadow());
    for (int i = 0; i < 6; ++i) {
        // A digit of 10 is the blank picture, so every counter starts empty before the first deal.
        EXPECT_EQ(ziffer(f().imgDiggi[static_cast<std::size_t>(i)]), 10);
    }
    EXPECT_EQ(punkte(), "      ");
    EXPECT_TRUE(f().Timer1->isActive());
    EXPECT_EQ(f().Timer1->interval(), 300);
    f().Timer1->stop(); // the test drives the blink itself, however long the waits below take
    EXPECT_TRUE(f().imgStart->pixmap().isNull()) << "no arrow before the first tick";
    EXPECT_FALSE(f().Timer2->isActive());
    EXPECT_FALSE(f().imgNaechsterLevel->isVisible());
    EXPECT_TRUE(f().lblStart->isVisible());
    EXPECT_TRUE(f().mnuKartenbilder->isEnabled());
    EXPECT_TRUE(f().mnuSound->isEnabled());
    EXPECT_TRUE(f().isVisible());
    ASSERT_NE(ini->hintergrund(), nullptr);
    // The background window appears only after the main window's first paint, so the test polls
    // for it.
    EXPECT_TRUE(platform::warteBis([this] { return ini->hintergrund()->isVisible(); }))
        << "the background follows the main window's first paint";
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"START.WAV"});
    EXPECT_TRUE(dialoge.gezeigt.empty());

    // The score places stand side by side, units at the right.
    for (std::size_t i = 1; i < 6; ++i) {
        // Each score place ends one pixel left of the place before it, so index 0 is the rightmost
        // place and holds the units.
        EXPECT_EQ(f().imgPunkte[i]->geometry().right() + 1, f().imgPunkte[i - 1]->x());
        EXPECT_EQ(f().imgPunkte[i]->y(), f().imgPunkte[0]->y());
    }

    // Two ticks must show two different pictures, and the second must be arrow 0, so the blink
    // alternates the pictures.
    f().Timer1_Timer();
    const auto erstes = f().imgStart->pixmap().cacheKey();
    f().Timer1_Timer();
    EXPECT_NE(f().imgStart->pixmap().cacheKey(), erstes);
    EXPECT_EQ(f().imgStart->pixmap().cacheKey(), cards::imgPfeil(0).cacheKey());
}

TEST_F(SpielfeldTest, WithoutSoundCardTheSoundMenuIsOffAndNothingPlays)
{
    // With no audio output the sound menu is off, and not even START.WAV plays.
    plattform->setAudioOutputs(0);
    ASSERT_TRUE(starten());
    EXPECT_FALSE(f().mnuSound->isEnabled());
    EXPECT_FALSE(u->SoundAn);
    EXPECT_TRUE(plattform->soundsPlayed.empty());
}

// A second instance shows one message, starten() returns false and the main window never appears;
// no end question is asked.
TEST_F(SpielfeldTest, SecondInstanceReportsAndEndsWithoutQuestion)
{
    plattform->setProgramName("Stapelwacht");
    plattform->setOtherInstance(true);
    dialoge.bestaetige();
    EXPECT_FALSE(starten());
    EXPECT_TRUE(u->beendet());
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nEine Instanz von\r\nStapelwacht läuft bereits.");
    EXPECT_FALSE(f().isVisible());
}

TEST_F(SpielfeldTest, DealAndMovesByClicks)
{
    ASSERT_TRUE(starten());
    gebenMitZuegen();
    EXPECT_FALSE(f().cmdNeu->isVisibleTo(&f()));
    EXPECT_FALSE(f().mnuSpiel[1]->isEnabled());
    EXPECT_FALSE(f().Label3->isVisibleTo(&f()));
    EXPECT_FALSE(f().Timer1->isActive());
    EXPECT_EQ(platzBild(0), PictureId::back(1));
    EXPECT_EQ(platzBild(18), PictureId::face(1, karte(8, 0)));
    EXPECT_EQ(bildVon(f().imgFrei), PictureId::face(1, karte(7, 0)));
    EXPECT_EQ(bildVon(f().imgTalon), PictureId::back(1));
    // Digits 5 and 4 show 2 and 3, which matches 23 cards left after the 28 places and the open
    // card; one talon draw in the next test lowers digit 4 to 2.
    EXPECT_EQ(ziffer(f().imgDiggi[0]), 1);
    EXPECT_EQ(ziffer(f().imgDiggi[1]), 10);
    EXPECT_EQ(ziffer(f().imgDiggi[2]), 3);
    EXPECT_EQ(ziffer(f().imgDiggi[4]), 3);
    EXPECT_EQ(ziffer(f().imgDiggi[5]), 2);
    const QPoint unten = f().imgKarte[18]->pos();
    // shell::tw turns the twip position of the bottom row into pixels.
    EXPECT_EQ(unten, QPoint(shell::tw(1600), shell::tw(2070)));

    klickPlatz(18); // 8 onto 7
    EXPECT_EQ(bildVon(f().imgFrei), PictureId::face(1, karte(8, 0)));
    EXPECT_EQ(platzBild(18), PictureId::empty());
    // An emptied place is moved off the table rather than hidden; a new deal moves it back.
    EXPECT_LT(f().imgKarte[18]->x(), 0) << "moved off the table";
    // The draw is queued before the click on 19, because that removal frees place 9 and the card
    // is drawn during the click.
    ziehe({karte(10, 0)}); // place 9 is uncovered
    klickPlatz(19);        // 9 onto 8
    EXPECT_EQ(platzBild(9), PictureId::face(1, karte(10, 0)));
    // The label under the place holds the card number: karte(10, 0) is 9.
    EXPECT_EQ(f().lblKarte[9]->text(), QString::number(karte(10, 0)));
    klickPlatz(9); // 10 onto 9
    // Three moves in a row give 600, where the single move in NewGameAsksOnceAGameIsRunning gives
    // 100.
    EXPECT_EQ(punkte(), "   600");
    klickPlatz(20); // a 4 does not fit on the 10
    klickPlatz(3);  // face down
    EXPECT_EQ(platzBild(20), PictureId::face(1, karte(4, 0)));
    // Five clicks count as five moves, including the two that changed nothing.
    EXPECT_EQ(f().spiel().ZuegeInRunde(), 5);
    EXPECT_EQ(ziffer(f().imgDiggi[4]), 3) << "uncovering leaves the talon as it was";
    EXPECT_TRUE(dialoge.gezeigt.empty());
    // The three moves and the deal add only one sound after the start sound.
    EXPECT_EQ(plattform->soundsPlayed, (std::vector<std::string>{"START.WAV", "WHOOSH.WAV"}));
}

TEST_F(SpielfeldTest, TalonAsksWhileACardFits)
{
    ASSERT_TRUE(starten());
    gebenMitZuegen();
    // The answer is queued before the click. Answer 2 declines the question, so the open card
    // stays the 7.
    dialoge.antworte(2);
    klick(f().imgTalon);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nEs ist noch mindestens ein Spielzug möglich !");
    // The talon question is placed 500 twips to the left, and the credits in the sound-menu test
    // 500 twips to the right.
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, -500);
    EXPECT_EQ(bildVon(f().imgFrei), PictureId::face(1, karte(7, 0)));

    // Answer 1 turns the talon card over anyway, and that draw must be queued before the click.
    dialoge.antworte(1);
    ziehe({karte(2, 0)});
    klick(f().imgTalon);
    EXPECT_EQ(bildVon(f().imgFrei), PictureId::face(1, karte(2, 0)));
    EXPECT_EQ(ziffer(f().imgDiggi[4]), 2);
    EXPECT_EQ(ziffer(f().imgDiggi[5]), 2);
    EXPECT_EQ(plattform->soundsPlayed.back(), "FRAGE.WAV");
}

TEST_F(SpielfeldTest, NewGameAsksOnceAGameIsRunning)
{
    ASSERT_TRUE(starten());
    // With no game running, a click on lblNeu deals at once and asks nothing.
    gebenMitZuegen(f().lblNeu); // no game yet: deals at once
    EXPECT_TRUE(dialoge.gezeigt.empty());
    klickPlatz(18);
    EXPECT_EQ(punkte(), "   100");

    // Answer 3 keeps the running game: the round counter stays at 1.
    dialoge.antworte(3);
    klick(f().lblNeu);
    EXPECT_EQ(f().spiel().RundenZaehler(), 1);
    // Answer 1 redeals: the score is blank again and the level digit stays at 1.
    dialoge.antworte(1);
    gebenMitZuegen(f().lblNeu);
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[1].unten,
              "\r\nWenn Sie sich für »Ja« entscheiden,\r\nbeginnen Sie mit Null Punkten.");
    EXPECT_EQ(punkte(), "      ");
    EXPECT_EQ(ziffer(f().imgDiggi[0]), 1);
    EXPECT_EQ(platzBild(18), PictureId::face(1, karte(8, 0)));
    EXPECT_GE(f().imgKarte[18]->x(), 0) << "the new deal brings the place back";
}

// Every place goes onto the pile, each one up the ring from the open Zwei; the
// uncovered places draw their cards in the order the removals free them.
TEST_F(SpielfeldTest, EmptiedLayoutOffersTheNextLevel)
{
    // Values go up by one along this order: folge[m] gets (m + 1) % 13 + 2. For example, m = 0
    // gives place 18 a 3, m = 11 gives the ace value 14, and m = 12 gives the next Zwei.
    const std::vector<int> folge{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 9, 10, 11, 12,
                                 13, 14, 15, 16, 17, 3,  4,  5,  6,  7,  8, 0,  1,  2};
    std::array<int, 15> genommen{};
    // Each value takes its suits in turn, so no card is used twice; the open card is the third
    // Zwei.
    const auto naechste = [&genommen](int wert) { return karte(wert, genommen[wert]++); };
    std::array<int, PlatzAnzahl> karten{};
    for (std::size_t m = 0; m < folge.size(); ++m) {
        karten[static_cast<std::size_t>(folge[m])] = naechste(static_cast<int>(m + 1) % 13 + 2);
    }
    // The deal takes the bottom-row places and adds the open card at the end.
    std::vector<int> geben(karten.begin() + ErsterUntererPlatz, karten.end());
    geben.push_back(naechste(2));
    ASSERT_TRUE(starten());
    SpielfeldFixture::geben(geben);
    std::vector<int> aufgedeckt;
    for (int p : {9, 10, 11, 12, 13, 14, 15, 16, 17, 3, 4, 5, 6, 7, 8, 0, 1, 2}) {
        aufgedeckt.push_back(karten[static_cast<std::size_t>(p)]);
    }
    // All 18 uncovered cards are queued at once, in the same order as the clicks in folge free
    // their places.
    ziehe(aufgedeckt);
    for (int p : folge) {
        klickPlatz(p);
    }
    EXPECT_EQ(plattform->soundsPlayed.back(), "TADA.WAV");
    EXPECT_EQ(f().lblInfo2->text(), QStringLiteral("Gratulation:\nSpielstufe geschafft!"));
    EXPECT_TRUE(f().imgNaechsterLevel->isVisible());
    EXPECT_TRUE(dialoge.gezeigt.empty()) << "no message for an emptied layout";

    // The next level reuses the bottom row, with the Kreuz Zwei as the open card, and is started
    // by the next-level arrow.
    geben.back() = karte(2, 3);
    SpielfeldFixture::geben(geben, f().imgNaechsterLevel);
    // The level digit goes from 1 to 2, and digit 2 goes from 3 to 4.
    EXPECT_EQ(ziffer(f().imgDiggi[0]), 2);
    EXPECT_EQ(ziffer(f().imgDiggi[2]), 4);
    EXPECT_EQ(f().lblInfo2->text(), QString());
}

TEST_F(SpielfeldTest, QuittingAlwaysAsks)
{
    ASSERT_TRUE(starten());
    // Answer 3 cancels quitting; each of the three ways to quit shows the question again.
    dialoge.antworte(3);
    klick(f().lblEnde);
    EXPECT_TRUE(f().isVisible());
    EXPECT_FALSE(u->beendet());
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nSind Sie sicher,\r\ndass Sie das Spiel beenden möchten ?");

    dialoge.antworte(2);
    // Answer 2 does not quit either.
    QTest::keyClick(&f(), Qt::Key_Escape); // Esc reaches the hidden end button
    EXPECT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_FALSE(u->beendet());

    dialoge.antworte(1);
    f().mnuSpiel[3]->trigger();
    EXPECT_FALSE(f().isVisible());
    EXPECT_TRUE(u->beendet());
}

TEST_F(SpielfeldTest, SoundMenuSwitchesAndInformationShowsCredits)
{
    ASSERT_TRUE(starten());
    // Entries 1 and 2 of the sound menu are exclusive: triggering one unchecks the other.
    f().mnuRadau[2]->trigger();
    EXPECT_FALSE(u->SoundAn);
    EXPECT_FALSE(f().mnuRadau[1]->isChecked());
    EXPECT_TRUE(f().mnuRadau[2]->isChecked());
    f().mnuRadau[1]->trigger();
    EXPECT_TRUE(u->SoundAn);

    dialoge.bestaetige();
    f().mnuInfo[2]->trigger();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    // The credits come from the information menu's second entry, and their lower text names KDE.
    EXPECT_NE(dialoge.gezeigt[0].unten.find("KDE"), std::string::npos);
    for (const std::string& text : {dialoge.gezeigt[0].oben, dialoge.gezeigt[0].unten}) {
        // A heading, the authors and their web address.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
        EXPECT_NE(text.find("www."), std::string::npos) << text;
    }
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, 500);
    EXPECT_EQ(plattform->soundsPlayed.back(), "BLIP.WAV");

    // No manual file has been set up, so clicking the instructions label opens nothing.
    klick(f().lblSpielanleitung);
    EXPECT_TRUE(plattform->documentsOpened.empty()) << "no manual, nothing opens";
}

} // namespace
