// The game's start and its buttons: new game, quit, settings, mode and the best list.
#include "funkelgrund/rules/Spiel.h"

#include "funkelgrund/rules/Texte.h"

#include <algorithm>

namespace funkelgrund {

// Keeps a reference, so the random source must outlive the game.
Spiel::Spiel(platform::RandomSource& zufall) : zufall_(zufall) {}

void Spiel::Starten(int modus)
{
    Spielmodus_ = modus;
    // The counters show 75 diamonds, level 1's count, before any game.
    LevelDiamanten_ = 75;
    ZaehlerAnzeigen();
    anzeige_.timStart = true;
    anzeige_.lblModus = texte::StartHinweis;
    anzeige_.timNaechsterLevel = 0;
    anzeige_.imgWeiter = 2;
}

// Asks while points are at stake; without points the answer's command runs at once.
Ergebnis Spiel::fragen(Meldung frage, shell::Klang klang, Ergebnis (Spiel::*ja)())
{
    if (Punktestand_ == 0) {
        return (this->*ja)();
    }
    Ergebnis e;
    e.sounds.push_back(klang);
    e.meldung = frage;
    return e;
}

Ergebnis Spiel::NeuesSpielKlick()
{
    return fragen(Meldung::NeuesSpielFrage, shell::Klang::Blip, &Spiel::NeuesSpielBestaetigt);
}

Ergebnis Spiel::NeuesSpielBestaetigt()
{
    Ergebnis e;
    Fehlgriffe_ = 0;
    StartpfeilStoppen();
    // 75 is level 1's diamond count, 76 - 1, shown before the build.
    ModusText(texte::ModusImStart, 75);
    anzeige_.cmdWiederholen = false;
    wartendeKnoepfeWeg();
    SpielBeginnen(e);
    return e;
}

Ergebnis Spiel::BeendenKlick()
{
    return fragen(Meldung::BeendenFrage, shell::Klang::Blip, &Spiel::BeendenBestaetigt);
}

Ergebnis Spiel::BeendenBestaetigt()
{
    Ergebnis e;
    e.programmEnde = true;
    return e;
}

Ergebnis Spiel::EinstellungenKlick()
{
    return fragen(Meldung::EinstellungenFrage, shell::Klang::Frage, &Spiel::EinstellungenOeffnen);
}

Ergebnis Spiel::EinstellungenOeffnen()
{
    StartpfeilStoppen();
    Ergebnis e;
    e.sounds.push_back(shell::Klang::Blip);
    e.meldung = Meldung::Einstellungen;
    return e;
}

// A new game at the chosen level; a mode other than the one in force goes to the file.
Ergebnis Spiel::EinstellungenUebernehmen(int levelIndex, int modus)
{
    Ergebnis e;
    const int vorher = Spielmodus_;
    // Index 0..5 picks level 0, 5, ..., 25, and the build starts at the next one; for example,
    // index 3 in mode 2 begins level 16 with 15 * 300 = 4500 points.
    AktuellerLevel_ = 5 * std::clamp(levelIndex, 0, 5);
    Spielmodus_ = std::clamp(modus, 1, 3);
    e.modusSpeichern = Spielmodus_ != vorher;
    Punktestand_ = StartPunkte(AktuellerLevel_, Spielmodus_);
    anzeige_.cmdWiederholen = false;
    StartpfeilStoppen();
    pfeileStoppen();
    wartendeKnoepfeWeg();
    Fehlgriffe_ = 0;
    LevelBonus_ = 0;
    LevelAufbauen(e);
    // The highest start, level 26, lies far below 40, so this build never ends the game and the
    // hints are always computed.
    HinweiseBerechnen();
    return e;
}

Ergebnis Spiel::ModusWaehlen(int modus)
{
    Ergebnis e;
    // Only while the mode pictures show, which each level build hides; the range check keeps the
    // ModusNamen index valid.
    if (anzeige_.imgModus && modus >= 1 && modus <= 3) {
        Spielmodus_ = modus;
        anzeige_.lblModus = std::string(texte::ModusGewaehlt) + texte::ModusNamen[modus];
        e.modusSpeichern = true;
    }
    return e;
}

Ergebnis Spiel::BesterGeklickt()
{
    Ergebnis e;
    // The window runs the check only when the early button was shown.
    e.spielEnde = anzeige_.imgBester;
    return e;
}

Ergebnis Spiel::BestmarkeGeprueft()
{
    Ergebnis e;
    // After the early entry the game goes on; only a finished game drops its points and ends.
    if (!abgeschlossen_) {
        anzeige_.imgBester = false;
        return e;
    }
    Punktestand_ = 0;
    e.meldung = Meldung::Dank;
    e.programmEnde = true;
    return e;
}

void Spiel::ZeigeStart()
{
    // The start arrow alternates between 0 and 1; StartpfeilStoppen sets 2, the empty picture, and
    // stops its timer.
    Startpfeilphase_ = (Startpfeilphase_ + 1) % 2;
    anzeige_.imgZeigeStart = Startpfeilphase_;
}

void Spiel::StartpfeilStoppen()
{
    anzeige_.timStart = false;
    anzeige_.imgZeigeStart = 2;
}

} // namespace funkelgrund
