// The board's clicks and the level cycle: misses, the retry and the next level.
#include "funkelgrund/rules/Spiel.h"

#include "funkelgrund/rules/Texte.h"
#include "platform/core/RandomSource.h"
#include "shell/core/Bestmarke.h"

#include <algorithm>

namespace funkelgrund {

// Numbers outside 1..100 are ignored; slot 0 of the cell arrays is never used.
Ergebnis Spiel::FeldKlick(int i, bool links)
{
    Ergebnis e;
    if (i >= 1 && i <= kZellen) {
        klick(i, links, e);
    }
    return e;
}

void Spiel::klick(int i, bool links, Ergebnis& e)
{
    Bild& b = bilder_[static_cast<std::size_t>(i)];
    // No click counts before a level is built or while the next-level or retry button waits; a
    // left click cannot uncover a cell marked free.
    if (!gestartet_ || anzeige_.imgNextLevel || anzeige_.cmdWiederholen ||
        (links && b == Bild::Frei)) {
        return;
    }
    ModusText(texte::ModusImKlick, LevelDiamanten_);
    if (!links) {
        if (b == Bild::Diamant || b == Bild::Offen) {
            return;
        }
        // The right button only toggles the free mark of a covered cell.
        b = b == Bild::Frei ? Bild::Bedeckt : Bild::Frei;
    } else if (feld(i).Diamant) {
        b = Bild::Diamant;
        e.sounds.push_back(shell::Klang::Blip);
    } else {
        b = Bild::Offen;
        e.sounds.push_back(shell::Klang::Fehler);
    }
    // After a second miss the retry waits; otherwise the level is solved once no covered diamond
    // remains.
    if (FehlerPruefen(e) || RestDiamanten_ != 0) {
        return;
    }
    LevelBonusAnzeigen();
    anzeige_.imgNextLevel = true;
    anzeige_.speichern = true;
    e.sounds.push_back(shell::Klang::Tada);
    anzeige_.timNaechsterLevel = 300;
    anzeige_.lblModus = texte::KlickNaechster;
}

Ergebnis Spiel::Wiederholen()
{
    Ergebnis e;
    if (!anzeige_.cmdWiederholen) {
        return e;
    }
    // Banks the -100 penalty that the second miss set; the diamonds are not redrawn, and only
    // covers, marks and help diamonds are laid again.
    Punktestand_ += LevelBonus_;
    LevelBonus_ = 0;
    Fehlgriffe_ = 0;
    anzeige_.cmdWiederholen = false;
    pfeileStoppen();
    HinweiseBerechnen();
    alleBedecken();
    MarkiereFreiesFeld();
    ExternerKlick(e);
    return e;
}

Ergebnis Spiel::NaechsterLevel(std::int32_t fuenfterBester)
{
    Ergebnis e;
    if (!anzeige_.imgNextLevel) {
        return e;
    }
    wartendeKnoepfeWeg();
    pfeileStoppen();
    Punktestand_ += LevelBonus_;
    LevelBonus_ = 0;
    Weiterpfeilphase_ = 0;
    LevelAufbauen(e);
    // Past level 40 the build ends the game, so hints and the early best-list button are skipped.
    if (!e.spielEnde) {
        HinweiseBerechnen();
    }
    anzeige_.imgBester = !e.spielEnde && shell::IstBestmarke(Punktestand_, fuenfterBester);
    return e;
}

void Spiel::ExternerKlick(Ergebnis& e)
{
    for (FeldZustand& f : Felder_) {
        f.Gezogen = false;
    }
    // k advances only on a diamond cell, so draws on empty cells are retried until the help count
    // is uncovered.
    for (int k = 1; k <= Hilfsdiamanten_;) {
        const int c = ZufallsFeld(1, kZellen);
        if (feld(c).Diamant) {
            klick(c, true, e);
            ++k;
        }
    }
    FehlerPruefen(e);
}

void Spiel::MarkiereFreiesFeld()
{
    const int m = FreieFelderFuer(AktuellerLevel_);
    for (int markiert = 0; markiert < m;) {
        const int r = zufall_.draw(1, kZellen);
        const bool diamant =
            std::find(lstWiederHolen_.begin(), lstWiederHolen_.end(), r) != lstWiederHolen_.end();
        Bild& b = bilder_[static_cast<std::size_t>(r)];
        // Cells in the diamond list and those already free are skipped, so level 5, for example,
        // gets 4 distinct free cells without diamonds.
        if (!diamant && b != Bild::Frei) {
            b = Bild::Frei;
            ++markiert;
        }
    }
}

void Spiel::NaechsterLevelBlinkt()
{
    anzeige_.imgWeiter = Weiterpfeilphase_;
    // Alternates between 0 and 1; 2, the empty picture, is what pfeileStoppen sets.
    Weiterpfeilphase_ = (Weiterpfeilphase_ + 1) % 2;
}

void Spiel::wartendeKnoepfeWeg()
{
    anzeige_.imgNextLevel = false;
    anzeige_.speichern = false;
}

void Spiel::pfeileStoppen()
{
    anzeige_.timNaechsterLevel = 0;
    anzeige_.imgWeiter = 2;
}

} // namespace funkelgrund
