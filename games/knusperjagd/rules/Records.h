#pragma once

#include <cstdint>

namespace knusperjagd {

struct SpielerZustand {
    bool FruchtDa = false;  // the fruit is on the board and can be eaten
    bool FruchtWeg = false; // the fruit of this level has been taken off the board
    bool Erwischt = false;  // a ghost caught the figure in this tick
    bool Gefressen = false; // the figure ate a dot or pill in this tick
    bool NeuStart = false;  // the coming ready phase follows a new game or level
    std::int32_t Punktzahl = 0;
    float Takte = 0; // ticks since the level began
    int X = 0;
    int Y = 0;
    int Leben = 0; // the one being played included
    int Richtung = 0;
    int Versatz = 0;
    int Tempo = 1;
    int Stufe = 1;
    int GeisterKette = 0; // ghosts eaten since the last power pill
    int BlinkTakt = 0;    // 0..15, flashing of frightened ghosts
    int PunkteUebrig = 0;
    int MundBild = 0; // 0..3
    int MundSchritt = 1;
    int MundTakt = 0;
};

struct SpielDaten {
    std::int32_t Rekord = 0;
    int Spielerzahl = 1;
    int AktiverSpieler = 0;
    int Tempofaktor = 1;
    bool SpielAktiv = false;
};

struct GeistDaten {
    bool Draussen = false;
    bool Augen = false; // eaten: only the eyes return home
    int X = 0;
    int Y = 0;
    int Richtung = 0;
    int Versatz = 0;
    int HausZaehler = 0; // times it passed the house centre
    int Tempo = 1;
    int Angst = 0; // ticks it stays frightened
    int Halbtakt = 0;
};

// A sprite: where it was drawn last, where it goes next, its picture in the tile sheet.
struct FigurBild {
    int AltX = 0;
    int AltY = 0;
    int NeuX = 0;
    int NeuY = 0;
    int BildX = 0;
    int BildY = 0;
};

// Places in the tile sheet.
inline constexpr int kLebenBildX = 96;
inline constexpr int kLebenBildY = 224;
inline constexpr int kAngstBildX = 128;
inline constexpr int kAugenBildX = 160;
inline constexpr int kGeistMaskeX = 192;
inline constexpr int kAugenMaskeX = 224;
inline constexpr int kFruchtX = 216; // top left of the fruit on the field
inline constexpr int kFruchtY = 264;

inline int fruchtBildX(int stufe)
{
    return ((stufe - 1) % 4) * 32;
}
inline int fruchtBildY(int stufe)
{
    return 256 + ((stufe - 1) / 4) * 32;
}

} // namespace knusperjagd
