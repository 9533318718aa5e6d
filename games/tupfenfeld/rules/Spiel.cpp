/*
 * Runs the game flow over the field: levels, points, repeating a level from the field file, and
 * the state of the start button, choices and message line. Each command returns an Ergebnis with
 * sounds and a message. The window plays and shows it, then calls the follow-up named in Meldung,
 * such as BonusNehmen after Bonus or LevelEnde after KeinZug. Each removed group scores its size
 * squared into levelPunkte_ and punkte_, and startPunkte_ keeps the total at a level's start for a
 * repeat. The three displays change only when WerteAnzeigen copies the values into anzeige_.
 */
#include "tupfenfeld/rules/Spiel.h"

#include "platform/core/RandomSource.h"
#include "tupfenfeld/rules/FeldDatei.h"

namespace tupfenfeld {

namespace {

// The last level; its end (or an emptied field from it on) ends the game.
constexpr int LetzterLevel = 5;
constexpr std::int32_t Bonus = 1000;

} // namespace

Spiel::Spiel(platform::RandomSource& random) : random_(random) {}

// Puts the game into its waiting state: empty field, new-game message, start arrow on, counters
// zero. StartknopfZuruecksetzen runs before WerteAnzeigen, so the displays show the zeroed level
// and total.
void Spiel::Vorbereiten()
{
    feld_.Leeren();
    WahlVerbergen();
    meldung_ = Meldezeile::NeuesSpiel;
    keinSpiel_ = true;
    StartknopfZuruecksetzen();
    levelPunkte_ = 0;
    startPunkte_ = 0;
    wiederholt_ = 0;
    wiederholenAngeboten_ = false;
    nextPfeil_ = false;
    startpfeil_ = true;
    WerteAnzeigen();
}

void Spiel::WerteAnzeigen()
{
    anzeige_ = {level_, levelPunkte_, punkte_};
}

// Zeroes the total and the level as well, so the next NeuesSpielfeld deals level 1.
void Spiel::StartknopfZuruecksetzen()
{
    startknopfZurueckgesetzt_ = true;
    zugPunkte_ = 0;
    punkte_ = 0;
    level_ = 0;
    feld_.setGruppenGroesse(0);
}

void Spiel::StartpfeilStoppen()
{
    startpfeil_ = false;
    nextPfeil_ = false;
}

void Spiel::WahlVerbergen()
{
    naechsterLevel_ = false;
    wiederholen_ = false;
    nochEinmal_ = false;
}

// Every field dealt is saved at once, so the file holds the start of the level in play.
Ergebnis Spiel::NeuesSpielfeld()
{
    // Every field dealt raises level_; after a reset the first field is level 1.
    ++level_;
    std::array<int, Zellen> farben{};
    for (int& c : farben) {
        c = random_.draw(1, Farben);
    }
    feld_.Belegen(farben);
    levelPunkte_ = 0;
    wiederholenAngeboten_ = false;
    Ergebnis out;
    // feldGesichert_ keeps the outcome; after a failed write FeldDateiLesen treats the file as
    // missing.
    feldGesichert_ = FeldSchreiben(feldDatei_, farben);
    if (!feldGesichert_) {
        out.meldung = Meldung::SchreibFehler;
    }
    feld_.MarkierungenLoeschen();
    return out;
}

void Spiel::ZelleZeigen(int k)
{
    feld_.GruppeZeigen(k);
}

void Spiel::RandZeigen()
{
    feld_.SteineNormalZeigen();
    feld_.StatusLeeren();
}

// Right clicks and empty cells do nothing. A group scores n squared, so 4 stones add 16 to both
// the level points and the total. The fall, the count and the move test run even when nothing was
// removed. With stones left the columns close leftwards and a missing move gives KeinZug; an empty
// field gives Bonus.
Ergebnis Spiel::ZelleKlicken(int k, bool links)
{
    Ergebnis out;
    if (feld_.farbe(k) == 0 || !links) {
        return out;
    }
    feld_.ZugVorschau(0);
    feld_.setGruppenGroesse(0);
    zugPunkte_ = 0;
    const int n = feld_.GruppeEntfernen();
    if (n > 0) {
        out.sounds.push_back(shell::Klang::Whoosh);
        zugPunkte_ = n * n;
        levelPunkte_ += zugPunkte_;
        punkte_ += zugPunkte_;
        WerteAnzeigen();
    }
    feld_.SteineFallen();
    const int reststeine = feld_.SteineZaehlen();
    if (reststeine != 0) {
        feld_.SpaltenNachLinks();
        if (!feld_.ZugMoeglich()) {
            out.meldung = Meldung::KeinZug;
        }
        return out;
    }
    feld_.StatusLeeren();
    out.sounds.push_back(shell::Klang::Tada);
    out.meldung = Meldung::Bonus;
    return out;
}

// The bonus counts for the total only. The next level starts with the repeat state and
// the displays of a new level; from the last level on the game ends instead.
Ergebnis Spiel::BonusNehmen()
{
    punkte_ += Bonus;
    if (level_ >= LetzterLevel) {
        WerteAnzeigen();
        Ergebnis out;
        out.spielEnde = true;
        return out;
    }
    // startPunkte_ includes the bonus, so a repeat of the next level starts from this total.
    startPunkte_ = punkte_;
    wiederholt_ = 0;
    Ergebnis out = NeuesSpielfeld();
    WerteAnzeigen();
    return out;
}

// At the last level the game ends. Otherwise the next level is offered, plus the repeat only while
// wiederholt_ is still 0; the field is cleared.
Ergebnis Spiel::LevelEnde()
{
    feld_.StatusLeeren();
    Ergebnis out;
    if (level_ >= LetzterLevel) {
        out.spielEnde = true;
        return out;
    }
    naechsterLevel_ = true;
    nextPfeil_ = true;
    wiederholen_ = wiederholt_ == 0;
    nochEinmal_ = wiederholt_ == 0;
    meldung_ = wiederholt_ == 0 ? Meldezeile::NaechsterOderWiederholen : Meldezeile::NurNaechster;
    feld_.SpielfeldLeeren();
    wiederholenAngeboten_ = true;
    return out;
}

// Starts the next level from the current total, which becomes the restore point for its repeat.
Ergebnis Spiel::NaechsterLevelKlicken()
{
    StartpfeilStoppen();
    WahlVerbergen();
    meldung_ = Meldezeile::Leer;
    startPunkte_ = punkte_;
    levelPunkte_ = 0;
    wiederholt_ = 0;
    WerteAnzeigen();
    return Starten();
}

// The chimes go to soundsDanach, so they play after a write-error message.
Ergebnis Spiel::Starten()
{
    keinSpiel_ = false;
    Ergebnis out = NeuesSpielfeld();
    out.soundsDanach.push_back(shell::Klang::Chimes);
    return out;
}

// After a failed write the file may still hold an older field: it counts as missing.
bool Spiel::FeldDateiLesen(Ergebnis& out, std::array<int, Zellen>& farben)
{
    const GelesenesFeld gelesen = feldGesichert_ ? FeldLesen(feldDatei_) : GelesenesFeld{};
    if (gelesen.art == GelesenesFeld::Art::Gelesen) {
        farben = gelesen.farben;
        return true;
    }
    // A damaged file also withdraws the repeat offer; a missing one leaves it standing.
    if (gelesen.art == GelesenesFeld::Art::Fehler) {
        out.sounds.push_back(shell::Klang::Fehler);
        out.meldung = Meldung::LeseFehler;
        wiederholenAngeboten_ = false;
    } else {
        out.meldung = Meldung::DateiFehlt;
    }
    return false;
}

// Follow-up of DateiFehlt and LeseFehler: only the next level stays offered.
void Spiel::WiederholenAbgebrochen()
{
    wiederholenAngeboten_ = false;
    wiederholen_ = false;
    nochEinmal_ = false;
    naechsterLevel_ = true;
    if (meldung_ == Meldezeile::NaechsterOderWiederholen) {
        meldung_ = Meldezeile::NurNaechster; // the hint names only what is offered
    }
}

// The file is read and checked whole before the total, the level or a cell changes.
// The level display keeps the number of the level before, until the first removal.
Ergebnis Spiel::WiederholenKlicken()
{
    StartpfeilStoppen();
    WahlVerbergen();
    feld_.StatusLeeren();
    meldung_ = Meldezeile::Leer;
    Ergebnis out;
    std::array<int, Zellen> farben{};
    if (!FeldDateiLesen(out, farben)) {
        return out;
    }
    // The total falls back to startPunkte_, dropping the points of the level being repeated.
    punkte_ = startPunkte_;
    levelPunkte_ = 0;
    // Repeating level 3 shows 2 on the level display while level_ ends at 3 again.
    --level_;
    wiederholt_ = 1;
    WerteAnzeigen();
    feld_.Belegen(farben);
    ++level_;
    wiederholenAngeboten_ = false;
    return out;
}

Ergebnis Spiel::WiederholenTaste()
{
    Ergebnis out = LevelWiederholen();
    out.soundsDanach.push_back(shell::Klang::Chimes);
    return out;
}

// Unlike WiederholenKlicken, this neither restores the total nor sets wiederholt_, and it raises
// level_ after a successful read.
Ergebnis Spiel::LevelWiederholen()
{
    Ergebnis out;
    std::array<int, Zellen> farben{};
    if (FeldDateiLesen(out, farben)) {
        feld_.Belegen(farben);
        ++level_;
        wiederholenAngeboten_ = false;
    }
    return out;
}

// While a game runs it asks first; with no game running it starts at once.
Ergebnis Spiel::NeuesSpielKlicken()
{
    StartpfeilStoppen();
    WahlVerbergen();
    if (!keinSpiel_) {
        Ergebnis out;
        out.sounds.push_back(shell::Klang::Frage);
        out.meldung = Meldung::NeuesSpielFrage;
        return out;
    }
    return NeuesSpielBestaetigt();
}

// Deals level 1 from a zero total and marks the game as running; a write error still comes back in
// the returned Ergebnis.
Ergebnis Spiel::NeuesSpielBestaetigt()
{
    StartknopfZuruecksetzen();
    Ergebnis out = NeuesSpielfeld();
    SpielBeginnen();
    return out;
}

// Called once the best-list check is done; the answer leads to NeuesSpielNachEnde or
// BeendenBestaetigt.
Ergebnis Spiel::ExternesEnde()
{
    Ergebnis out;
    out.meldung = Meldung::SpielEndeFrage;
    return out;
}

// Follow-up of a Ja to SpielEndeFrage: clears the next-level state and deals level 1 from a zero
// total.
Ergebnis Spiel::NeuesSpielNachEnde()
{
    nextPfeil_ = false;
    naechsterLevel_ = false;
    keinSpiel_ = true;
    level_ = 0;
    punkte_ = 0;
    StartknopfZuruecksetzen();
    Ergebnis out = NeuesSpielfeld();
    SpielBeginnen();
    return out;
}

Ergebnis Spiel::BeendenKlicken()
{
    Ergebnis out;
    out.sounds.push_back(shell::Klang::Chimes);
    out.meldung = Meldung::BeendenFrage;
    return out;
}

Ergebnis Spiel::BeendenBestaetigt()
{
    Ergebnis out;
    out.programmEnde = true;
    return out;
}

// Runs after the field is dealt. With startPunkte_ at 0, a repeat of the first level starts from
// zero.
void Spiel::SpielBeginnen()
{
    keinSpiel_ = false;
    WerteAnzeigen();
    meldung_ = Meldezeile::Leer;
    startPunkte_ = 0;
    wiederholt_ = 0;
}

} // namespace tupfenfeld
