#pragma once

#include "tupfenfeld/rules/Anzeige.h"
#include "tupfenfeld/rules/Ergebnis.h"
#include "tupfenfeld/rules/Spielfeld.h"

#include <cstdint>
#include <string>

namespace platform {
class RandomSource;
}

namespace tupfenfeld {

// What the message line under the field says.
enum class Meldezeile { Leer, NeuesSpiel, NaechsterOderWiederholen, NurNaechster };

// The stone-group puzzle: the field, the levels and the points. Each command returns
// what it did; the window shows the state and plays and shows the Ergebnis.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& random);

    // Where the field file lies (the data path and "tupfen.ini").
    void setFeldDatei(std::string pfad) { feldDatei_ = std::move(pfad); }
    const std::string& feldDatei() const { return feldDatei_; }

    // Start-up: empty field, no game, the start arrow blinking.
    void Vorbereiten();

    // The pointer over a cell, over the margin around the cells.
    void ZelleZeigen(int k);
    void RandZeigen();
    // A mouse button pressed on a cell; links: the left button.
    Ergebnis ZelleKlicken(int k, bool links);
    // After the bonus message of an emptied field.
    Ergebnis BonusNehmen();
    // After the message that no move is left.
    Ergebnis LevelEnde();

    Ergebnis NaechsterLevelKlicken(); // imgNaechsterLevel
    Ergebnis WiederholenKlicken();    // imgWiederholen
    Ergebnis Starten();               // cmdSchalt(0), Enter
    Ergebnis WiederholenTaste();      // cmdSchalt(1), mnuTupfen(2)
    Ergebnis NeuesSpielKlicken();     // lblNeu, mnuTupfen(1)
    Ergebnis NeuesSpielBestaetigt();
    // After the best-list check: asks for a new game. Ja: a new game at level 1; any
    // other answer ends the program at once (BeendenBestaetigt).
    Ergebnis ExternesEnde();
    Ergebnis NeuesSpielNachEnde();
    // A failed repeat after its message: only the next level is offered.
    void WiederholenAbgebrochen();
    // lblEnde, cmdSchalt(3), mnuTupfen(4) and the close box ask every time; Ja ends the
    // program.
    Ergebnis BeendenKlicken();
    Ergebnis BeendenBestaetigt();

    const Spielfeld& feld() const { return feld_; }
    const Anzeige& anzeige() const { return anzeige_; }

    int Level() const { return level_; }
    std::int32_t LevelPunkte() const { return levelPunkte_; }
    std::int32_t ZugPunkte() const { return zugPunkte_; }
    std::int32_t Punkte() const { return punkte_; }
    std::int32_t StartPunkte() const { return startPunkte_; }
    int Wiederholt() const { return wiederholt_; }
    int Reststeine() const { return feld_.SteineZaehlen(); }
    bool KeinSpiel() const { return keinSpiel_; }

    // cmdSchalt(1) visible and mnuTupfen(2) enabled.
    bool WiederholenAngeboten() const { return wiederholenAngeboten_; }
    bool imgNaechsterLevel() const { return naechsterLevel_; }
    bool imgWiederholen() const { return wiederholen_; }
    bool imgNochEinmal() const { return nochEinmal_; }
    bool imgNextPfeil() const { return nextPfeil_; } // imgNext shows the arrow
    bool StartpfeilBlinkt() const { return startpfeil_; }
    Meldezeile lblMeldung() const { return meldung_; }

    // The texts of cmdSchalt(0), of the status line lblSumme and the message line
    // lblMeldung, in the words of rules/Texte.h.
    const char* StartknopfText() const;
    const char* StartknopfTip() const;
    std::string lblSummeText() const;
    const char* lblMeldungText() const;

private:
    Ergebnis NeuesSpielfeld();
    void WerteAnzeigen();
    void StartknopfZuruecksetzen();
    void StartpfeilStoppen();
    void WahlVerbergen();
    // Reads the field file whole; a damaged one withdraws the repeat key at once.
    bool FeldDateiLesen(Ergebnis& out, std::array<int, Zellen>& farben);
    Ergebnis LevelWiederholen();
    void SpielBeginnen();

    platform::RandomSource& random_;
    Spielfeld feld_;
    Anzeige anzeige_;
    std::string feldDatei_;
    bool feldGesichert_ = false; // the field in play was written to the file

    int level_ = 0;
    std::int32_t levelPunkte_ = 0;
    std::int32_t zugPunkte_ = 0;
    std::int32_t punkte_ = 0;
    std::int32_t startPunkte_ = 0;
    int wiederholt_ = 0;
    bool keinSpiel_ = true;

    bool wiederholenAngeboten_ = false;
    bool naechsterLevel_ = false;
    bool wiederholen_ = false;
    bool nochEinmal_ = false;
    bool nextPfeil_ = false;
    bool startpfeil_ = true;
    Meldezeile meldung_ = Meldezeile::Leer;
    bool startknopfZurueckgesetzt_ = false; // cmdSchalt(0) has its caption of start-up on
};

} // namespace tupfenfeld
