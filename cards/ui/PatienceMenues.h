#pragma once

#include "shell/Profil.h"

#include <QKeySequence>
#include <QPoint>

#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace cards {

// The words of a patience's menus (UTF-8); each title with the blanks that follow it.
struct PatienceMenueTexte {
    const char* spiel;
    int spielBlanks;
    const char* neu; // entry 1 of the game menu
    QKeyCombination neuTaste;
    const char* beenden; // entry 3, Ctrl+E
    const char* optionen;
    int optionenBlanks;
    const char* bilderwahl; // the card-picture choice below Sound
    const char* information;
    int informationBlanks;
    std::array<const char*, 3> info; // entries 1 (F1), 2 and 4
};

// Where the entries go: the window's own members.
struct PatienceMenueEintraege {
    std::array<QAction*, 4>& spiel; // 1 to 3
    QMenu*& sound;
    std::array<QAction*, 3>& soundAnAus; // 1 "an", 2 "aus"
    QAction*& bilderwahl;
    std::array<QAction*, 5>& info; // 1 to 4
};

// What the entries call; info receives the entry's index.
struct PatienceMenueBefehle {
    std::function<void()> neu;
    std::function<void()> beenden;
    std::function<void()> bilderwahl;
    std::function<void(int)> info;
};

// Puts the menus game, options (Sound, a separator, the card-picture choice) and
// information on the window's menu bar; returns the separator of the options.
QAction* patienceMenues(QMainWindow& fenster, shell::Umgebung& u, const PatienceMenueTexte& texte,
                        const PatienceMenueEintraege& eintraege,
                        const PatienceMenueBefehle& befehle);

// What the information menu shows; its entries 1, 2 and 4 answer the same in every
// patience.
struct PatienceInfo {
    const char* handbuch; // entry 1, the manual in the program folder
    const char* oben;     // entry 2, the information text
    const char* unten;
    shell::Platzierung platz;
    std::function<void()> liste; // entry 4: the best list or the statistics window
    // Around the information text: hold and resume the game's timers, where it has any.
    std::function<void()> anhalten = {};
    std::function<void()> weiter = {};
};

// Entry 1 opens the manual; entries 2 and 4 play sound Blip and show the information
// text or the list; other entries do nothing.
void patienceInfo(shell::Umgebung& u, const PatienceInfo& info, int index);

// One label over a painted button of the table: where it stands (its top left corner in
// twips) and what a click runs.
struct KlickLabel {
    shell::KlickBild*& label;
    QPoint ort;
    std::function<void()> klick;
};

// The labels over the three painted buttons at the left of a patience's table, each as
// large as its button, with the hand cursor and its tool tip: "Spielanleitung",
// "Neues Spiel" and "Spiel beenden".
void patienceKlickLabels(QWidget* tisch, const KlickLabel& anleitung, const KlickLabel& neu,
                         const KlickLabel& ende);

} // namespace cards
