#pragma once

#include <QKeySequence>

#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace shell {
class Umgebung;
}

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

} // namespace cards
