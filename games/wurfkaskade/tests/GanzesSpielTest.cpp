// A whole game played by clicks, from the first throw to the best list.
#include "wurfkaskade/tests/SpielFeldFixture.h"

#include "platform/core/Files.h"

#include <QAction>

#include <filesystem>

using namespace wurfkaskade;
using namespace wurfkaskade::test;

namespace {

using GanzesSpielTest = SpielFeldFixture;

// A street, scoring 2000 on any attempt.
const std::vector<int> strasse{1, 2, 3, 4, 5};

TEST_F(GanzesSpielTest, AWholeGameByClicksEndsInTheBestList)
{
    frmSpielFeld& f = starte();
    klick(f.lblStart);
    EXPECT_FALSE(f.lblStart->isVisible());
    // The new-game menu entry is disabled while a game runs and enabled again after it.
    EXPECT_FALSE(f.mnuSpiel[1]->isEnabled());
    EXPECT_EQ(text(f.lblInfo), "Klicke auf »Würfeln«");
    EXPECT_EQ(augen(), (std::vector<int>{0, 0, 0, 0, 0}));
    // Before the first take the total shows blank, and the attempt number is right-aligned.
    EXPECT_EQ(anzeige(f.imgErgibt), "     ");
    EXPECT_EQ(anzeige(f.imgVersuche), " 1");

    // Attempt 1: the dice spin, clicks on them change nothing, then they land.
    klick(f.cmdWurf);
    EXPECT_FALSE(f.cmdWurf->isVisible());
    EXPECT_FALSE(f.cmdGenug->isVisible());
    EXPECT_FALSE(f.timStarten->isActive());
    f.timDrehen_Timer();
    EXPECT_TRUE(zeigt(f.imgWurf[4], frmBilder::instance().imgDreh[1]));
    klick(f.imgWurf[0]);
    EXPECT_TRUE(f.imgWurf[0]->isVisible()) << "a spinning die is not held";
    // Queued before the stop tick, which draws the five values.
    zufall.push({1, 1, 1, 5, 2});
    f.timStopp_Timer();
    EXPECT_FALSE(f.timDrehen->isActive());
    EXPECT_EQ(augen(), (std::vector<int>{1, 1, 1, 5, 2}));
    // 1000 for the triple of ones plus 50 for the five.
    EXPECT_EQ(anzeige(f.imgDiggi), "1050");
    EXPECT_EQ(text(f.lblInfo), "Klicke auf »Würfeln«  oder  »Übernehmen«");
    EXPECT_EQ(text(f.lblWurf), "Noch zwei mal Würfeln");
    EXPECT_EQ(text(f.lblAuswahl), "Wähle aus, welche(n) Würfel Du halten möchtest!");
    EXPECT_EQ(plattform->soundsPlayed.back(), "WHOOSH.WAV");

    for (std::size_t i = 0; i < 3; ++i) {
        klick(f.imgWurf[i]);
        EXPECT_TRUE(f.imgHalten[i]->isVisible() && !f.imgWurf[i]->isVisible()) << i;
    }
    EXPECT_EQ(plattform->soundsPlayed.back(), "ding.wav");
    // Only the two free dice are thrown, so two values are queued; with the three held ones they
    // make four ones and a three.
    wirf({1, 3});
    EXPECT_EQ(augen(), (std::vector<int>{1, 1, 1, 1, 3}));
    // The triple of ones gives 1000 and the fourth one 100: 1100.
    EXPECT_EQ(anzeige(f.imgDiggi), "1100");
    EXPECT_EQ(text(f.lblWurf), "Noch ein mal Würfeln");
    klick(f.cmdGenug);
    EXPECT_EQ(augen(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(anzeige(f.imgErgibt), " 1100");
    EXPECT_EQ(anzeige(f.imgVersuche), " 2");
    EXPECT_EQ(anzeige(f.imgDiggi), "    ");
    EXPECT_EQ(text(f.lblInfo), "Klicke auf  »Würfeln« ");

    // Attempt 2: three throws, then only the take is left.
    wirf({2, 2, 3, 4, 6});
    wirf({2, 2, 3, 4, 6});
    // {6, 6, 6, 1, 1} scores 600 for the sixes plus 200 for the two single ones: 800.
    wirf({6, 6, 6, 1, 1});
    EXPECT_FALSE(f.cmdWurf->isVisible());
    EXPECT_EQ(text(f.lblInfo), "Klicke auf  »Übernehmen«");
    EXPECT_EQ(text(f.lblWurf), "");
    klick(f.imgWurf[0]);
    EXPECT_FALSE(f.imgHalten[0]->isVisible()) << "no holding after the third throw";
    EXPECT_EQ(anzeige(f.imgDiggi), " 800");
    klick(f.cmdGenug);

    // Attempts 3 to 20: a street each; the last takes the total into the best list.
    for (int versuch = 3; versuch <= VersucheJeSpiel; ++versuch) {
        wirf(strasse);
        if (versuch == VersucheJeSpiel) {
            dialoge.antworte(1);
            dialoge.tippeName("Anna");
        }
        klick(f.cmdGenug);
        if (versuch == VersucheJeSpiel - 1) {
            EXPECT_EQ(text(f.lblAuswahl), "Viel Erfolg beim letzten Versuch.");
        }
    }

    // Two dialogs: the new-best message, then the list where the name is entered.
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "Sehr gut!!\r\nDu hast eine neue Bestmarke erreicht.");
    EXPECT_TRUE(dialoge.gezeigt[1].eintragen);
    const platform::TextFile liste = platform::readTextFile(bestePfad());
    // Five names come first, then five scores; 37900 is 1100 + 800 + 18 × 2000, placed above the
    // default entries.
    EXPECT_EQ(liste.lines,
              (std::vector<std::string>{"Anna", "Niemand", "Niemand", "Niemand", "Niemand", "37900",
                                        "10000", "9500", "9000", "8500"}));

    // Ready for the next game, the final total and attempt 21 on view.
    EXPECT_EQ(anzeige(f.imgErgibt), "37900");
    // The attempt counter stays at 21 after the game.
    EXPECT_EQ(anzeige(f.imgVersuche), "21");
    EXPECT_EQ(augen(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(text(f.lblInfo), "Klicke auf  »Neues Spiel«");
    EXPECT_TRUE(f.lblStart->isVisible());
    EXPECT_TRUE(f.timStarten->isActive());
    EXPECT_TRUE(f.mnuSpiel[1]->isEnabled());
    EXPECT_FALSE(f.cmdWurf->isVisible());
    EXPECT_FALSE(f.cmdGenug->isVisible());
    EXPECT_TRUE(dialoge.allesBeantwortet());
}

// The last take shows the throw button and its line before the best-list check; only the
// end of the check takes them away. Once with a place in the list, once without.
TEST_F(GanzesSpielTest, TheThrowButtonStaysUntilTheBestListCheckIsOver)
{
    frmSpielFeld& f = starte();
    // Blick records what the window shows at the moment each dialog opens.
    struct Blick {
        bool wurf;
        bool genug;
        bool wurfPfeil;
        std::string info;
        std::string versuch;
    };
    std::vector<Blick> blicke;
    dialoge.beimOeffnen = [&] {
        blicke.push_back({f.cmdWurf->isVisible(), f.cmdGenug->isVisible(),
                          zeigt(f.imgWurfeln, frmBilder::instance().imgPfeilRechts[1]),
                          text(f.lblInfo), anzeige(f.imgVersuche)});
    };
    // Plays one game of streets, which earns a place, and one of no points, which only gets the
    // message.
    for (const bool platz : {true, false}) {
        klick(f.cmdNeu, cmdNeuStreifen);
        for (int versuch = 1; versuch < VersucheJeSpiel; ++versuch) {
            wirf(platz ? strasse : std::vector<int>{2, 2, 3, 4, 6});
            klick(f.cmdGenug);
        }
        wirf(platz ? strasse : std::vector<int>{2, 2, 3, 4, 6});
        if (platz) {
            dialoge.antworte(1);
            dialoge.tippeName("Anna");
        } else {
            dialoge.bestaetige();
        }
        // Only the dialogs of the last take are recorded.
        blicke.clear();
        klick(f.cmdGenug);

        ASSERT_EQ(blicke.size(), platz ? 2u : 1u) << "question and list, or the message";
        for (const Blick& blick : blicke) {
            EXPECT_TRUE(blick.wurf) << platz;
            EXPECT_FALSE(blick.genug) << platz;
            EXPECT_FALSE(blick.wurfPfeil) << platz;
            EXPECT_EQ(blick.info, "Klicke auf  »Würfeln« ") << platz;
            EXPECT_EQ(blick.versuch, "21") << platz;
        }
        // Once the check is over, the throw button goes and the info line asks for a new game.
        EXPECT_FALSE(f.cmdWurf->isVisible()) << platz;
        EXPECT_EQ(text(f.lblInfo), "Klicke auf  »Neues Spiel«") << platz;
        EXPECT_TRUE(dialoge.allesBeantwortet());
    }
}

// A game of 4100 points played on a list file as given; its entry is named "Neu".
class BestenDateiTest : public SpielFeldFixture {
protected:
    // Writes the list file, then plays four triples of ones (4000), one attempt of 100 and fifteen
    // of nothing. On the last take it answers the best-list question and names the entry.
    std::vector<std::string> spieleViertausendHundert(const std::vector<std::string>& datei)
    {
        std::filesystem::create_directories(datenOrdner());
        platform::writeTextFile(bestePfad(), datei);
        frmSpielFeld& f = starte();
        klick(f.lblStart);
        for (int versuch = 1; versuch <= VersucheJeSpiel; ++versuch) {
            if (versuch <= 4) {
                wirf({1, 1, 1, 2, 3}); // 1000
            } else {
                wirf(versuch == 5 ? std::vector<int>{1, 2, 2, 3, 4}
                                  : std::vector<int>{2, 2, 3, 4, 6});
            }
            if (versuch == VersucheJeSpiel) {
                dialoge.antworte(1);
                dialoge.tippeName("Neu");
            }
            klick(f.cmdGenug);
        }
        EXPECT_EQ(anzeige(f.imgErgibt), " 4100");
        EXPECT_TRUE(dialoge.allesBeantwortet()) << "the game reads its list silently";
        return platform::readTextFile(bestePfad()).lines;
    }
};

// Score lines that hold no whole number move down with their rows, as they were read,
// and leave the file only as the old fifth entry.
TEST_F(BestenDateiTest, DamagedScoreLinesAreSavedAsTheyWereRead)
{
    const auto gespeichert = spieleViertausendHundert(
        {"Karl", "Lüdia", "Moritz", "Nele", "Otto", " 7", "abc", "0x10", "99999999999", ""});
    // ' 7' counts as no score, so Neu takes the first row and every old row moves down one, with
    // Otto dropping off.
    EXPECT_EQ(gespeichert, (std::vector<std::string>{"Neu", "Karl", "Lüdia", "Moritz", "Nele",
                                                     "4100", " 7", "abc", "0x10", "99999999999"}));
}

// A row without a whole-number score holds no result: the new score takes the first one.
TEST_F(BestenDateiTest, ARowWithoutAWholeScoreIsAnOpenPlace)
{
    const auto gespeichert = spieleViertausendHundert(
        {"Anna", "Bert", "Carl", "Dora", "Emil", "9000", "x", "y", "8000", "7000"});
    // 9000 stays first and the x in row two is open, so Neu enters there ahead of 8000, and Emil
    // and 7000 drop off.
    EXPECT_EQ(gespeichert, (std::vector<std::string>{"Anna", "Neu", "Bert", "Carl", "Dora", "9000",
                                                     "4100", "x", "y", "8000"}));
}

TEST_F(GanzesSpielTest, AfterAGameANewGameIsConfirmed)
{
    frmSpielFeld& f = starte();
    klick(f.lblStart);
    for (int versuch = 1; versuch <= VersucheJeSpiel; ++versuch) {
        wirf({2, 2, 3, 4, 6});
        if (versuch == VersucheJeSpiel) {
            dialoge.bestaetige(); // no place in the list
        }
        klick(f.cmdGenug);
    }
    // A total of 0 shows as two zeros at the right.
    EXPECT_EQ(anzeige(f.imgErgibt), "   00");

    dialoge.antworte(2);
    // After a game, the start label asks first, and answer 2 keeps the ended game on view.
    klick(f.lblStart);
    EXPECT_EQ(dialoge.gezeigt.back().oben,
              "\r\nBist Du sicher,\r\ndass Du ein neues Spiel starten möchtest?");
    EXPECT_EQ(dialoge.gezeigt.back().platz.dxTwips, 300);
    EXPECT_FALSE(f.timStarten->isActive()) << "the arrow stays still";
    EXPECT_TRUE(f.imgStart->pixmap().isNull());
    EXPECT_EQ(anzeige(f.imgVersuche), "21");

    // Answer 1 confirms, bringing back attempt 1 and a blank total.
    dialoge.antworte(1);
    klick(f.lblStart);
    EXPECT_EQ(anzeige(f.imgVersuche), " 1");
    EXPECT_EQ(anzeige(f.imgErgibt), "     ");
    EXPECT_TRUE(f.cmdWurf->isVisible());
}

} // namespace
