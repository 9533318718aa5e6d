// What the three patiences share of their windows: the information menu, the labels over
// the painted buttons and the card pictures on their places.
#include "cards/ui/PatienceMenues.h"
#include "cards/ui/CardPictureStore.h"
#include "cards/ui/KartenPlatz.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Twips.h"

#include <QLabel>
#include <QTest>

#include <fstream>
#include <string>
#include <vector>

namespace cards {
namespace {

// Before each test, SetUp prepares the sound files and runs the sound test, so the test can then
// check the BLIP.WAV entries in plattform->soundsPlayed.
class PatienceTest : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        soundDateien();
        u->Soundtest();
    }

    // The information menu; what it ran besides the windows, in order.
    void info(int index)
    {
        // Passes the manual's file name, the message's upper and lower text, a placement 500 twips
        // right and 700 down, and callbacks for the list, pausing and resuming, each logging its
        // step.
        patienceInfo(*u,
                     {"Anleitung.pdf", "oben", "unten", shell::Platzierung::versatz(500, 700),
                      [this] { schritte.push_back("liste"); },
                      [this] { schritte.push_back("anhalten"); },
                      [this] { schritte.push_back("weiter"); }},
                     index);
    }

    std::vector<std::string> schritte;
};

TEST_F(PatienceTest, InformationTextPlaysBlipAndHoldsTheTimersAroundIt)
{
    // Logging when the message opens shows that the timers are held before it and resumed after
    // it.
    dialoge.beimOeffnen = [this] { schritte.push_back("meldung"); };
    dialoge.bestaetige();
    info(2);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben, "oben");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "unten");
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, 500);
    EXPECT_EQ(dialoge.gezeigt[0].platz.dyTwips, 700);
    // Pausing, the message and resuming appear in exactly this order.
    EXPECT_EQ(schritte, (std::vector<std::string>{"anhalten", "meldung", "weiter"}));
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"BLIP.WAV"});
}

TEST_F(PatienceTest, EntryFourShowsTheListAndTheManualOpensOnlyWhenItExists)
{
    // Entry 4 runs only the list callback, shows no message and still plays the blip.
    info(4);
    EXPECT_EQ(schritte, std::vector<std::string>{"liste"});
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"BLIP.WAV"});

    // While Anleitung.pdf is missing from the program folder, entries 3 and 1 open nothing; once
    // the file is written, entry 1 opens exactly one document.
    info(3);
    info(1);
    EXPECT_TRUE(plattform->documentsOpened.empty());
    std::ofstream(programm.path() + "/Anleitung.pdf") << "pdf";
    info(1);
    EXPECT_EQ(plattform->documentsOpened.size(), 1u);
    EXPECT_EQ(schritte, std::vector<std::string>{"liste"});
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(PatienceTest, ClickLabelsStandWhereGivenWithTheirSizeTipAndCommand)
{
    QWidget tisch;
    shell::KlickBild* anleitung = nullptr;
    shell::KlickBild* neu = nullptr;
    shell::KlickBild* ende = nullptr;
    // Each entry gives the pointer to fill, its place in twips and its command; the label's size
    // and tool tip are not given here, so the checks below show what each label gets.
    patienceKlickLabels(&tisch, {anleitung, {450, 1350}, [this] { schritte.push_back("1"); }},
                        {neu, {420, 3630}, [this] { schritte.push_back("neu"); }},
                        {ende, {480, 5520}, [this] { schritte.push_back("ende"); }});
    ASSERT_NE(anleitung, nullptr);
    ASSERT_NE(neu, nullptr);
    ASSERT_NE(ende, nullptr);
    // The place comes from the entry, and the size of 645 by 1425 twips from the label itself.
    EXPECT_EQ(neu->geometry(),
              QRect(shell::tw(420), shell::tw(3630), shell::tw(645), shell::tw(1425)));
    EXPECT_EQ(anleitung->size(), QSize(shell::tw(555), shell::tw(675)));
    EXPECT_EQ(ende->size(), QSize(shell::tw(585), shell::tw(645)));
    EXPECT_EQ(anleitung->toolTip(), QStringLiteral("Spielanleitung"));
    EXPECT_EQ(neu->toolTip(), QStringLiteral("Neues Spiel"));
    EXPECT_EQ(ende->toolTip(), QStringLiteral("Spiel beenden"));
    EXPECT_EQ(neu->cursor().shape(), Qt::BitmapCursor) << "the hand cursor";
    // Clicked out of order, to show that each label runs only its own command.
    for (QWidget* label : {static_cast<QWidget*>(ende), static_cast<QWidget*>(anleitung),
                           static_cast<QWidget*>(neu)}) {
        QTest::mouseClick(label, Qt::LeftButton);
    }
    EXPECT_EQ(schritte, (std::vector<std::string>{"ende", "1", "neu"}));
}

TEST(KartenBild, APlaceTakesItsPicturesSizeOnlyWhenAskedAndNeverFromTheEmptyPicture)
{
    QLabel platz;
    platz.resize(10, 10);
    // Without a size argument, the place keeps its 10 by 10 size.
    bild(&platz, PictureId::face(3, 5));
    EXPECT_EQ(platz.pixmap().cacheKey(), pixmapOf(PictureId::face(3, 5)).cacheKey());
    EXPECT_EQ(platz.size(), QSize(10, 10));

    bild(&platz, PictureId::face(3, 5), PlatzGroesse::VomBild);
    EXPECT_EQ(platz.size(), pixmapOf(PictureId::face(3, 5)).size());
    const QSize karte = platz.size();
    // The empty picture leaves the size the place had before.
    bild(&platz, PictureId::empty(), PlatzGroesse::VomBild);
    EXPECT_TRUE(platz.pixmap().isNull());
    EXPECT_EQ(platz.size(), karte);
}

} // namespace
} // namespace cards
