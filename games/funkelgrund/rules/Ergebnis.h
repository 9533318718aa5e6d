#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace funkelgrund {

// The question, message or window the main window shows after a command, in its own words.
enum class Meldung {
    Keine,
    NeuesSpielFrage,     // points are at stake: begin a new game? Ja: NeuesSpielBestaetigt
    BeendenFrage,        // points are at stake: quit? Ja: BeendenBestaetigt
    EinstellungenFrage,  // points are at stake: change the settings? Ja: EinstellungenOeffnen
    Einstellungen,       // the settings window; a confirmed choice: EinstellungenUebernehmen
    SpielEnde,           // level 40 was passed: the closing message before the best-list check
    Dank,                // the last message before the program ends
    KeinSpielstandFrage, // no saved game in the folder: search anyway? Ja: SpieldateiSuchen
    DateiOeffnen,        // the open dialog; its name goes to SpieldateiGewaehlt
    KeineSpieledatei,    // the chosen file is no saved game by its name (GewaehlteDatei)
    LeseFehler,          // the saved game could not be read (Fehlernummer)
    LadenFrage,          // continue the saved game read? Ja: SpielstandLadenBestaetigt
    DateiSpeichern,      // the save dialog; its name goes to SpeichernUnter
    KeinName,            // the save dialog gave no name
    SchreibFehler,       // the saved game could not be written (Fehlernummer)
};

// What a command did, for the window to play and show once it has returned.
struct [[nodiscard]] Ergebnis {
    std::vector<shell::Klang> sounds; // in the order played, before the message
    Meldung meldung = Meldung::Keine;
    // Run the best-list check on Punktestand (the game is over, or the early entry), then
    // BestmarkeGeprueft.
    bool spielEnde = false;
    bool programmEnde = false;   // unload the main window
    bool modusSpeichern = false; // write Spielmodus to the mode file
};

} // namespace funkelgrund
