/*
 * Provides the shell's per-program services on top of the platform, the game's Profil and the
 * dialog seam. Sound calls turn a table number or a Klang into a file in the program folder. They
 * play it only when the file exists, sound is on and a sound card counts as present.
 * DatenOrdnerEinrichten decides whether DatenPfad names a folder under the platform's data home or
 * falls back to the program folder. Once beenden() has run, Meldung, Frage and SystemMeldung show
 * nothing.
 */
#include "shell/Umgebung.h"

#include "platform/core/Files.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

namespace shell {

Umgebung::Umgebung(platform::Platform& platform, Profil profil, Dialoge& dialoge)
    : platform_(platform), profil_(std::move(profil)), dialoge_(dialoge)
{
}

bool Umgebung::SoundkarteVorhanden() const
{
    return platform_.audioOutputCount() != 0;
}

void Umgebung::Soundtest()
{
    SoundkarteDa = SoundkarteVorhanden();
    SoundAn = true;
}

std::string Umgebung::ProgrammPfad() const
{
    return platform::withSeparator(platform_.programFolder());
}

void Umgebung::DatenOrdnerEinrichten()
{
    DatenOrdnerAktiv = false;
    const auto home = platform_.dataHome();
    if (home) {
        DatenOrdnerAktiv = true;
        DatenOrdner = platform::withSeparator(*home) + "lorvintabeck";
        // Not the file-exists rule: it counts a name in a missing folder as present.
        if (!platform::folderExists(DatenOrdner)) {
            DatenOrdnerAnlegen(DatenOrdner);
        }
        return;
    }
    // Without a data home the flag stays false, so DatenPfad falls back to the program folder. The
    // warning shows only when the profile asks for it.
    if (profil_.keinOrdnerMelden) {
        SpieleSound(3);
        Meldung("\r\nDie Festplatte auf Ihrem System wurde nicht erkannt!",
                "\r\nEin Speichern von Daten ist leider nicht möglich");
    }
}

void Umgebung::DatenOrdnerAnlegen(const std::string& ordner)
{
    if (platform_.createFolder(ordner)) {
        return;
    }
    // A profile's own error file is played directly from the program folder, without the sound
    // table and without the SoundAn and sound card checks.
    if (!profil_.ordnerFehlerDatei.empty()) {
        platform_.playSound(ProgrammPfad() + profil_.ordnerFehlerDatei);
    } else if (profil_.ordnerFehlerTon) {
        SpieleSound(3);
    }
    Meldung("\r\nDas Anlegen des Ordners für die Daten ist fehlgeschlagen!",
            profil_.ordnerFehlerUnten);
}

std::string Umgebung::DatenPfad() const
{
    return DatenOrdnerAktiv ? platform::withSeparator(DatenOrdner) : ProgrammPfad();
}

void Umgebung::SpieleSound(int nummer)
{
    // Numbers are 1-based into profil_.sounds: with a table of three files, 3 reads sounds[2],
    // while 0 or 4 stay silent.
    if (nummer < 1 || nummer > static_cast<int>(profil_.sounds.size())) {
        return;
    }
    const std::string& name = profil_.sounds[static_cast<std::size_t>(nummer - 1)];
    // With soundkarteJedesMal the card is queried on every call; otherwise the value stored by
    // Soundtest is used.
    const bool karte = profil_.soundkarteJedesMal ? SoundkarteVorhanden() : SoundkarteDa;
    const std::string pfad = ProgrammPfad() + name;
    if (!name.empty() && platform::fileExists(pfad) && SoundAn && karte) {
        platform_.playSound(pfad);
    }
}

void Umgebung::SpieleSound(Klang klang)
{
    const auto& tabelle = profil_.sounds;
    // The file name must match exactly, capitals included, and the first matching entry wins. In a
    // table starting START, FRAGE, FEHLER, Fehler plays number 3.
    const auto eintrag = std::find(tabelle.begin(), tabelle.end(), klangDatei(klang));
    if (eintrag != tabelle.end()) {
        SpieleSound(static_cast<int>(eintrag - tabelle.begin()) + 1);
    }
}

void Umgebung::SpieleSounds(const std::vector<Klang>& klaenge)
{
    for (const Klang klang : klaenge) {
        SpieleSound(klang);
    }
}

void Umgebung::SpieleSoundDatei(const std::string& name)
{
    const std::string pfad = ProgrammPfad() + "Spiele/" + name;
    if (platform::fileExists(pfad) && SoundAn && SoundkarteDa) {
        platform_.playSound(pfad);
    }
}

Umgebung::Handbuch Umgebung::HandbuchOeffnen(const std::string& name, bool ohneTest)
{
    const std::string pfad = ProgrammPfad() + name;
    if (!ohneTest && !platform::fileExists(pfad)) {
        return Handbuch::Fehlt;
    }
    return platform_.openDocument(pfad) ? Handbuch::Geoeffnet : Handbuch::Fehlgeschlagen;
}

void Umgebung::Meldung(const std::string& oben, const std::string& unten, Platzierung platz)
{
    if (!beendet_) {
        dialoge_.meldung(*this, {oben, unten, platz});
    }
}

int Umgebung::Frage(const std::string& oben, const std::string& unten, Platzierung platz)
{
    // After beenden the dialog is skipped, and 3 is stored and returned instead.
    MeldungsAntwort = beendet_ ? 3 : dialoge_.frage(*this, {oben, unten, platz});
    return MeldungsAntwort;
}

void Umgebung::SystemMeldung(const std::string& titel, const std::string& text)
{
    if (!beendet_) {
        dialoge_.systemMeldung(*this, titel, text);
    }
}

void Umgebung::beenden()
{
    if (beendet_) {
        return;
    }
    beendet_ = true;
    if (QCoreApplication::instance() != nullptr) {
        // Queued, so the quit runs from the event loop rather than inside the caller; with no
        // application instance only the flag is set.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
}

} // namespace shell
