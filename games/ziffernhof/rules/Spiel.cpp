/*
 * Holds the rules of the number puzzle as state that the window reads through getters and changes
 * through commands, each returning an Ergebnis of sounds and a message. Commands that may need a
 * question come in pairs: the first asks only while a game runs, the second, called after Ja, does
 * the work. A new game reads the clock, builds a square and then draws its open cells from the
 * same random source, in that order. A solve or a shown solution locks the cells, and Beendet
 * switches the menus off and the arrow on.
 */
#include "ziffernhof/rules/Spiel.h"

#include "platform/core/Clock.h"
#include "platform/core/RandomSource.h"
#include "ziffernhof/rules/Texte.h"

#include <vector>

namespace ziffernhof {

namespace {

Ergebnis mit(shell::Klang klang, Meldung meldung = Meldung::Keine)
{
    Ergebnis e;
    e.sounds = {klang};
    e.meldung = meldung;
    return e;
}

} // namespace

Spiel::Spiel(platform::RandomSource& zufall, const platform::Clock& uhr)
    : zufall_(zufall), uhr_(uhr), lblMeldungen_(texte::WaehleAnzahl)
{
}

void Spiel::SpielfeldLeeren()
{
    for (Feld& f : felder_) {
        f.ziffer = 0;
        f.FeldMarkiert = false;
    }
    loesung_ = {};
}

int Spiel::leereFelder() const
{
    int n = 0;
    for (const Feld& f : felder_) {
        n += f.ziffer == 0 ? 1 : 0;
    }
    return n;
}

int Spiel::falscheFelder() const
{
    int n = 0;
    for (int i = 0; i < FeldAnzahl; ++i) {
        n += felder_[static_cast<std::size_t>(i)].ziffer != loesung_[static_cast<std::size_t>(i)]
                 ? 1
                 : 0;
    }
    return n;
}

Ergebnis Spiel::NeuesSpielKlicken()
{
    startpfeil_ = false;
    if (spielLaeuft_) {
        return mit(shell::Klang::Frage, Meldung::NeuesSpielFrage);
    }
    return NeuesSpielBestaetigt();
}

Ergebnis Spiel::NeuesSpielBestaetigt()
{
    startpfeil_ = false;
    spielBeginnen();
    return mit(shell::Klang::Whoosh);
}

Ergebnis Spiel::AnzahlWaehlen(int i)
{
    if (i < 0 || i > 4) {
        return {};
    }
    // c is the index of the count in play, 2 for 6 open cells. gewaehlt_ is stored before the
    // question so AnzahlBestaetigt uses it; choosing the running count restarts at once without
    // asking.
    const int c = anzahlOffen_ - 4;
    startpfeil_ = false;
    gewaehlt_ = i;
    if (spielLaeuft_ && c != i) {
        return mit(shell::Klang::Frage, Meldung::AnzahlFrage);
    }
    return AnzahlBestaetigt();
}

Ergebnis Spiel::AnzahlBestaetigt()
{
    startpfeil_ = false;
    anzahlOffen_ = gewaehlt_ + 4;
    spielBeginnen();
    return mit(shell::Klang::Whoosh);
}

// The given cells in the box pattern, the clock, the menus, then the puzzle.
void Spiel::spielBeginnen()
{
    loesungGezeigt_ = false;
    // Boxes 0 and 3 grey, 1 and 2 white; this must come before NeuesRaetsel, whose FelderVerdecken
    // paints the open cells yellow over it.
    for (int i = 0; i < FeldAnzahl; ++i) {
        const int box = i / 4;
        felder_[static_cast<std::size_t>(i)].fuellung =
            box == 0 || box == 3 ? Fuellung::Grau : Fuellung::Weiss;
    }
    startzeit_ = uhr_.tickMs();
    pruefenMenue_ = false;
    loesungMenue_ = true;
    NeuesRaetsel();
}

void Spiel::NeuesRaetsel()
{
    SpielfeldLeeren();
    const Quadrat q = QuadratBauen(zufall_);
    for (int i = 0; i < FeldAnzahl; ++i) {
        Feld& f = felder_[static_cast<std::size_t>(i)];
        f.ziffer = q[static_cast<std::size_t>(i)];
        f.aktiv = true;
    }
    FelderVerdecken();
    gewaehltesFeld_ = -1;
    spielLaeuft_ = true;
    lblMeldungen_ = texte::Offen(leereFelder());
}

// Keeps the solution and empties AnzahlOffen different cells, drawn among those not
// yet emptied.
void Spiel::FelderVerdecken()
{
    for (int i = 0; i < FeldAnzahl; ++i) {
        // The solution is copied before any cell is emptied, and the marks are cleared so every
        // cell is a candidate.
        loesung_[static_cast<std::size_t>(i)] = felder_[static_cast<std::size_t>(i)].ziffer;
        felder_[static_cast<std::size_t>(i)].FeldMarkiert = false;
    }
    for (int n = 0; n < anzahlOffen_; ++n) {
        std::vector<int> frei;
        for (int i = 0; i < FeldAnzahl; ++i) {
            if (!felder_[static_cast<std::size_t>(i)].FeldMarkiert) {
                frei.push_back(i);
            }
        }
        // Draws an index into the list of cells not yet opened, not a cell number: opening 1 then
        // 6 draws 1, then 5, since 6 has moved one place down. anzahlOffen_ is at most 8, so the
        // list is never empty.
        const int c =
            frei[static_cast<std::size_t>(zufall_.draw(0, static_cast<int>(frei.size()) - 1))];
        Feld& f = felder_[static_cast<std::size_t>(c)];
        f.ziffer = 0;
        f.fuellung = Fuellung::Gelb;
        f.FeldMarkiert = true;
    }
}

void Spiel::FeldKlicken(int i)
{
    if (i < 0 || i >= FeldAnzahl) {
        return;
    }
    const Feld& geklickt = felder_[static_cast<std::size_t>(i)];
    if (!geklickt.aktiv || !geklickt.FeldMarkiert) {
        return;
    }
    gewaehltesFeld_ = i;
    // All open cells go back to yellow, red ones from a failed check too, before the clicked one
    // turns green.
    for (Feld& f : felder_) {
        if (f.FeldMarkiert) {
            f.fuellung = Fuellung::Gelb;
        }
    }
    felder_[static_cast<std::size_t>(i)].fuellung = Fuellung::Gruen;
}

bool Spiel::EingabeOffen() const
{
    if (gewaehltesFeld_ < 0) {
        return false;
    }
    const Feld& f = felder_[static_cast<std::size_t>(gewaehltesFeld_)];
    return f.aktiv && f.FeldMarkiert;
}

void Spiel::ZifferTippen(int ziffer)
{
    if (ziffer < 1 || ziffer > 4 || !EingabeOffen()) {
        return;
    }
    felder_[static_cast<std::size_t>(gewaehltesFeld_)].ziffer = ziffer;
    const int n = leereFelder();
    lblMeldungen_ = texte::Offen(n);
    // Typing only overwrites and never empties a cell, so once the count reaches zero the check
    // entry stays on.
    if (n == 0) {
        pruefenMenue_ = true;
    }
}

// Marks the cells that differ from the solution; false when the filling still counts
// as solved: no row, column or box repeats a digit.
bool Spiel::OffeneFelderFalsch()
{
    Quadrat eintraege{};
    for (int i = 0; i < FeldAnzahl; ++i) {
        Feld& f = felder_[static_cast<std::size_t>(i)];
        eintraege[static_cast<std::size_t>(i)] = f.ziffer;
        if (f.ziffer != loesung_[static_cast<std::size_t>(i)]) {
            f.fuellung = Fuellung::Rot;
        }
    }
    // Only a filling that differs from the solution and also repeats a digit counts as wrong, so
    // another complete square passes as solved; Pruefen then greys its red cells.
    return falscheFelder() > 0 && !OhneDoppelte(eintraege);
}

// A solved puzzle is greyed and its cells locked at once; the game ends when the
// congratulation closes.
Ergebnis Spiel::Pruefen()
{
    const int e = leereFelder();
    // All sixteen empty means no puzzle has been built; after a shown solution there is nothing to
    // check either.
    if (e == FeldAnzahl || loesungGezeigt_) {
        return mit(shell::Klang::Blip, Meldung::WaehleAnzahlNachPruefen);
    }
    if (e > 0) {
        return mit(shell::Klang::Fehler, Meldung::KeinePruefung);
    }
    if (OffeneFelderFalsch()) {
        return mit(shell::Klang::Fehler, Meldung::Falsch);
    }
    for (Feld& f : felder_) {
        f.aktiv = false;
        f.fuellung = Fuellung::Grau;
    }
    // Sekunden divides the difference by 1000 and truncates: started at 1000 ms and checked at
    // 13500 ms gives 12.
    endzeit_ = uhr_.tickMs();
    return mit(shell::Klang::Tada, Meldung::Geloest);
}

void Spiel::GratulationGeschlossen()
{
    spielLaeuft_ = false;
    Beendet();
}

Ergebnis Spiel::LoesungZeigen()
{
    loesungGezeigt_ = true;
    // A puzzle leaves at most 8 cells empty, so this is the board without a puzzle;
    // loesungGezeigt_ is set even then, and the next check asks for a count too.
    if (leereFelder() >= FeldAnzahl - 1) {
        return mit(shell::Klang::Blip, Meldung::WaehleAnzahlNachLoesung);
    }
    for (int i = 0; i < FeldAnzahl; ++i) {
        Feld& f = felder_[static_cast<std::size_t>(i)];
        f.ziffer = loesung_[static_cast<std::size_t>(i)];
        f.aktiv = false;
        f.fuellung = Fuellung::Grau;
    }
    gewaehltesFeld_ = -1;
    // Unlike GratulationGeschlossen, this leaves spielLaeuft_ set, so a new game or quitting still
    // asks first.
    Beendet();
    return {};
}

// After a solved puzzle or a shown solution: the arrow blinks, the status line asks
// for a new game and the check and show-solution entries are off.
void Spiel::Beendet()
{
    startpfeil_ = true;
    lblMeldungen_ = texte::WaehleAnzahl;
    pruefenMenue_ = false;
    loesungMenue_ = false;
}

Ergebnis Spiel::Beenden() const
{
    if (!spielLaeuft_) {
        Ergebnis e;
        e.programmEnde = true;
        return e;
    }
    return mit(shell::Klang::Frage, Meldung::BeendenFrage);
}

Ergebnis Spiel::BeendenBestaetigt() const
{
    Ergebnis e;
    e.programmEnde = true;
    return e;
}

void Spiel::Aktiviert()
{
    gewaehltesFeld_ = -1;
    pruefenMenue_ = false;
    loesungMenue_ = false;
}

} // namespace ziffernhof
