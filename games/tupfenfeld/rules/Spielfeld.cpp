/*
 * Keeps the colour numbers, pictures and flags of the 140 cells in arrays indexed by cell number 1
 * to 140, with slot 0 unused, so every loop here walks k from 1 to Zellen.
 */
#include "tupfenfeld/rules/Spielfeld.h"

namespace tupfenfeld {

Spielfeld::Spielfeld()
{
    // The top and bottom border flags are set only here; Leeren and SpielfeldLeeren never touch
    // them, so they hold for the whole life of the field.
    for (int k = 1; k <= Zellen; ++k) {
        feld_[index(k)].ObererRand = Zeile(k) == 1;
        feld_[index(k)].UntererRand = Zeile(k) == Zeilen;
    }
    Leeren();
}

void Spielfeld::Leeren()
{
    for (int k = 1; k <= Zellen; ++k) {
        farbe_[index(k)] = 0;
        // Leeren shows the ground picture, unlike SpielfeldLeeren and setFarbe, which show colour
        // 0 of the normal set; the two look alike but compare unequal.
        bild_[index(k)] = {Satz::Grund, 0};
        feld_[index(k)].Markiert = false;
        feld_[index(k)].VorschauGezeigt = false;
    }
    gruppenGroesse_ = 0;
    lblSumme_ = {};
}

void Spielfeld::Belegen(const std::array<int, Zellen>& farben)
{
    for (int k = 1; k <= Zellen; ++k) {
        // The input array is zero-based, so cell k reads slot k-1; for example, cell 1 takes
        // farben[0].
        const int c = farben[static_cast<std::size_t>(k - 1)];
        farbe_[index(k)] = c;
        feld_[index(k)].VorschauGezeigt = false;
        bild_[index(k)] = {Satz::Bild, c};
    }
}

std::array<int, Zellen> Spielfeld::Farben() const
{
    std::array<int, Zellen> farben{};
    for (int k = 1; k <= Zellen; ++k) {
        farben[static_cast<std::size_t>(k - 1)] = farbe(k);
    }
    return farben;
}

void Spielfeld::SpielfeldLeeren()
{
    for (int k = 1; k <= Zellen; ++k) {
        bild_[index(k)] = {Satz::Bild, 0};
        farbe_[index(k)] = 0;
    }
}

void Spielfeld::setFarbe(int k, int c)
{
    farbe_[index(k)] = c;
    bild_[index(k)] = {Satz::Bild, c};
}

int Spielfeld::SteineZaehlen() const
{
    int steine = 0;
    for (int k = 1; k <= Zellen; ++k) {
        steine += farbe(k) != 0 ? 1 : 0;
    }
    return steine;
}

} // namespace tupfenfeld
