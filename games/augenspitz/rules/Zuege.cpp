// The throws: the user's with the choice of a place, the computer players' by their
// preference table, and the spinning dice between them.
#include "augenspitz/rules/Spiel.h"
#include "augenspitz/rules/Texte.h"

#include "shell/core/Wuerfel.h"

namespace augenspitz {

namespace {

constexpr std::array<int, 4> Multiplikator{0, 1, 10, 100}; // the user's places 1..3
constexpr std::array<int, 3> Stellenwert{1, 10, 100};      // a computer's places 0..2

} // namespace

std::array<int, 3> Platzfolge(int wert, int SpielerWurfNr)
{
    constexpr std::array<int, 3> einerZuerst{0, 1, 2};
    constexpr std::array<int, 3> zehnerZuerst{1, 0, 2};
    constexpr std::array<int, 3> hunderterZuerst{2, 1, 0};
    switch (wert) {
    case 1:
    case 2:
        return einerZuerst;
    case 5:
        return SpielerWurfNr == 2 ? hunderterZuerst : zehnerZuerst;
    case 6:
        return hunderterZuerst;
    default:
        return zehnerZuerst;
    }
}

void Spiel::ZeigeWuerfeln()
{
    imgNeuerWurf = true;
    imgWuerfeln = true;
    lblInfo = texte::KlickeWuerfeln;
}

Ergebnis Spiel::Wuerfeln()
{
    if (!imgWuerfeln) {
        return abgelehnt();
    }
    lblInfo.clear();
    imgWuerfeln = false;
    imgNeuerWurf = false;
    spinnt = true;
    return mitAnimation(Animation::Spieler);
}

void Spiel::DrehphaseWeiter()
{
    Drehphase = (Drehphase + 1) % DrehBilder;
}

void Spiel::SpielerWuerfelDrehen()
{
    if (spinnt) {
        DrehphaseWeiter();
        imgWurf[0] = Dreh + Drehphase;
    }
}

Ergebnis Spiel::SpielerWuerfelt()
{
    if (!spinnt) {
        return abgelehnt();
    }
    spinnt = false;
    lblGewonnen.clear();
    imgNeuerWurf = false;
    imgWuerfeln = false;
    Wurfwert = shell::ZufallsWurf(random_);
    SpielerWurfNr += 1;
    imgWurf[0] = Wurfwert;
    for (int c = 1; c < SpielerAnzahl; ++c) {
        WurfText[static_cast<std::size_t>(c)].clear();
    }
    imgAuswahl.fill(false);
    if (SpielerWurfNr > 2) {
        for (std::size_t i = 1; i <= 3; ++i) {
            if (imgWurf[i] == LeererWuerfel) {
                Wurfsumme[0] += Wurfwert * Multiplikator[i];
                lblErgebnis[0] = std::to_string(Wurfsumme[0]);
                imgWurf[i] = Wurfwert;
                break;
            }
        }
        if (RundenBeginner[1]) {
            return RundeAuswerten();
        }
        return ComputerAnimation(1);
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        if (imgWurf[i] == LeererWuerfel) {
            imgAuswahl[i] = !StelleBelegt[i];
            lblInfo = texte::TreffeAuswahl;
            imgAuswahlTreffen = true;
        }
    }
    return {};
}

Ergebnis Spiel::Auswahl(int index)
{
    if (index < 1 || index > 3 || !imgAuswahl[static_cast<std::size_t>(index)]) {
        return abgelehnt();
    }
    const auto i = static_cast<std::size_t>(index);
    imgWurf[0] = LeererWuerfel;
    imgAuswahlTreffen = false;
    StelleBelegt[i] = true;
    Wurfsumme[0] += Wurfwert * Multiplikator[i];
    lblErgebnis[0] = std::to_string(Wurfsumme[0]);
    imgWurf[i] = Wurfwert;
    imgAuswahl.fill(false);
    imgWuerfeln = false;
    lblInfo.clear();
    return ComputerAnimation(1);
}

Ergebnis Spiel::ComputerAnimation(int computer)
{
    AktuellerComputer = computer;
    return mitAnimation(Animation::Computer);
}

void Spiel::ComputerWuerfelDrehen()
{
    if (AktuellerComputer < 1 || AktuellerComputer >= SpielerAnzahl) {
        return;
    }
    ComputerDreht[static_cast<std::size_t>(AktuellerComputer)] = true;
    DrehphaseWeiter();
}

Ergebnis Spiel::ComputerWurfStoppen()
{
    ComputerDreht.fill(false);
    if (AktuellerComputer >= 1 && AktuellerComputer < SpielerAnzahl) {
        return ComputerWuerfelt(AktuellerComputer);
    }
    ZeigeWuerfeln();
    return {};
}

// One throw of computer player c; the last throw of the round evaluates it.
Ergebnis Spiel::ComputerWuerfelt(int c)
{
    const auto ci = static_cast<std::size_t>(c);
    imgWuerfeln = false;
    const int wert = shell::ZufallsWurf(random_);
    WurfText[ci] = SpielerName[ci] + std::string(texte::WuerfeltEine) + std::to_string(wert);
    for (int k : Platzfolge(wert, SpielerWurfNr)) {
        int& platz = Platz[ci][static_cast<std::size_t>(k)];
        if (platz == LeererWuerfel) {
            platz = wert;
            Wurfsumme[ci] += wert * Stellenwert[static_cast<std::size_t>(k)];
            break;
        }
    }
    lblErgebnis[ci] = std::to_string(Wurfsumme[ci]);
    const std::size_t naechster = (ci + 1) % SpielerAnzahl;
    if (SpielerWurfNr >= 3 && RundenBeginner[naechster]) {
        return RundeAuswerten();
    }
    if (c < SpielerAnzahl - 1) {
        return ComputerAnimation(c + 1);
    }
    ZeigeWuerfeln();
    return {};
}

} // namespace augenspitz
