#pragma once

#include <array>
#include <cstdint>

namespace tupfenfeld {

// 14 columns of 10 cells, numbered column by column from the top left: cell 1 is the
// top left corner, cell 10 the bottom left, cell 131 the top right, 140 the bottom right.
inline constexpr int Spalten = 14;
inline constexpr int Zeilen = 10;
inline constexpr int Zellen = Spalten * Zeilen;
inline constexpr int Farben = 4; // colour numbers 1 to 4; 0 is the empty cell

constexpr int Spalte(int k)
{
    return (k - 1) / Zeilen + 1;
}
constexpr int Zeile(int k)
{
    return (k - 1) % Zeilen + 1;
}
constexpr int ZelleBei(int spalte, int zeile)
{
    return Zeilen * (spalte - 1) + zeile;
}

// The picture sets of the store; a cell shows one picture, identified by set and colour.
// Grund and colour 0 of the other sets look alike but are different pictures.
enum class Satz { Bild, Vorschau, Neutral, Grund };

struct Bild {
    Satz satz = Satz::Grund;
    int farbe = 0;
    bool operator==(const Bild&) const = default;
};

// The flags of one cell.
struct Zelle {
    bool Markiert = false;
    bool VorschauGezeigt = false;
    bool ObererRand = false;
    bool UntererRand = false;
};

// The status line under the field.
struct Statuszeile {
    enum class Art { Leer, Punkte, NurEinFeld };
    Art art = Art::Leer;
    std::int32_t punkte = 0; // of Art::Punkte
    bool operator==(const Statuszeile&) const = default;
};

// The field: colour numbers, shown pictures and flags of the 140 cells, with the
// marking of a group, its removal, the falling stones and the closing columns.
class Spielfeld {
public:
    Spielfeld();

    int farbe(int k) const { return farbe_[index(k)]; }
    Bild bild(int k) const { return bild_[index(k)]; }
    const Zelle& feld(int k) const { return feld_[index(k)]; }
    bool istMarkiert(int k) const { return feld(k).Markiert; }
    const Statuszeile& lblSumme() const { return lblSumme_; }
    int GruppenGroesse() const { return gruppenGroesse_; }

    // Every cell empty with the ground picture and every flag but the borders false.
    void Leeren();
    // Every cell takes its colour number (0 to 4) and normal picture.
    void Belegen(const std::array<int, Zellen>& farben);
    std::array<int, Zellen> Farben() const;
    // SpielfeldLeeren: empty pictures and colour 0; the flags stay.
    void SpielfeldLeeren();
    void StatusLeeren() { lblSumme_ = {}; }

    // The hover over a stone: the group is marked by the fixed walks and passes, then
    // previewed. An empty cell changes nothing.
    void GruppeZeigen(int k);

    void MarkierungenLoeschen();
    void SteineNormalZeigen();
    void GruppeSenkrechtSuchen(int k);
    void GruppeNachRechts(int c);
    void GruppeNachLinks(int c);
    void SicherheitsDurchlauf(int c);
    void SicherheitsDurchlaufInnen(int c);
    void ZugVorschau(int c);
    void LeereZellenEntmarken();
    void setGruppenGroesse(int n) { gruppenGroesse_ = n; }

    // Removes the marked cells when there are two or more; returns how many (0 else).
    int GruppeEntfernen();
    void SteineFallen();
    void SpaltenNachLinks();
    bool ZugMoeglich() const;
    int SteineZaehlen() const;

    // For tests: set a cell's colour and picture, or mark it.
    void setFarbe(int k, int c);
    void markieren(int k) { feld_[index(k)].Markiert = true; }

private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k); }
    void pruefen(int n, int c);
    bool RechtsPruefen(int i, int c);
    bool LinksPruefen(int i, int c);
    void seitenPruefen(int i, int c, bool nachRechts);
    void spaltenLauf(int s, int c, bool nachRechts);
    void sicherheitsZelle(int k, int c);
    int hoechsteMarkierte() const;
    int niedrigsteMarkierte() const;

    std::array<int, Zellen + 1> farbe_{};
    std::array<Bild, Zellen + 1> bild_{};
    std::array<Zelle, Zellen + 1> feld_{};
    int gruppenGroesse_ = 0;
    bool rechtsGefunden_ = false;
    bool linksGefunden_ = false;
    Statuszeile lblSumme_;
};

} // namespace tupfenfeld
