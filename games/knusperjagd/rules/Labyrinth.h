#pragma once

#include <array>

namespace knusperjagd {

inline constexpr int kSpalten = 28;
inline constexpr int kZeilen = 31;
inline constexpr int kZelle = 16;
inline constexpr int kFeldBreite = kSpalten * kZelle; // 448
inline constexpr int kFeldHoehe = kZeilen * kZelle;   // 496

// The maze plan, row by row: "W" wall, "." dot, "o" power pill, blank empty.
inline constexpr const char* kLabyrinthPlan = "WWWWWWWWWWWWWWWWWWWWWWWWWWWW"
                                              "W............WW............W"
                                              "W.WWWW.WWWWW.WW.WWWWW.WWWW.W"
                                              "WoWWWW.WWWWW.WW.WWWWW.WWWWoW"
                                              "W.WWWW.WWWWW.WW.WWWWW.WWWW.W"
                                              "W..........................W"
                                              "W.WWWW.WW.WWWWWWWW.WW.WWWW.W"
                                              "W.WWWW.WW.WWWWWWWW.WW.WWWW.W"
                                              "W......WW....WW....WW......W"
                                              "WWWWWW.WWWWW WW WWWWW.WWWWWW"
                                              "     W.WWWWW WW WWWWW.W     "
                                              "     W.WW          WW.W     "
                                              "     W.WW WWWWWWWW WW.W     "
                                              "WWWWWW.WW W      W WW.WWWWWW"
                                              "      .   W      W   .      "
                                              "WWWWWW.WW W      W WW.WWWWWW"
                                              "     W.WW WWWWWWWW WW.W     "
                                              "     W.WW          WW.W     "
                                              "     W.WW WWWWWWWW WW.W     "
                                              "WWWWWW.WW WWWWWWWW WW.WWWWWW"
                                              "W............WW............W"
                                              "W.WWWW.WWWWW.WW.WWWWW.WWWW.W"
                                              "W.WWWW.WWWWW.WW.WWWWW.WWWW.W"
                                              "Wo..WW.......  .......WW..oW"
                                              "WWW.WW.WW.WWWWWWWW.WW.WW.WWW"
                                              "WWW.WW.WW.WWWWWWWW.WW.WW.WWW"
                                              "W......WW....WW....WW......W"
                                              "W.WWWWWWWWWW.WW.WWWWWWWWWW.W"
                                              "W.WWWWWWWWWW.WW.WWWWWWWWWW.W"
                                              "W..........................W"
                                              "WWWWWWWWWWWWWWWWWWWWWWWWWWWW";

// The character of the plan at (zeile, spalte), both inside the maze.
inline char planZeichen(int zeile, int spalte)
{
    return kLabyrinthPlan[zeile * kSpalten + spalte];
}

inline constexpr int kWand = -1;
inline constexpr int kLeer = 0;
inline constexpr int kPunkt = 1;
inline constexpr int kPille = 2;

struct FeldDaten {
    bool Kreuzung = false;
    bool OffenOben = false;
    bool OffenUnten = false;
    bool OffenLinks = false;
    bool OffenRechts = false;
    int Inhalt = kLeer;
    int InhaltAnderer = kLeer; // the same cell in the other player's maze
};

// Directions: 0 up, 1 down, 2 left, 3 right.
inline constexpr int kOben = 0;
inline constexpr int kUnten = 1;
inline constexpr int kLinks = 2;
inline constexpr int kRechts = 3;
inline constexpr std::array<int, 4> RichtungX{0, 0, -1, 1};
inline constexpr std::array<int, 4> RichtungY{-1, 1, 0, 0};
inline constexpr std::array<int, 4> Gegenrichtung{1, 0, 3, 2};
inline constexpr std::array<int, 4> VersatzSchritt{-1, 1, -1, 1};

// The offset past the last cell centre after moving pixels in direction r.
inline int neuerVersatz(int versatz, int richtung, int pixel)
{
    return (versatz + VersatzSchritt[static_cast<std::size_t>(richtung)] * pixel + 16) % 16;
}

// The tunnel wrap: x stays between 16 and 431.
inline int tunnelX(int x)
{
    if (x > 416) {
        x -= 416;
    }
    if (x < 16) {
        x += 416;
    }
    return x;
}

// Rounds to the nearest whole number, a half going to the even neighbour.
int rundeGerade(double x);

class Labyrinth {
public:
    // Builds the cells from the maze rows; returns the dots and pills counted.
    // The other player's contents stay as they are.
    int aufbauen();

    FeldDaten& feld(int zeile, int spalte) { return felder_[idx(zeile)][idx(spalte)]; }
    const FeldDaten& feld(int zeile, int spalte) const { return felder_[idx(zeile)][idx(spalte)]; }
    bool gueltig(int zeile, int spalte) const
    {
        return zeile >= 0 && zeile < kZeilen && spalte >= 0 && spalte < kSpalten;
    }
    // Content of a cell; outside the maze counts as wall.
    int inhalt(int zeile, int spalte) const
    {
        return gueltig(zeile, spalte) ? feld(zeile, spalte).Inhalt : kWand;
    }
    // The players change turns: each cell's content and the other's swap places.
    void inhalteTauschen();
    int punkteZaehlen() const;

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    std::array<std::array<FeldDaten, kSpalten>, kZeilen> felder_{};
};

} // namespace knusperjagd
