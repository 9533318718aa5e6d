#pragma once

#include "ziffernhof/rules/Ergebnis.h"
#include "ziffernhof/rules/Raetsel.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Clock;
class RandomSource;
} // namespace platform

namespace ziffernhof {

// The fill of a cell's rectangle.
enum class Fuellung { Weiss, Grau, Gelb, Gruen, Rot };

struct Feld {
    int ziffer = 0; // 0 empty, else 1 to 4
    Fuellung fuellung = Fuellung::Weiss;
    bool aktiv = true;         // a disabled cell sends no click
    bool FeldMarkiert = false; // an open cell, which the player may select
};

// The 4x4 number puzzle: puzzles of 4 to 8 open cells, entry by keys 1 to 4 into the
// selected open cell, the check and the solving time.
class Spiel {
public:
    Spiel(platform::RandomSource& zufall, const platform::Clock& uhr);

    // Empty cells and no solution; colours and enabled states stay.
    void SpielfeldLeeren();

    Ergebnis NeuesSpielKlicken();
    Ergebnis NeuesSpielBestaetigt();
    // The count picture or menu entry i (0 to 4) for i + 4 open cells.
    Ergebnis AnzahlWaehlen(int i);
    // Ja to the count question: a new game with the count asked for.
    Ergebnis AnzahlBestaetigt();
    void FeldKlicken(int i);
    // A digit 1 to 4 typed into the selected open cell; anything else changes nothing.
    void ZifferTippen(int ziffer);
    Ergebnis Pruefen();
    // The congratulation closed: the game ends, the arrow blinks, the status line asks
    // for a new game and the check and show-solution entries are off.
    void GratulationGeschlossen();
    Ergebnis LoesungZeigen();
    // Quitting: asks first while a game runs.
    Ergebnis Beenden() const;
    Ergebnis BeendenBestaetigt() const;
    // The main window became the active window again.
    void Aktiviert();

    const std::array<Feld, FeldAnzahl>& Felder() const { return felder_; }
    const Quadrat& Loesung() const { return loesung_; }
    int AnzahlOffen() const { return anzahlOffen_; }
    // The count asked for by the last choice (4 to 8).
    int GewaehlteAnzahl() const { return gewaehlt_ + 4; }
    bool SpielLaeuft() const { return spielLaeuft_; }
    bool LoesungGezeigt() const { return loesungGezeigt_; }
    int GewaehltesFeld() const { return gewaehltesFeld_; }
    // A selected open cell takes a typed digit.
    bool EingabeOffen() const;
    const std::string& lblMeldungen() const { return lblMeldungen_; }
    bool StartpfeilBlinkt() const { return startpfeil_; }
    bool PruefenMenue() const { return pruefenMenue_; }
    bool LoesungMenue() const { return loesungMenue_; }
    int leereFelder() const;
    // The cells that differ from the solution: the red ones after a check.
    int falscheFelder() const;
    // The solving time in whole seconds.
    long long Sekunden() const { return (endzeit_ - startzeit_) / 1000; }

private:
    void NeuesRaetsel();
    void FelderVerdecken();
    void spielBeginnen();
    bool OffeneFelderFalsch();
    void Beendet();

    platform::RandomSource& zufall_;
    const platform::Clock& uhr_;
    std::array<Feld, FeldAnzahl> felder_{};
    Quadrat loesung_{};
    int anzahlOffen_ = 4;
    int gewaehlt_ = 0; // index of the count asked for
    bool spielLaeuft_ = false;
    bool loesungGezeigt_ = false;
    int gewaehltesFeld_ = -1;
    std::int64_t startzeit_ = 0;
    std::int64_t endzeit_ = 0;
    std::string lblMeldungen_;
    bool startpfeil_ = true;
    bool pruefenMenue_ = false;
    bool loesungMenue_ = false;
};

} // namespace ziffernhof
