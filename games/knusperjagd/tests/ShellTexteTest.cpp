// The texts of the shell's windows in this game, written out, and two of them on screen.
#include "shell/testing/ShellTexte.h"
#include "knusperjagd/tests/FresslingFixture.h"
#include "knusperjagd/ui/KnusperjagdProfil.h"
#include "shell/Bestenliste.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/frmBesteAlt.h"

#include <QLabel>
#include <QTest>

#include <fstream>

// Version {1, 0, 0} of the profile shows up as "1.0.0" in both window titles.
TEST(ShellTexteTest, MessageWindowsAndBestList)
{
    const shell::Profil p = knusperjagd::knusperjagdProfil({1, 0, 0});
    shell::pruefeFenster(p, {.titelOk = "Knusperjagd Vers.: 1.0.0",
                             .titelJa = "Knusperjagd Vers.: 1.0.0",
                             .handbuchOk = "meldefenster.pdf",
                             .handbuchJa = "meldefenster.pdf",
                             .okTip = "Fenster schließen"});
    // The profile uses the older window set, so the best-list checks below go through
    // frmBesteAlt's texts.
    EXPECT_TRUE(p.alteFenster);
    // The older window has no digits and no column head; those fields go unused.
    shell::pruefeBeste(
        p,
        {.texte = {.frageOben = "Sehr gut!!\r\nDu hast eine neue Bestmarke erreicht.",
                   .frageUnten = "Möchtest Du dich in die Liste der »Besten Spieler« eintragen?",
                   .keinPlatzOben =
                       "Ein Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!",
                   .keinPlatzUnten = "Mehr Erfolg beim nächsten »Spiel«.",
                   .leseFehlerMelden = true,
                   .keinPlatzObenGefunden = "",
                   .leseFehlerOben =
                       "Die Daten für »Beste Spieler«\r\nkonnten nicht gelesen werden!",
                   .leseFehlerUnten = "Fehlernummer: ",
                   .speicherFehlerOben =
                       "Die Werte für »Beste Spieler«\r\nkonnten nicht gespeichert werden.",
                   .speicherFehlerUnten = "\r\nFehler beim Speichern",
                   .leerenOben = "\r\nBist Du sicher,\r\ndass Du alle Einträge löschen möchten?",
                   .leerenUnten = "\r\n»Einträge löschen« bestätigen",
                   .spalte = "Punkte"},
         .handbuch = "Bestespieler_neu.pdf",
         .handbuchOhneTest = false,
         .stellen = 6,
         .einerLinksTwips = 4830});
}

// The best-players window of the game's profile, on the game's window fixture.
class ShellTexteFenster : public knusperjagd::test::FresslingFixture {
protected:
    // The data folder and the best list must exist before the window opens. The first entry gets a
    // name so the list is not empty, and BesteEintragen is false so the window only shows the list
    // rather than asking for an entry.
    void SetUp() override
    {
        knusperjagd::test::FresslingFixture::SetUp();
        u->DatenOrdnerEinrichten();
        shell::BesteListeVorbereiten(*u);
        u->beste.lstName[0] = "Anna";
        u->BesteEintragen = false;
    }
};

TEST_F(ShellTexteFenster, OlderBestPlayersWindowAsksInItsOwnWordsAndOpensItsManual)
{
    shell::frmBesteAlt fenster(*u);
    fenster.open();
    // Writes the manual into the program folder first, so F1 has an existing file to open.
    std::ofstream(programm.file("Bestespieler_neu.pdf")) << "%PDF";
    QTest::keyClick(&fenster, Qt::Key_F1);
    // F1 opens exactly one document, the manual named in the profile.
    EXPECT_EQ(plattform->documentsOpened,
              std::vector<std::string>{programm.file("Bestespieler_neu.pdf")});

    // Sets in advance the answer to the next dialog, which the delete button raises.
    dialoge.antworte(2);
    QTest::mouseClick(fenster.cmdLoeschen, Qt::LeftButton);
    // Exactly one confirmation appears, and its two texts are the leeren texts checked above.
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].oben,
              "\r\nBist Du sicher,\r\ndass Du alle Einträge löschen möchten?");
    EXPECT_EQ(dialoge.gezeigt[0].unten, "\r\n»Einträge löschen« bestätigen");
}
