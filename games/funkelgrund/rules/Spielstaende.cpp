// Saved games: the load and save sequences of the main window, decided here; the files
// are read and written through Dateien.
#include "funkelgrund/rules/Dateien.h"
#include "funkelgrund/rules/Spiel.h"
#include "funkelgrund/rules/Texte.h"

namespace funkelgrund {

namespace {

Ergebnis melde(Meldung meldung, shell::Klang klang)
{
    Ergebnis e;
    e.sounds.push_back(klang);
    e.meldung = meldung;
    return e;
}

} // namespace

Ergebnis Spiel::LadenKlick(bool spieldateiVorhanden)
{
    if (spieldateiVorhanden) {
        return SpieldateiSuchen();
    }
    return melde(Meldung::KeinSpielstandFrage, shell::Klang::Frage);
}

Ergebnis Spiel::SpieldateiSuchen()
{
    Ergebnis e;
    e.meldung = Meldung::DateiOeffnen;
    return e;
}

// Only a file that reads whole as a saved game is offered; anything else is reported
// and the running game goes on untouched.
Ergebnis Spiel::SpieldateiGewaehlt(const std::string& pfad)
{
    if (pfad.empty()) {
        return {};
    }
    gewaehlteDatei_ = pfad;
    ladenOffen_ = false;
    if (!IstSpieldatei(pfad)) {
        return melde(Meldung::KeineSpieledatei, shell::Klang::Fehler);
    }
    const Gelesen g = SpielstandLesen(pfad);
    fehlernummer_ = g.fehler;
    if (g.fehler != 0) {
        return melde(Meldung::LeseFehler, shell::Klang::Fehler);
    }
    gelesen_ = g.stand;
    ladenOffen_ = true;
    return melde(Meldung::LadenFrage, shell::Klang::Fehler);
}

Ergebnis Spiel::SpielstandLadenBestaetigt()
{
    if (!ladenOffen_) {
        return {};
    }
    ladenOffen_ = false;
    return SpielstandLaden(gelesen_);
}

Ergebnis Spiel::SpielstandLaden(const Spielstand& stand)
{
    Ergebnis e;
    AktuellerLevel_ = stand.level;
    Punktestand_ = stand.punkte;
    Spielmodus_ = stand.modus;
    LevelBonus_ = 0;
    ModusText(texte::ModusImStart, 76 - (AktuellerLevel_ + 1));
    StartpfeilStoppen();
    anzeige_.cmdWiederholen = false;
    pfeileStoppen();
    wartendeKnoepfeWeg();
    LevelAufbauen(e);
    if (!e.spielEnde) {
        HinweiseBerechnen();
    }
    return e;
}

Ergebnis Spiel::SpeichernKlick()
{
    Ergebnis e;
    if (anzeige_.speichern) {
        e.meldung = Meldung::DateiSpeichern;
    }
    return e;
}

// The game goes on where it was, written or not.
Ergebnis Spiel::SpeichernUnter(const std::string& pfad)
{
    if (!anzeige_.speichern) {
        return {};
    }
    if (pfad.empty()) {
        return melde(Meldung::KeinName, shell::Klang::Fehler);
    }
    fehlernummer_ = SpielstandSchreiben(MitEndung(pfad), ZuSpeichern());
    if (fehlernummer_ != 0) {
        return melde(Meldung::SchreibFehler, shell::Klang::Fehler);
    }
    return {};
}

Spielstand Spiel::ZuSpeichern() const
{
    return {AktuellerLevel_, Punktestand_ + LevelBonus_, Spielmodus_};
}

} // namespace funkelgrund
