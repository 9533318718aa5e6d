#include "funkelgrund/rules/Spiel.h"

#include "funkelgrund/rules/Texte.h"
#include "platform/core/RandomSource.h"
#include "shell/core/Bestmarke.h"

#include <algorithm>

namespace funkelgrund {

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
    if (!gestartet_ || anzeige_.imgNextLevel || anzeige_.cmdWiederholen ||
        (links && b == Bild::Frei)) {
        return;
    }
    ModusText("Spielmodus:   ", LevelDiamanten_);
    if (!links) {
        if (b == Bild::Diamant || b == Bild::Offen) {
            return;
        }
        b = b == Bild::Frei ? Bild::Bedeckt : Bild::Frei;
    } else if (feld(i).Diamant) {
        b = Bild::Diamant;
        e.sounds.push_back(shell::Klang::Blip);
    } else {
        b = Bild::Offen;
        e.sounds.push_back(shell::Klang::Fehler);
    }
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

Ergebnis Spiel::NeuesSpielKlick()
{
    if (Punktestand_ == 0) {
        return NeuesSpiel();
    }
    Ergebnis e;
    e.sounds.push_back(shell::Klang::Blip);
    e.meldung = Meldung::NeuesSpielFrage;
    return e;
}

Ergebnis Spiel::BeendenKlick() const
{
    Ergebnis e;
    if (Punktestand_ == 0) {
        e.beenden = true;
    } else {
        e.sounds.push_back(shell::Klang::Blip);
        e.meldung = Meldung::BeendenFrage;
    }
    return e;
}

Ergebnis Spiel::EinstellungenKlick()
{
    if (Punktestand_ == 0) {
        return EinstellungenOeffnen();
    }
    Ergebnis e;
    e.sounds.push_back(shell::Klang::Frage);
    e.meldung = Meldung::EinstellungenFrage;
    return e;
}

Ergebnis Spiel::EinstellungenOeffnen()
{
    StartpfeilStoppen();
    Ergebnis e;
    e.sounds.push_back(shell::Klang::Blip);
    e.meldung = Meldung::Einstellungen;
    return e;
}

Ergebnis Spiel::NeuesSpiel()
{
    Ergebnis e;
    Fehlgriffe_ = 0;
    StartpfeilStoppen();
    ModusText("Spielmodus:  ", 75);
    anzeige_.cmdWiederholen = false;
    wartendeKnoepfeWeg();
    SpielBeginnen(e);
    if (!e.spielEnde) {
        HinweiseBerechnen();
    }
    return e;
}

Ergebnis Spiel::Wiederholen()
{
    Ergebnis e;
    if (!anzeige_.cmdWiederholen) {
        return e;
    }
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
        if (!diamant && b != Bild::Frei) {
            b = Bild::Frei;
            ++markiert;
        }
    }
}

Ergebnis Spiel::ModusWaehlen(int modus)
{
    if (anzeige_.imgModus && modus >= 1 && modus <= 3) {
        Spielmodus_ = modus;
        anzeige_.lblModus = std::string("Spielmodus  :  ") + texte::ModusNamen[modus];
    }
    return {};
}

Ergebnis Spiel::BesterGeklickt()
{
    anzeige_.imgBester = false;
    return {};
}

Ergebnis Spiel::SpielBeendet()
{
    Punktestand_ = 0;
    Ergebnis e;
    e.beenden = true;
    return e;
}

Ergebnis Spiel::EinstellungenUebernehmen(int levelIndex, int modus)
{
    Ergebnis e;
    AktuellerLevel_ = 5 * std::clamp(levelIndex, 0, 5);
    Spielmodus_ = std::clamp(modus, 1, 3);
    Punktestand_ = StartPunkte(AktuellerLevel_, Spielmodus_);
    anzeige_.cmdWiederholen = false;
    StartpfeilStoppen();
    pfeileStoppen();
    wartendeKnoepfeWeg();
    Fehlgriffe_ = 0;
    LevelBonus_ = 0;
    LevelAufbauen(e);
    HinweiseBerechnen();
    return e;
}

Ergebnis Spiel::SpielstandLaden(const Spielstand& stand)
{
    Ergebnis e;
    AktuellerLevel_ = stand.level;
    Punktestand_ = stand.punkte;
    Spielmodus_ = stand.modus;
    LevelBonus_ = 0;
    ModusText("Spielmodus:  ", 76 - (AktuellerLevel_ + 1));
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

Spielstand Spiel::ZuSpeichern() const
{
    return {AktuellerLevel_, Punktestand_ + LevelBonus_, Spielmodus_};
}

void Spiel::StartpfeilStoppen()
{
    anzeige_.timStart = false;
    anzeige_.imgZeigeStart = 2;
}

void Spiel::NaechsterLevelBlinkt()
{
    anzeige_.imgWeiter = Weiterpfeilphase_;
    Weiterpfeilphase_ = (Weiterpfeilphase_ + 1) % 2;
}

void Spiel::ZeigeStart()
{
    Startpfeilphase_ = (Startpfeilphase_ + 1) % 2;
    anzeige_.imgZeigeStart = Startpfeilphase_;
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
