// The texts of the shell's windows in this game, written out, and two of them on screen.
#include "shell/testing/ShellTexte.h"
#include "shell/Bestenliste.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Twips.h"
#include "shell/ui/frmBeste.h"
#include "tippfuchs/tests/SpielfeldFixture.h"
#include "tippfuchs/ui/TippfuchsProfil.h"

#include <QLabel>
#include <QTest>

#include <fstream>

TEST(ShellTexteTest, MessageWindowsAndBestList)
{
    // The profile is built with version 3.1.0, and the titles below show the game name and version
    // separated by two spaces.
    const shell::Profil p = tippfuchs::tippfuchsProfil({3, 1, 0});
    shell::pruefeFenster(p, {.titelOk = "Tippfuchs  Vers.: 3.1.0",
                             .titelJa = "Tippfuchs  Vers.: 3.1.0",
                             .handbuchOk = "Meldefenster.pdf",
                             .handbuchJa = "Meldefenster.pdf",
                             .okTip = "Fenster schließen"});
    // The two no-place texts differ only in the spaces around the list name. The best list shows
    // two digits, with the units digit at 4050 twips from the left.
    shell::pruefeBeste(
        p,
        {.texte = {.frageOben = "Sehr gut!!\r\nDu hast eine neue Bestmarke erreicht.",
                   .frageUnten = "Möchtest Du dich in die Liste der »Besten Spieler« eintragen?",
                   .keinPlatzOben = "Ein Eintrag in die Liste der » Besten Spieler «\r\nist "
                                    "leider nicht möglich!",
                   .keinPlatzUnten = "Mehr Erfolg beim nächsten » Spiel «.",
                   .leseFehlerMelden = true,
                   .keinPlatzObenGefunden =
                       "Ein Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!",
                   .leseFehlerOben =
                       "Die Daten für » Beste Spieler «\r\nkonnten nicht gelesen werden!",
                   .leseFehlerUnten = "Fehlernummer: ",
                   .speicherFehlerOben =
                       "Die Werte für » Beste Spieler «\r\nkonnten nicht gespeichert werden.",
                   .speicherFehlerUnten = "Fehler beim Speichern",
                   .leerenOben = "\r\nBist Du sicher,\r\ndass Du alle Einträge löschen möchtest?",
                   .leerenUnten = "\r\n»Einträge löschen« bestätigen",
                   .spalte = "Versuche"},
         .handbuch = "Bestespieler.pdf",
         .handbuchOhneTest = false,
         .stellen = 2,
         .einerLinksTwips = 4050});
    // The window width comes from the profile and is checked again on screen below.
    EXPECT_EQ(p.besteBreiteTwips, 4980) << "width of the best-players window";
}

// The best-players window of the game's profile, on the game's window fixture.
class ShellTexteFenster : public tippfuchs::test::SpielfeldFixture {
protected:
    void SetUp() override
    {
        tippfuchs::test::SpielfeldFixture::SetUp();
        // The data folder must exist before the best list is prepared, and one name is filled in
        // afterwards.
        u->DatenOrdnerEinrichten();
        shell::BesteListeVorbereiten(*u);
        u->beste.lstName[0] = "Anna";
        u->BesteEintragen = false;
    }
};

TEST_F(ShellTexteFenster, BestPlayersWindowAsksInformallyAndShowsTwoDigits)
{
    shell::frmBeste fenster(*u);
    fenster.open();
    // The profile's twip sizes reach the widgets through shell::tw.
    EXPECT_EQ(fenster.width(), shell::tw(4980));
    EXPECT_EQ(fenster.imgDiggi[0]->x(), shell::tw(4050));
    // With two places, the second digit picture is shown and the third is hidden.
    EXPECT_TRUE(fenster.imgDiggi[1]->isVisibleTo(&fenster));
    EXPECT_FALSE(fenster.imgDiggi[2]->isVisibleTo(&fenster));

    // A stub file is written so that F1 has a document to open; the test platform records each
    // document it opens.
    std::ofstream(programm.file("Bestespieler.pdf")) << "%PDF";
    QTest::keyClick(&fenster, Qt::Key_F1);
    EXPECT_EQ(plattform->documentsOpened,
              std::vector<std::string>{programm.file("Bestespieler.pdf")});

    // The scripted answer is queued before the click, and exactly one question is expected: the
    // question about clearing the list.
    dialoge.antworte(2);
    QTest::mouseClick(fenster.lblClear, Qt::LeftButton);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nBist Du sicher,\r\ndass Du alle Einträge löschen möchtest?");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\n»Einträge löschen« bestätigen");
}
