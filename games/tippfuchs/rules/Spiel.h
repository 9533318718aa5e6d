#pragma once

#include "shell/core/Ziffern.h"
#include "tippfuchs/rules/Ergebnis.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class RandomSource;
}

namespace tippfuchs {

// Index of the blank digit picture.
inline constexpr int Leer = shell::kLeer;

// The tries and the two rows show at least one digit; the tries from 1000 on none.
inline constexpr shell::ZiffernRegel AnzeigeRegel{1, shell::ZiffernRegel::Ueberlauf::Leer};

// What the main window shows, under the names of its controls. The entry places hold
// a picture index: 0 to 9 the digit, Leer the blank; place 0 is the right place.
struct Anzeige {
    std::array<int, 3> imgDiggi{Leer, Leer, Leer}; // the entry: 2 first digit, 0 third
    std::array<bool, 3> imgPfeil{false, false, true};
    std::array<std::string, 3> lblEingabe; // the entered digits as text, same places
    std::array<bool, 10> cmdZahl{false, true, true, true, true, true, true, true, true, true};
    bool cmdKorrektur = false;
    bool cmdGesucht = false;
    std::optional<std::int32_t> imgVersuch = 0; // tries, black; none: blank
    int imgKleiner = 1000;                      // last too-big guess, red
    int imgGroesser = 0;                        // last too-small guess, red
    std::string lblMeldung;
    std::string lblKlein;
    bool imgGross = false; // red arrow up: the number is greater
    bool imgKlein = false; // green arrow down: the number is smaller
    bool cmdNeu = false;   // the keyboard-only new-game button and its shape
};

// The secret-number game: a number from 1 to 999, guesses typed on the keypad,
// hints whether it is smaller or greater, and the tries as the score.
class Spiel {
public:
    explicit Spiel(platform::RandomSource& zufall);

    // A new game: a new secret number, tries 0, the rows at 1000 and 0.
    void NeueRundeVorbereiten();

    // Click of the digit key cmdZahl(ziffer); refused when the key is off.
    Ergebnis ZahlKlicken(int ziffer);
    // Click of "Korrektur", also the first step of every checked guess.
    Ergebnis EingabeLoeschen();
    // Click of "Gesucht Zahl ?": the entry as a guess; nothing while the button is off.
    Ergebnis GesuchtKlicken();

    // The keyboard-only button "Neues Spiel": the running game is dropped.
    Ergebnis NeuesSpiel();
    // The best-list dialogs after a hit are over: a new game?
    Ergebnis ExternesEnde();
    // Yes to that question: the next game, with the keyboard-only "Neues Spiel" offered.
    Ergebnis NeuesSpielBestaetigt();
    // Any other answer: the program ends.
    Ergebnis NeuesSpielAbgelehnt();
    // "Beenden" (picture, keyboard-only button, menu): asks whatever the state of the game.
    Ergebnis BeendenKlicken();
    // Ja to the quit question: the program ends.
    Ergebnis BeendenBestaetigt();
    // The close box: the program ends without a question.
    Ergebnis Schliessen();

    int GesuchteZahl() const { return gesuchteZahl_; }
    std::int32_t Punktestand() const { return punktestand_; }
    int EingabeZaehler() const { return eingabeZaehler_; }
    const Anzeige& anzeige() const { return anzeige_; }

private:
    int ZufallsZahl();
    void ZifferEingeben(int ziffer);
    bool ZahlPruefen(int zahl);
    int eingabe() const;
    void alleTasten(bool an);
    // The entry emptied and the keypad reset: Korrektur, and the first step of a guess.
    void eingabeLeeren();
    void neueEingabeZeigen();

    platform::RandomSource& zufall_;
    int gesuchteZahl_ = 0;
    std::int32_t punktestand_ = 0;
    int eingabeZaehler_ = 0;
    Anzeige anzeige_;
};

} // namespace tippfuchs
