/*
 * Rules of the secret-number game, kept apart from widgets. Each command changes the Anzeige state
 * and returns an Ergebnis that tells the window what to play, what to ask and whether the game or
 * the program ends. Digits arrive through ZahlKlicken and are counted in eingabeZaehler_.
 * GesuchtKlicken turns the entry into a number, counts the try and compares it with the secret.
 * Questions are never answered here: ExternesEnde and BeendenKlicken only name them, and the
 * window answers with NeuesSpielBestaetigt, NeuesSpielAbgelehnt or BeendenBestaetigt.
 */
#include "tippfuchs/rules/Spiel.h"

#include "platform/core/RandomSource.h"
#include "tippfuchs/rules/Texte.h"

#include <algorithm>

namespace tippfuchs {

namespace {

// A default Ergebnis, returned as {}, means refused; every accepted command starts from this one.
Ergebnis angenommen()
{
    Ergebnis e;
    e.angenommen = true;
    return e;
}

} // namespace

Spiel::Spiel(platform::RandomSource& zufall) : zufall_(zufall)
{
    // Only the texts are set here; the secret number stays 0 until NeueRundeVorbereiten or
    // NeuesSpiel draws one.
    neueEingabeZeigen();
}

int Spiel::ZufallsZahl()
{
    return zufall_.draw(1, 999);
}

void Spiel::NeueRundeVorbereiten()
{
    Anzeige& a = anzeige_;
    a.cmdGesucht = false;
    a.cmdNeu = false;
    a.imgPfeil[0] = false;
    a.imgPfeil[1] = false;
    a.imgGross = false;
    a.imgKlein = false;
    a.cmdKorrektur = false;
    for (std::string& stelle : a.lblEingabe) {
        stelle.clear();
    }
    // The rows start outside the range of any guess: 1000 above it and 0 below it.
    a.imgKleiner = 1000;
    a.imgGroesser = 0;
    // Only the zero key is turned off, so a guess cannot begin with 0.
    a.cmdZahl[0] = false;
    punktestand_ = 0;
    eingabeZaehler_ = 0;
    a.imgVersuch = 0;
    gesuchteZahl_ = ZufallsZahl();
}

Ergebnis Spiel::ZahlKlicken(int ziffer)
{
    // Out-of-range digits and keys that are off are refused before the counter moves, so a refused
    // click changes nothing.
    if (ziffer < 0 || ziffer > 9 || !anzeige_.cmdZahl[static_cast<std::size_t>(ziffer)]) {
        return {};
    }
    ++eingabeZaehler_;
    ZifferEingeben(ziffer);
    return angenommen();
}

void Spiel::ZifferEingeben(int ziffer)
{
    Anzeige& a = anzeige_;
    a.imgPfeil = {false, false, false};
    const std::string text = std::to_string(ziffer);
    // The counter has already been raised. Digit 1 goes to place 2, digit 2 to place 1 and digit 3
    // to place 0, so typing 1, 2, 3 gives imgDiggi {3, 2, 1}. The first digit also clears the
    // previous answer and enables zero, Korrektur and Gesucht. The third digit locks every key, so
    // ZahlKlicken never takes the counter past 3.
    switch (eingabeZaehler_) {
    case 1:
        a.imgDiggi[2] = ziffer;
        a.imgPfeil[1] = true;
        a.lblEingabe[2] = text;
        a.lblMeldung.clear();
        a.lblKlein.clear();
        a.imgKlein = false;
        a.imgGross = false;
        a.cmdZahl[0] = true;
        a.cmdKorrektur = true;
        a.cmdGesucht = true;
        break;
    case 2:
        a.imgDiggi[1] = ziffer;
        a.imgPfeil[0] = true;
        a.lblEingabe[1] = text;
        break;
    case 3:
        a.imgDiggi[0] = ziffer;
        a.lblEingabe[0] = text;
        alleTasten(false);
        break;
    default:
        break;
    }
}

Ergebnis Spiel::EingabeLoeschen()
{
    eingabeLeeren();
    return angenommen();
}

void Spiel::eingabeLeeren()
{
    Anzeige& a = anzeige_;
    eingabeZaehler_ = 0;
    for (std::size_t stelle = 0; stelle < 3; ++stelle) {
        a.imgPfeil[stelle] = false;
        a.lblEingabe[stelle].clear();
        a.imgDiggi[stelle] = Leer;
    }
    // The arrow goes back to place 2, where the next first digit lands.
    a.imgPfeil[2] = true;
    alleTasten(true);
    a.cmdZahl[0] = false;
    a.cmdGesucht = false;
    a.cmdKorrektur = false;
}

// The first digit entered is the most significant.
int Spiel::eingabe() const
{
    // std::stoi throws on an empty string, so only filled places are read. With "456", place 2
    // holds "4", place 1 "5" and place 0 "6", giving 4*100 + 5*10 + 6 = 456. When place 0 is empty
    // but place 1 is filled the result has two digits, for example "99" gives 99.
    const auto ziffer = [this](std::size_t stelle) {
        return std::stoi(anzeige_.lblEingabe[stelle]);
    };
    const bool a = !anzeige_.lblEingabe[0].empty();
    const bool b = !anzeige_.lblEingabe[1].empty();
    if (!a && !b) {
        return ziffer(2);
    }
    if (a) {
        return ziffer(2) * 100 + ziffer(1) * 10 + ziffer(0);
    }
    return ziffer(2) * 10 + ziffer(1);
}

Ergebnis Spiel::GesuchtKlicken()
{
    // This is refused while the button is off or nothing has been entered.
    if (!anzeige_.cmdGesucht || anzeige_.lblEingabe[2].empty()) {
        return {};
    }
    Ergebnis e = angenommen();
    e.sounds = {shell::Klang::Blip};
    e.spielEnde = ZahlPruefen(eingabe());
    return e;
}

// Counts the try and answers it; true for a hit.
bool Spiel::ZahlPruefen(int zahl)
{
    Anzeige& a = anzeige_;
    // The entry is emptied before the answer is set, and the try is counted whether it hits or
    // not.
    eingabeLeeren();
    ++punktestand_;
    a.imgVersuch = punktestand_;
    a.lblMeldung = texte::GesuchteZahlIst;
    // A guess that is too small moves the lower row and a guess that is too big moves the upper
    // row, each to the latest guess of its kind.
    if (zahl < gesuchteZahl_) {
        a.imgGroesser = zahl;
        a.imgGross = true;
        a.lblKlein = texte::Groesser + std::to_string(zahl) + texte::Punkt;
        return false;
    }
    if (zahl > gesuchteZahl_) {
        a.imgKleiner = zahl;
        a.imgKlein = true;
        a.lblKlein = texte::Kleiner + std::to_string(zahl) + texte::Punkt;
        return false;
    }
    // On a hit the keys are locked again after eingabeLeeren opened them, and Gesucht stays off,
    // so no further guess is possible.
    alleTasten(false);
    a.lblMeldung = std::string(texte::Richtig) + texte::Zeilenumbruch + std::to_string(zahl) +
                   texte::Zeilenumbruch + texte::IstGesuchteZahl;
    return true;
}

void Spiel::alleTasten(bool an)
{
    std::fill(anzeige_.cmdZahl.begin(), anzeige_.cmdZahl.end(), an);
}

void Spiel::neueEingabeZeigen()
{
    anzeige_.lblKlein = texte::Eingabehilfe;
    anzeige_.lblMeldung = texte::GibEineZahl;
}

Ergebnis Spiel::NeuesSpiel()
{
    NeueRundeVorbereiten();
    // Unlike NeuesSpielBestaetigt, this leaves the try display with no value (blank rather than 0)
    // and keeps cmdNeu off.
    eingabeLeeren();
    eingabeZaehler_ = 0;
    punktestand_ = 0;
    anzeige_.imgVersuch.reset();
    neueEingabeZeigen();
    return angenommen();
}

Ergebnis Spiel::ExternesEnde()
{
    Ergebnis e = angenommen();
    e.sounds = {shell::Klang::Frage};
    e.meldung = Meldung::NeuesSpielFrage;
    return e;
}

Ergebnis Spiel::NeuesSpielBestaetigt()
{
    punktestand_ = 0;
    neueEingabeZeigen();
    eingabeLeeren();
    NeueRundeVorbereiten();
    // This is the only place that turns cmdNeu on.
    anzeige_.cmdNeu = true;
    return angenommen();
}

Ergebnis Spiel::NeuesSpielAbgelehnt()
{
    Ergebnis e = angenommen();
    e.programmEnde = true;
    return e;
}

Ergebnis Spiel::BeendenKlicken()
{
    Ergebnis e = angenommen();
    e.sounds = {shell::Klang::Frage};
    e.meldung = Meldung::BeendenFrage;
    return e;
}

Ergebnis Spiel::BeendenBestaetigt()
{
    Ergebnis e = angenommen();
    e.programmEnde = true;
    return e;
}

// It gives the same result as a confirmed quit, but no question is asked.
Ergebnis Spiel::Schliessen()
{
    return BeendenBestaetigt();
}

} // namespace tippfuchs
