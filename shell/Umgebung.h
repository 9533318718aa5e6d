#pragma once

#include "platform/Platform.h"
#include "shell/Dialoge.h"
#include "shell/Profil.h"
#include "shell/core/BesteListe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

class Hauptfenster;

// One per program: the shared state of the shell and the services on it.
class Umgebung {
public:
    Umgebung(platform::Platform& platform, Profil profil, Dialoge& dialoge);

    // Shared state.
    std::string DatenOrdner;
    bool DatenOrdnerAktiv = false;
    bool SoundAn = true;
    bool SoundkarteDa = false;
    int MeldungsAntwort = 0;
    int BestePlatz = -1;
    bool BesteEintragen = false;
    BesteListe beste; // the hidden lists of the best-players window

    // Start-up services.
    bool SoundkarteVorhanden() const;
    void Soundtest(); // SoundkarteDa := SoundkarteVorhanden(); SoundAn := true
    std::string ProgrammPfad() const;
    void DatenOrdnerEinrichten();
    void DatenOrdnerAnlegen(const std::string& ordner);
    // Folder for the game's data files, with a trailing separator.
    std::string DatenPfad() const;

    void SpieleSound(int nummer);
    // A named sound under the number the game's table gives its file; silent when the
    // table has none.
    void SpieleSound(Klang klang);
    // The sounds of a command, in order.
    void SpieleSounds(const std::vector<Klang>& klaenge);
    // Plays a named file from the sub-folder "Spiele" of the program folder.
    void SpieleSoundDatei(const std::string& name);

    enum class Handbuch { Fehlt, Geoeffnet, Fehlgeschlagen };
    // Opens a manual of the program folder when its file exists (or without the test).
    Handbuch HandbuchOeffnen(const std::string& name, bool ohneTest = false);

    // Modal windows through the seam; nothing is shown once the program ends.
    void Meldung(const std::string& oben, const std::string& unten,
                 Platzierung platz = Platzierung::zentriert());
    int Frage(const std::string& oben, const std::string& unten,
              Platzierung platz = Platzierung::zentriert());
    void SystemMeldung(const std::string& titel, const std::string& text);

    void setHauptfenster(Hauptfenster* fenster) { hauptfenster_ = fenster; }
    Hauptfenster* hauptfenster() const { return hauptfenster_; }

    // The program ends: windows stop answering and the event loop quits.
    void beenden();
    bool beendet() const { return beendet_; }

    platform::Platform& plattform() { return platform_; }
    const Profil& profil() const { return profil_; }
    Dialoge& dialoge() { return dialoge_; }

private:
    platform::Platform& platform_;
    Profil profil_;
    Dialoge& dialoge_;
    Hauptfenster* hauptfenster_ = nullptr;
    bool beendet_ = false;
};

} // namespace shell
