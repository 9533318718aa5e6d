#pragma once

#include "shell/Profil.h"

#include <string>

namespace shell {

class Umgebung;

struct Meldung {
    std::string oben;  // upper text
    std::string unten; // lower text
    Platzierung platz;
};

// A file dialog: its title, the filter ("Spieldateien (*.fgl)"), the folder it starts
// in (empty: the toolkit's choice) and the extension a saved name gets when it has none.
struct DateiDialog {
    std::string titel;
    std::string filter;
    std::string ordner;
    std::string endung;
};

// The one seam through which every modal window is shown: the programs show the
// real windows, tests script the answers.
class Dialoge {
public:
    virtual ~Dialoge() = default;

    // The message window with one button.
    virtual void meldung(Umgebung& u, const Meldung& m) = 0;
    // The question window; returns 1 yes, 2 no, 3 closed without an answer.
    virtual int frage(Umgebung& u, const Meldung& m) = 0;
    // The best-players window, in entry mode when u.BesteEintragen holds.
    virtual void beste(Umgebung& u, const Platzierung& platz) = 0;
    // The file-open dialog; the chosen path, or "" when cancelled.
    virtual std::string dateiOeffnen(Umgebung& u, const DateiDialog& d) = 0;
    // The file-save dialog, which asks before it overwrites a file; "" when cancelled.
    virtual std::string dateiSpeichern(Umgebung& u, const DateiDialog& d) = 0;
    // The system's message box with the exclamation icon.
    virtual void systemMeldung(Umgebung& u, const std::string& titel, const std::string& text) = 0;
};

} // namespace shell
