#pragma once

#include "shell/core/Klang.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// Where a window goes relative to the main window: centred on it, or its top left
// corner moved by an offset (twips) from the main window's top left corner.
struct Platzierung {
    enum class Art { Zentriert, Versatz };
    Art art = Art::Zentriert;
    int dxTwips = 0;
    int dyTwips = 0;

    static Platzierung zentriert() { return {}; }
    static Platzierung versatz(int dx, int dy) { return {Art::Versatz, dx, dy}; }
};

struct Version {
    int major = 1;
    int minor = 0;
    int revision = 0;

    // The numbers joined by ".", as captions and title lines show them: "3.1.0".
    std::string text() const;
};

// Texts of the best-list procedures; every game takes its own set.
struct BesteTexte {
    std::string frageOben;
    std::string frageUnten;
    std::string keinPlatzOben;
    std::string keinPlatzUnten;
    bool leseFehlerMelden = true;
    std::string keinPlatzObenGefunden; // second form of the check; empty: as keinPlatzOben
    std::string leseFehlerOben;
    std::string leseFehlerUnten; // followed by the error number
    std::string speicherFehlerOben;
    std::string speicherFehlerUnten;
    std::string leerenOben;
    std::string leerenUnten;
    std::string spalte = "Punkte";

    static BesteTexte du();  // informal texts
    static BesteTexte sie(); // formal texts
};

// What the Sound menu and the switch do without a sound card.
enum class OhneSoundkarte {
    MenueAus,           // the submenu "Sound" disabled, the sound off
    MenueAusSchalterAn, // the submenu disabled, the switch stays on (nothing plays anyway)
    EintraegeAus,       // tested once more: "an" unchecked, both entries disabled, sound off
};

// Everything in which one game's use of the shell differs from another's.
struct Profil {
    std::string titelOk; // title literal of the message window, e.g. "Wurfkaskade  Vers.: "
    std::string titelJa; // of the question window; empty: as titelOk
    Version version;

    // A fixed seed of the program's random source (a game that never reseeds repeats its
    // draws at every start); 0: seeded from the clock.
    std::uint32_t zufallsKeim = 0;

    // Numbered sounds: file of number n at index n - 1; numbers beyond play nothing.
    std::vector<std::string> sounds;
    bool besteSounds = true; // the best-list procedures play their sounds

    std::string handbuchOk = "Meldefenster.pdf";
    std::string handbuchJa = "Meldefenster.pdf";
    std::string handbuchBeste = "BesteSpieler.pdf";
    std::string schliessenTip = "schließen";
    std::string okTip = "Fenster schließen";
    // The older forms of the message and best-players windows (the maze game).
    bool alteFenster = false;
    // Ask for an audio output before every sound instead of trusting the start-up test.
    bool soundkarteJedesMal = false;
    // The Sound menu without a sound card at the end of start-up.
    OhneSoundkarte ohneSoundkarteForm = OhneSoundkarte::MenueAus;

    // Data folder set-up.
    bool keinOrdnerMelden = true; // message when there is no place for data
    bool ordnerFehlerTon = true;  // sound 3 with the failed folder creation
    // A file played instead, whatever the sound switches, with the failed creation.
    std::string ordnerFehlerDatei;
    std::string ordnerFehlerUnten =
        "\r\nDie Daten für die Stastitik\r\nkönnen nicht gespeichert werden!";

    // Best list; an empty file name means the game keeps none.
    std::string besteDatei;
    std::array<std::int32_t, 5> besteStandard{};
    bool kleinerIstBesser = false;
    bool besteImmerImDatenOrdner = false;
    int besteEintragVersatzTwips = 100; // entry window: left of and above the main window
    BesteTexte besteTexte = BesteTexte::du();
    bool besteImmerEintragen = false;   // the entry follows the question whatever the answer
    bool besteOhneTasten = false;       // the best-players window handles no keys
    bool besteHandbuchOhneTest = false; // F1 opens the manual without the file-exists test
    int besteStellen = 6;               // digit places shown per row
    int besteEinerLinksTwips = 4830;    // left of the units place of row 0
    int besteBreiteTwips = 5190;

    // Title line of a message window.
    std::string titelZeile(bool frage) const;
};

} // namespace shell
