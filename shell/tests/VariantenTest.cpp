// Where one game's use of the shell differs from the others'.
#include "platform/core/Files.h"
#include "shell/Bestenliste.h"
#include "shell/testing/AbgeschnitteneTexte.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Twips.h"
#include "shell/ui/frmBeste.h"
#include "shell/ui/frmBesteAlt.h"
#include "shell/ui/frmMsgJa.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <fstream>

using namespace shell;

class VariantenTest : public ShellFixture {
protected:
    // The order matters: BesteListeVorbereiten writes the list into the data folder that
    // DatenOrdnerEinrichten has just set up.
    void start(const Profil& p)
    {
        neu(p);
        u->DatenOrdnerEinrichten();
        BesteListeVorbereiten(*u);
    }
};

TEST_F(VariantenTest, OwnSoundTableAskingForTheCardAtEveryPlay)
{
    Profil p = probeProfil();
    p.sounds = {"WHOOSH.WAV", "FRAGE.WAV", "FEHLER.WAV", "BLIP.WAV", "START.WAV", "TADA.WAV"};
    p.soundkarteJedesMal = true;
    neu(p);
    soundDateien();
    u->Soundtest();
    // In this table 5 is START.WAV. With soundkarteJedesMal the card is asked at each play, so 6
    // stays silent once the outputs are gone, despite the earlier Soundtest.
    u->SpieleSound(5);
    plattform->setAudioOutputs(0);
    u->SpieleSound(6);
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"START.WAV"});
}

TEST_F(VariantenTest, FolderFailurePlaysItsOwnFileWhateverTheSwitches)
{
    Profil p = probeProfil();
    p.ordnerFehlerDatei = "CHIMES.WAV";
    neu(p);
    std::ofstream(programm.file("CHIMES.WAV")) << "RIFF";
    // SoundAn is off and Soundtest never ran, yet the profile's own failure sound must still play.
    u->SoundAn = false;
    plattform->setFolderCreationFails(true);
    dialoge.bestaetige();
    u->DatenOrdnerEinrichten();
    EXPECT_EQ(plattform->soundsPlayed, std::vector<std::string>{"CHIMES.WAV"});
}

TEST_F(VariantenTest, EntryFollowsEveryAnswerWithoutSounds)
{
    Profil p = probeProfil();
    p.besteImmerEintragen = true;
    p.besteSounds = false;
    start(p);
    soundDateien();
    u->Soundtest();
    // Answer 2 to the question still leads to the name entry, since besteImmerEintragen is set.
    // Tom must become the first line, and with besteSounds false nothing plays even though a card
    // was found.
    dialoge.antworte(2);
    dialoge.tippeName("Tom");
    PruefeBestmarke(*u, 20000);
    EXPECT_EQ(haupt.externesEnde, 1);
    EXPECT_EQ(platform::readTextFile(BesteDatei(*u)).lines[0], "Tom");
    EXPECT_TRUE(plattform->soundsPlayed.empty());
}

TEST_F(VariantenTest, SecondFormOfTheCheckHasItsOwnRefusal)
{
    Profil p = probeProfil();
    p.besteStandard = {15, 15, 15, 15, 15};
    p.kleinerIstBesser = true;
    p.besteTexte.keinPlatzObenGefunden = "Ein Eintrag in die Liste der »Besten Spieler«";
    start(p);
    u->BesteEintragen = true;
    dialoge.bestaetige();
    // With kleinerIstBesser and every default at 15, a score of 15 finds no place. The profile's
    // own refusal text is shown, and BesteEintragen stays true.
    PruefeBestmarke(*u, 15, BestmarkenForm::Gefunden);
    EXPECT_EQ(dialoge.gezeigt.back().oben, "Ein Eintrag in die Liste der »Besten Spieler«");
    EXPECT_TRUE(u->BesteEintragen) << "the second form leaves it as it was";
    EXPECT_EQ(haupt.externesEnde, 1);
}

TEST_F(VariantenTest, WindowWithoutKeysIgnoresF1)
{
    Profil p = probeProfil();
    p.besteOhneTasten = true;
    start(p);
    // The manual file exists, so only besteOhneTasten can explain why F1 opens nothing.
    std::ofstream(programm.file("BesteSpieler.pdf")) << "%PDF";
    frmBeste fenster(*u);
    fenster.open();
    QTest::keyClick(&fenster, Qt::Key_F1);
    EXPECT_TRUE(plattform->documentsOpened.empty());
}

TEST_F(VariantenTest, FewDigitPlacesForTries)
{
    Profil p = probeProfil();
    p.besteStellen = 2;
    p.besteEinerLinksTwips = 4050;
    start(p);
    frmBeste fenster(*u);
    fenster.open();
    // With besteStellen 2 only digits 0 and 1 are shown, and digit 0 sits at tw(4050).
    EXPECT_TRUE(fenster.imgDiggi[1]->isVisibleTo(&fenster));
    EXPECT_FALSE(fenster.imgDiggi[2]->isVisibleTo(&fenster));
    EXPECT_EQ(fenster.imgDiggi[0]->x(), tw(4050));
}

TEST_F(VariantenTest, OlderQuestionWindowClosesWithoutAnAnswer)
{
    Profil p = probeProfil();
    p.alteFenster = true;
    neu(p);
    u->MeldungsAntwort = 1;
    frmMsgJa fenster(*u);
    fenster.open();
    // Closing without an answer overwrites the earlier 1 with 3 and hides the window.
    fenster.OhneAntwortSchliessen();
    EXPECT_EQ(u->MeldungsAntwort, 3);
    EXPECT_FALSE(fenster.isVisible());
}

class AlteBesteTest : public VariantenTest {
protected:
    void SetUp() override
    {
        VariantenTest::SetUp();
        Profil p = probeProfil();
        p.alteFenster = true;
        p.handbuchBeste = "Bestespieler_neu.pdf";
        start(p);
        // The score 9700 is entered at place 1 with entry mode on, so each test here starts in
        // entry mode.
        u->beste.eintragen(1, 9700);
        u->BestePlatz = 1;
        u->BesteEintragen = true;
    }
};

TEST_F(AlteBesteTest, EntryModeMarksTheRowAndTakesTheName)
{
    frmBesteAlt fenster(*u);
    fenster.open();
    EXPECT_TRUE(fenster.imgEintrag[1]->isVisibleTo(&fenster));
    EXPECT_FALSE(fenster.imgEintrag[0]->isVisibleTo(&fenster));
    EXPECT_TRUE(fenster.lblName[1]->text().isEmpty());
    // Row 1 is marked and its name is left empty for the entry. lblName[6] shows the score 9700,
    // and the delete button is hidden while entering.
    EXPECT_EQ(fenster.lblName[6]->text(), "9700");
    EXPECT_FALSE(fenster.cmdLoeschen->isVisibleTo(&fenster));
    fenster.txtEingabe->setText("Lena");
    QTest::mouseClick(fenster.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(platform::readTextFile(BesteDatei(*u)).lines[1], "Lena");
}

// Any name the entry box takes shows whole: in Arial 12 bold where it fits, else on two
// lines, broken between words where that costs no more than a pixel, in a readable size.
TEST_F(AlteBesteTest, LongNamesShowWholeOnTwoLines)
{
    u->beste.ausZeilen(langeNamenZeilen());
    u->beste.lstName[4] = "Anna";
    u->BesteEintragen = false;
    frmBesteAlt fenster(*u);
    fenster.open();
    EXPECT_EQ(abgeschnitteneTexte(&fenster), std::vector<std::string>{});
    for (std::size_t i = 0; i < 5; ++i) {
        const QString name = QString::fromStdString(u->beste.lstName[i]);
        QString zeilen = fenster.lblName[i]->text();
        // Entries 0 to 3 break onto two lines at no less than 9 px. Anna, at index 4, stays on one
        // line at 16 px or more. With spaces and line breaks removed, each label must equal its
        // name.
        EXPECT_EQ(zeilen.count(QLatin1Char('\n')), i < 4 ? 1 : 0) << i;
        EXPECT_EQ(zeilen.replace(QLatin1Char('\n'), QString()).remove(QLatin1Char(' ')),
                  QString(name).remove(QLatin1Char(' ')))
            << i;
        EXPECT_GE(fenster.lblName[i]->font().pixelSize(), i < 4 ? 9 : 16) << i;
    }
    EXPECT_EQ(fenster.lblName[3]->text(), "Müßiggänger\nÖlüberschuß ÄÖÜäöß") << "between words";
}

TEST_F(AlteBesteTest, CloseBoxInEntryModeStillTakesTheEntry)
{
    frmBesteAlt fenster(*u);
    fenster.open();
    fenster.close();
    // Closing by the close box still writes the entry, with Spieler as the name since none was
    // typed.
    EXPECT_EQ(platform::readTextFile(BesteDatei(*u)).lines[1], "Spieler");
}

TEST_F(AlteBesteTest, EmptyingAsksWhateverTheNames)
{
    BesteListeEinlesen(*u); // five times "Niemand"
    ASSERT_TRUE(u->beste.nurNiemand());
    u->BesteEintragen = false;
    // The question is asked even when every name is Niemand, and after either answer, 2 or 1, the
    // window closes.
    for (int antwort : {2, 1}) {
        frmBesteAlt fenster(*u);
        fenster.open();
        EXPECT_TRUE(fenster.cmdLoeschen->isVisibleTo(&fenster));
        dialoge.gezeigt.clear();
        dialoge.antworte(antwort);
        QTest::mouseClick(fenster.cmdLoeschen, Qt::LeftButton);
        ASSERT_EQ(dialoge.gezeigt.size(), 1u) << antwort;
        EXPECT_EQ(dialoge.gezeigt[0].art, ScriptedDialoge::Art::Frage);
        EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\n»Einträge löschen« bestätigen");
        EXPECT_FALSE(fenster.isVisible());
    }
    EXPECT_TRUE(dialoge.allesBeantwortet());
}

TEST_F(AlteBesteTest, ViewShowsEmptyingAndF1ReportsAMissingViewer)
{
    u->BesteEintragen = false;
    frmBesteAlt fenster(*u);
    fenster.open();
    EXPECT_TRUE(fenster.cmdLoeschen->isVisibleTo(&fenster));
    EXPECT_FALSE(fenster.txtEingabe->isVisibleTo(&fenster));
    std::ofstream(programm.file("Bestespieler_neu.pdf")) << "%PDF";
    plattform->setDocumentsOpen(false);
    dialoge.bestaetige();
    QTest::keyClick(&fenster, Qt::Key_F1);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    // F1 finds the manual file, but the viewer fails to open it. The one message is shown at
    // dxTwips 100.
    EXPECT_EQ(dialoge.gezeigt[0].platz.dxTwips, 100);
    EXPECT_EQ(dialoge.gezeigt[0].unten, "Entsprechende Programme, auch kostenlos, finden Sie im "
                                        "Internet und einschlägigen Computerzeitungen.");
}
