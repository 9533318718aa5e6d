// Levels: their help and free marks, the build of a level, the bonus and the counters.
#include "funkelgrund/rules/Spiel.h"

#include "funkelgrund/rules/Texte.h"

#include <algorithm>

namespace funkelgrund {

namespace {

// The largest points value the display shows; beyond it the points places go blank.
constexpr std::int32_t kMaxAnzeige = 99999;

} // namespace

int HilfsdiamantenFuer(int modus, int level, int bisher)
{
    int n = bisher;
    if (modus >= 1 && modus <= 3) {
        const int m = modus - 1;
        if (level <= 20) {
            // Up to level 20, mode 1 gets 8 and mode 2 gets 6; mode 3 gets level - 5, for example
            // 7 on level 12, and none up to level 5.
            const int bisZwanzig[3] = {8, 6, level <= 5 ? 0 : level - 5};
            n = bisZwanzig[m];
        } else {
            const int ab21[4][3] = {{14, 12, 12}, {12, 10, 10}, {10, 8, 8}, {8, 6, 6}};
            // From level 21 the count falls every five levels by stage; for example, mode 1 on
            // level 27 is stage 1, giving 12, and the cut below makes it 11. An unknown mode keeps
            // the previous count.
            const int stufe = level <= 24 ? 0 : level <= 29 ? 1 : level <= 34 ? 2 : 3;
            n = ab21[stufe][m];
        }
    }
    if (level >= 25) {
        n = std::max(n - 1, 0);
    }
    return n;
}

int FreieFelderFuer(int level)
{
    if (level >= 1 && level <= 3) {
        return 2;
    }
    if (level >= 4 && level <= 8) {
        return 4;
    }
    if (level >= 9 && level <= 13) {
        return 6;
    }
    if (level >= 14 && level <= 18) {
        return 8;
    }
    if (level >= 19 && level <= 30) {
        return 10;
    }
    // Levels from 31 on, and any number outside 1..30, get 12.
    return 12;
}

std::int32_t StartPunkte(int level, int modus)
{
    // Level 0 is a fresh game; otherwise level 15 in mode 3, for example, starts with 15 * 350 =
    // 5250.
    if (level == 0) {
        return 500;
    }
    return level * (modus == 3 ? 350 : 300);
}

void Spiel::SpielBeginnen(Ergebnis& e)
{
    Punktestand_ = 500;
    LevelBonus_ = 0;
    AktuellerLevel_ = 0;
    LevelDiamanten_ = 75;
    LevelAufbauen(e);
    if (!e.spielEnde) {
        HinweiseBerechnen();
    }
}

void Spiel::LevelAufbauen(Ergebnis& e)
{
    anzeige_.imgModus = false;
    Fehlgriffe_ = 0;
    for (FeldZustand& f : Felder_) {
        f.Diamant = false;
    }
    alleBedecken();
    // Diamonds are cleared before the end check, so a finished game keeps none on the board.
    if (AktuellerLevel_ >= kLetzterLevel) {
        SpielAbschliessen(e);
        return;
    }
    ++AktuellerLevel_;
    Hilfsdiamanten_ = HilfsdiamantenFuer(Spielmodus_, AktuellerLevel_, Hilfsdiamanten_);
    // Level 1 draws 75 diamonds and each level one fewer, for example 63 on level 13; the caller
    // computes the hints after this build.
    LevelDiamanten_ = 76 - AktuellerLevel_;
    anzeige_.lblModusBlau = true;
    lstWiederHolen_.clear();
    for (int n = 0; n < LevelDiamanten_; ++n) {
        lstWiederHolen_.push_back(ZufallsDiamant(1, kZellen));
    }
    anzeige_.imglevel = 0;
    anzeige_.speichern = false;
    gestartet_ = true;
    // Help diamonds are uncovered through left clicks, which klick ignores until gestartet_ is set
    // just above.
    ExternerKlick(e);
    MarkiereFreiesFeld();
    pfeileStoppen();
}

// Past the last level: the counters keep level 40 and the points with its bonus, and the
// early entry goes, for the end messages and the best-list check are shown over them.
void Spiel::SpielAbschliessen(Ergebnis& e)
{
    e.sounds.push_back(shell::Klang::Tada);
    e.meldung = Meldung::SpielEnde;
    e.spielEnde = true;
    abgeschlossen_ = true;
    anzeige_.imgBester = false;
    ZaehlerAnzeigen();
}

void Spiel::LevelBonusAnzeigen()
{
    const std::int32_t bonus[] = {0, 400, 450, 500};
    if (Spielmodus_ >= 1 && Spielmodus_ <= 3) {
        // The bonus by mode is 400, 450 or 500; with any other mode the previous bonus stays.
        LevelBonus_ = bonus[Spielmodus_];
    }
    anzeige_.imglevel = LevelBonus_;
    anzeige_.imglevelRot = false;
    const bool zeigbar = Punktestand_ >= 1 && Punktestand_ <= kMaxAnzeige;
    anzeige_.imgPunkte = zeigbar ? std::optional<std::int32_t>(Punktestand_) : std::nullopt;
}

bool Spiel::FehlerPruefen(Ergebnis& e)
{
    Fehlgriffe_ = 0;
    for (int i = 1; i <= kZellen; ++i) {
        // Misses are recounted from scratch on each call; the second ends the level with the retry
        // and a -100 bonus.
        if (bild(i) == Bild::Offen && ++Fehlgriffe_ == 2) {
            anzeige_.cmdWiederholen = true;
            anzeige_.timNaechsterLevel = 400;
            anzeige_.lblModus = texte::KlickWiederholen;
            e.sounds.push_back(shell::Klang::Fehler);
            LevelBonus_ = -100;
            ZaehlerAnzeigen();
            // Set after ZaehlerAnzeigen, which blanks the bonus picture.
            anzeige_.imglevel = 100;
            anzeige_.imglevelRot = true;
            return true;
        }
    }
    ZaehlerAnzeigen();
    return false;
}

void Spiel::ZaehlerAnzeigen()
{
    int diamanten = 0;
    int offen = 0;
    for (int i = 1; i <= kZellen; ++i) {
        diamanten += feld(i).Diamant ? 1 : 0;
        offen += bild(i) == Bild::Diamant ? 1 : 0;
    }
    // Covered diamonds left: all diamonds minus those uncovered; 0 means the level is solved.
    RestDiamanten_ = diamanten - offen;
    anzeige_.imglevel = 0;
    const bool zeigbar = Punktestand_ >= 0 && Punktestand_ <= kMaxAnzeige;
    anzeige_.imgPunkte = zeigbar ? std::optional<std::int32_t>(Punktestand_) : std::nullopt;
}

void Spiel::ModusText(const char* trenner, int diamanten)
{
    // Spielmodus_ indexes ModusNamen, so it must lie between 0 and 3.
    anzeige_.lblModus = std::string(trenner) + texte::ModusNamen[Spielmodus_] +
                        texte::DiamantenVor + std::to_string(diamanten) + texte::DiamantenNach;
}

} // namespace funkelgrund
