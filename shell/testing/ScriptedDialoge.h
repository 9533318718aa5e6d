#pragma once

#include "shell/Dialoge.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace shell {

// The modal seam in tests: records every window shown and answers from a queue.
// A window the test did not expect fails the test.
class ScriptedDialoge : public Dialoge {
public:
    enum class Art { Meldung, Frage, Beste, System, Oeffnen, Speichern };

    struct Gezeigt {
        Art art;
        std::string oben;  // upper text, or the title of a system box
        std::string unten; // lower text, or the text of a system box
        Platzierung platz;
        bool eintragen = false; // best-players window in entry mode
        std::string ordner;     // the folder a file dialog starts in
    };

    // Queues the answer to the next question: 1, 2 or 3.
    void antworte(int antwort);
    // Queues closing the next message window.
    void bestaetige();
    // Queues the next best-players window: closed with its close button, in entry
    // mode after typing `name`.
    void tippeName(const std::string& name);
    // Queues the next best-players window closed by its close box.
    void schliesseBeste();
    void schliesseSystemMeldung();
    // Queues the next file-open or file-save dialog choosing `pfad` ("" cancels).
    void oeffne(const std::string& pfad);
    void speichere(const std::string& pfad);

    void meldung(Umgebung& u, const Meldung& m) override;
    int frage(Umgebung& u, const Meldung& m) override;
    void beste(Umgebung& u, const Platzierung& platz) override;
    std::string dateiOeffnen(Umgebung& u, const DateiDialog& d) override;
    std::string dateiSpeichern(Umgebung& u, const DateiDialog& d) override;
    void systemMeldung(Umgebung& u, const std::string& titel, const std::string& text) override;

    std::vector<Gezeigt> gezeigt;
    // Called as each window opens, to look at the game behind it.
    std::function<void()> beimOeffnen;
    bool allesBeantwortet() const { return antworten_.empty(); }
    // When set, each message, question and best-players window is also made as the
    // program makes it, shown, and its cut texts gathered in `abgeschnitten`.
    bool texteMessen = false;
    std::vector<std::string> abgeschnitten;
    // Makes the window of that kind (Meldung, Frage or Beste) with the texts, shows it
    // and adds its cut texts to `abgeschnitten`.
    void messen(Umgebung& u, Art art, const Meldung& m = {});

private:
    struct Antwort {
        Art art;
        int wert = 0;
        std::string name;
        bool schliessfeld = false;
    };
    Antwort naechste(Art art);
    void oeffnen();
    std::deque<Antwort> antworten_;
};

} // namespace shell
