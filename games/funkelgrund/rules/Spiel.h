#pragma once

#include "funkelgrund/rules/Ergebnis.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class RandomSource;
}

namespace funkelgrund {

inline constexpr int kZellen = 100;
inline constexpr int kSeite = 10;
inline constexpr int kSlots = 5;
inline constexpr int kLetzterLevel = 40;
inline constexpr int kVerborgen = -1; // a hint slot that shows nothing

// The picture a cell shows.
enum class Bild {
    Bedeckt, // imgPlatte(1)
    Offen,   // imgPlatte(0): uncovered, no diamond
    Frei,    // imgPlatte(2): covered and marked free
    Diamant, // imgDiamant: uncovered diamond
};

struct FeldZustand {
    bool Diamant = false;
    bool Gezogen = false;
};

// The saved state between two levels.
struct Spielstand {
    int level = 0;           // the level just solved
    std::int32_t punkte = 0; // including the pending bonus
    int modus = 2;
};

// What the main window shows besides the board, under the names of its controls.
struct Anzeige {
    std::array<int, kZellen> imgDiggi{}; // hint slots: the number shown, kVerborgen none
    std::string lblModus;
    bool lblModusBlau = false;
    bool imgModus = true; // the mode pictures
    bool imgNextLevel = false;
    bool cmdWiederholen = false;
    bool speichern = false; // imgSpeichern and mnuSpiel(3)
    bool imgBester = false;
    int imglevel = 0; // bonus 400/450/500 black, 100 red; 0 blank
    bool imglevelRot = false;
    std::optional<std::int32_t> imgPunkte; // none: all places blank
    int timNaechsterLevel = 0;             // interval in ms, 0 stopped
    int imgWeiter = 2;                     // arrow picture, 2 the empty one
    bool timStart = false;
    int imgZeigeStart = 2;
};

// Hints of a line: column j read from the bottom, row r from the right.
std::array<int, kSlots> SpaltenHinweise(const std::array<FeldZustand, kZellen + 1>& felder, int j);
std::array<int, kSlots> ZeilenHinweise(const std::array<FeldZustand, kZellen + 1>& felder, int r);
// Help diamonds by mode and level, after the cut from level 25 on.
int HilfsdiamantenFuer(int modus, int level, int bisher);
// Free marks of a level.
int FreieFelderFuer(int level);
// Start points of a game begun at the level after `level`.
std::int32_t StartPunkte(int level, int modus);

// The run-hint puzzle: 40 levels of hidden diamonds on 10 x 10 cells. Its commands live
// by theme: Spiel.cpp (start, buttons, questions), Klicks.cpp (the board and the level
// cycle), Level.cpp (levels and counters), Brett.cpp (diamonds and hints),
// Spielstaende.cpp (saved games).
class Spiel {
public:
    explicit Spiel(platform::RandomSource& zufall);

    // Start-up: the mode read from the file, the counters and the start arrow.
    void Starten(int modus);

    // Mouse-down on cell i (1..100); `links` the left button.
    Ergebnis FeldKlick(int i, bool links);
    // The new-game button: asks while points are at stake, else begins at once.
    Ergebnis NeuesSpielKlick();
    // Ja to the new-game question.
    Ergebnis NeuesSpielBestaetigt();
    // The end button: asks while points are at stake, else the window unloads.
    Ergebnis BeendenKlick();
    // Ja to the end question.
    Ergebnis BeendenBestaetigt();
    // The settings button: asks while points are at stake, else opens the window.
    Ergebnis EinstellungenKlick();
    // Ja to the settings question: the start arrow stops for good, the window opens.
    Ergebnis EinstellungenOeffnen();
    Ergebnis Wiederholen();
    // "Nächster Level"; imgBester follows the best-mark test against the fifth score.
    Ergebnis NaechsterLevel(std::int32_t fuenfterBester);
    // A mode picture before the first game.
    Ergebnis ModusWaehlen(int modus);
    // The settings applied: start level index 0..5 and mode.
    Ergebnis EinstellungenUebernehmen(int levelIndex, int modus);
    // The early best-list entry: the check runs on the points as they stand.
    Ergebnis BesterGeklickt();
    // The best-list check is over: after level 40 the points drop to 0 and the program
    // ends with its thanks; after the early entry the game goes on without its button.
    Ergebnis BestmarkeGeprueft();

    // Saved games. Loading: whether the folder holds one decides the question first.
    Ergebnis LadenKlick(bool spieldateiVorhanden);
    // Ja to the question: the open dialog all the same.
    Ergebnis SpieldateiSuchen();
    // The name the open dialog gave ("" cancelled): refused by its name, read, asked.
    Ergebnis SpieldateiGewaehlt(const std::string& pfad);
    // Ja to the question: the game goes on at the level after the saved one.
    Ergebnis SpielstandLadenBestaetigt();
    // Saving, only while a solved level waits: the save dialog.
    Ergebnis SpeichernKlick();
    // The name the save dialog gave: ".fgl" appended unless it ends in it, then written.
    Ergebnis SpeichernUnter(const std::string& pfad);
    Spielstand ZuSpeichern() const;

    void NaechsterLevelBlinkt();
    void ZeigeStart();

    // Queries.
    Bild bild(int i) const { return bilder_[static_cast<std::size_t>(i)]; }
    const FeldZustand& feld(int i) const { return Felder_[static_cast<std::size_t>(i)]; }
    const Anzeige& anzeige() const { return anzeige_; }
    int Spielmodus() const { return Spielmodus_; }
    int AktuellerLevel() const { return AktuellerLevel_; }
    std::int32_t Punktestand() const { return Punktestand_; }
    std::int32_t LevelBonus() const { return LevelBonus_; }
    int LevelDiamanten() const { return LevelDiamanten_; }
    int Hilfsdiamanten() const { return Hilfsdiamanten_; }
    int Fehlgriffe() const { return Fehlgriffe_; }
    int RestDiamanten() const { return RestDiamanten_; }
    const std::vector<int>& lstWiederHolen() const { return lstWiederHolen_; }
    // The file last chosen, the saved game read from it, the error number of its reading
    // or of the last save.
    const std::string& GewaehlteDatei() const { return gewaehlteDatei_; }
    const Spielstand& GelesenerSpielstand() const { return gelesen_; }
    int Fehlernummer() const { return fehlernummer_; }

private:
    // Board.
    int ZufallsDiamant(int von, int bis);
    int ZufallsFeld(int von, int bis);
    void HinweiseBerechnen();
    void alleBedecken();
    // Buttons.
    Ergebnis fragen(Meldung frage, shell::Klang klang, Ergebnis (Spiel::*ja)());
    // Levels and counters.
    void SpielBeginnen(Ergebnis& e);
    void LevelAufbauen(Ergebnis& e);
    void SpielAbschliessen(Ergebnis& e);
    void LevelBonusAnzeigen();
    bool FehlerPruefen(Ergebnis& e);
    void ZaehlerAnzeigen();
    void ModusText(const char* trenner, int diamanten);
    // Clicks.
    void klick(int i, bool links, Ergebnis& e);
    void ExternerKlick(Ergebnis& e);
    void MarkiereFreiesFeld();
    void wartendeKnoepfeWeg();
    void pfeileStoppen();
    void StartpfeilStoppen();
    // Saved games.
    Ergebnis SpielstandLaden(const Spielstand& stand);

    platform::RandomSource& zufall_;
    std::array<FeldZustand, kZellen + 1> Felder_{};
    std::array<Bild, kZellen + 1> bilder_{};
    std::vector<int> lstWiederHolen_;
    int Spielmodus_ = 2;
    int AktuellerLevel_ = 0;
    std::int32_t Punktestand_ = 0;
    std::int32_t LevelBonus_ = 0;
    int LevelDiamanten_ = 75;
    int Hilfsdiamanten_ = 0;
    int Fehlgriffe_ = 0;
    int RestDiamanten_ = 0;
    int Weiterpfeilphase_ = 0;
    int Startpfeilphase_ = 0;
    bool gestartet_ = false;     // a first level was built: the board takes clicks
    bool abgeschlossen_ = false; // level 40 was passed
    std::string gewaehlteDatei_;
    Spielstand gelesen_;
    bool ladenOffen_ = false; // a saved game was read and waits for its Ja
    int fehlernummer_ = 0;
    Anzeige anzeige_;
};

} // namespace funkelgrund
