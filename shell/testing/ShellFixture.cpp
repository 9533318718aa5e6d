/*
 * Builds the test world: a probe profile, a fake platform on two temporary folders, the scripted
 * seam, a probe main window and an Umgebung joining them. neu can be called again to switch
 * profiles, replacing the platform and the Umgebung. shellFensterAbgeschnitten drives the start-up
 * paths with measuring on, then measures each best-list message, each question and each
 * best-players window. langeNamenZeilen supplies the hardest list to show, and soundDateien writes
 * the sound files Soundtest looks for.
 */
#include "shell/testing/ShellFixture.h"

#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Schriften.h"

#include <QFontMetrics>

#include "platform/core/Files.h"
#include "shell/Einzelstart.h"

#include <fstream>

namespace shell {

Profil ShellFixture::probeProfil()
{
    Profil p;
    p.titelOk = "Probe  Vers.: ";
    p.version = {3, 1, 0};
    p.sounds = standardSounds(7);
    p.besteDatei = "probe.txt";
    p.besteStandard = {10000, 9500, 9000, 8500, 8000};
    return p;
}

void ShellFixture::neu(const Profil& profil)
{
    // Fonts come first because windows made later use them. The platform must exist before the
    // Umgebung, which is built on it.
    schriftenEinrichten();
    plattform = std::make_unique<platform::FakePlatform>(programm.path(), daten.path());
    plattform->setProgramName("Probe");
    u = std::make_unique<Umgebung>(*plattform, profil, dialoge);
    u->setHauptfenster(&haupt);
}

std::vector<std::string> ShellFixture::shellFensterAbgeschnitten(const std::string& programmName)
{
    using Art = ScriptedDialoge::Art;
    // A fixture may give the Umgebung a seam of its own, derived from the scripted one.
    auto& seam = dynamic_cast<ScriptedDialoge&>(u->dialoge());
    seam.abgeschnitten.clear();
    seam.texteMessen = true;
    // Another running instance makes the single-start check show its message, so one confirmation
    // is queued just before. Each step below queues a confirmation only where a message window is
    // expected, because an unqueued window fails the test.
    plattform->setProgramName(programmName);
    plattform->setOtherInstance(true);
    bool abbruch = false;
    seam.bestaetige();
    PruefeNurEinStart(*u, abbruch, EinzelstartMeldung::Meldungsfenster);
    plattform->setOtherInstance(false);
    plattform->setFolderCreationFails(true);
    seam.bestaetige();
    u->DatenOrdnerAnlegen(datenOrdner());
    plattform->setDataHome(std::nullopt);
    // Whether a missing data home is reported depends on the profile, so the answer is queued only
    // then.
    if (u->profil().keinOrdnerMelden) {
        seam.bestaetige();
    }
    u->DatenOrdnerEinrichten();

    const BesteTexte& t = u->profil().besteTexte;
    // The error number is appended to the lower read-failure text, as the program does when it
    // reports a damaged file.
    const std::string nummer = std::to_string(platform::kDamaged);
    seam.messen(*u, Art::Frage, {t.frageOben, t.frageUnten, {}});
    seam.messen(*u, Art::Frage, {t.leerenOben, t.leerenUnten, {}});
    seam.messen(*u, Art::Meldung, {t.keinPlatzOben, t.keinPlatzUnten, {}});
    seam.messen(*u, Art::Meldung, {t.keinPlatzObenGefunden, t.keinPlatzUnten, {}});
    seam.messen(*u, Art::Meldung, {t.leseFehlerOben, t.leseFehlerUnten + nummer, {}});
    seam.messen(*u, Art::Meldung, {t.speicherFehlerOben, t.speicherFehlerUnten, {}});
    // Four measurements in all: the default list and the long names, each in view mode and in
    // entry mode. Entry mode puts the entry at place 4 under the name "Spieler".
    for (const auto& zeilen :
         {BesteListe::standardZeilen(u->profil().besteStandard), langeNamenZeilen()}) {
        for (const bool eintragen : {false, true}) {
            u->beste.ausZeilen(zeilen);
            u->BesteEintragen = eintragen;
            u->BestePlatz = eintragen ? 4 : -1;
            if (eintragen) {
                u->beste.nameSetzen(4, "Spieler");
            }
            seam.messen(*u, Art::Beste);
        }
    }
    // Restores the default list, view mode and no place, and turns measuring off, so the test
    // continues from a plain state.
    u->beste.ausZeilen(BesteListe::standardZeilen(u->profil().besteStandard));
    u->BesteEintragen = false;
    u->BestePlatz = -1;
    seam.texteMessen = false;
    return seam.abgeschnitten;
}

std::vector<std::string> ShellFixture::langeNamenZeilen()
{
    // The widest letter of the names' face, as many times as the entry box takes.
    const QFontMetrics namen(arial(12, true));
    // Scans the letters from 0x41 to 0xFF in bold Arial 12 and keeps the widest. A later letter
    // replaces the current one only if it is strictly wider, so on a tie the earlier letter stays
    // and 'W' is kept unless a letter beats it.
    QChar breitester = QLatin1Char('W');
    for (char16_t c = 0x41; c <= 0xFF; ++c) {
        if (QChar(c).isLetter() &&
            namen.horizontalAdvance(QChar(c)) > namen.horizontalAdvance(breitester)) {
            breitester = QChar(c);
        }
    }
    const int laenge = static_cast<int>(BesteListe::kMaxNameLength);
    QString umlaute;
    // "ÄÖÜ" is added in threes until the string is at least laenge long. For 30, that makes ten
    // repeats and exactly 30 characters.
    while (umlaute.size() < laenge) {
        umlaute += QStringLiteral("ÄÖÜ");
    }
    // Five names, then five scores, matching the ten-line layout ausZeilen reads. 2147483647 is
    // the largest std::int32_t.
    return {QString(laenge, breitester).toStdString(),
            std::string(BesteListe::kMaxNameLength, 'W'),
            umlaute.toStdString(),
            "Müßiggänger Ölüberschuß ÄÖÜäöß",
            "Großväterchen »Knöterich« Wümm",
            "2147483647",
            "9999999",
            "1000000",
            "99",
            "7"};
}

void ShellFixture::soundDateien()
{
    for (const std::string& name : standardSounds(7)) {
        // Each file holds only the four bytes "RIFF"; the tests need the files to exist.
        std::ofstream(programm.file(name)) << "RIFF";
    }
}

} // namespace shell
