#include "shell/testing/ScriptedDialoge.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/testing/AbgeschnitteneTexte.h"
#include "shell/ui/frmBeste.h"
#include "shell/ui/frmBesteAlt.h"
#include "shell/ui/frmMsgJa.h"
#include "shell/ui/frmMsgOk.h"

#include <memory>

#include <gtest/gtest.h>

namespace shell {

namespace {
// Gives the English name of a kind of window for failure messages; "?" is reached only by a value
// outside the enum.
const char* name(ScriptedDialoge::Art art)
{
    switch (art) {
    case ScriptedDialoge::Art::Meldung:
        return "message window";
    case ScriptedDialoge::Art::Frage:
        return "question window";
    case ScriptedDialoge::Art::Beste:
        return "best-players window";
    case ScriptedDialoge::Art::System:
        return "system message box";
    case ScriptedDialoge::Art::Oeffnen:
        return "file-open dialog";
    case ScriptedDialoge::Art::Speichern:
        return "file-save dialog";
    }
    return "?";
}
} // namespace

void ScriptedDialoge::antworte(int antwort)
{
    antworten_.push_back({Art::Frage, antwort, {}, false});
}

void ScriptedDialoge::bestaetige()
{
    antworten_.push_back({Art::Meldung, 0, {}, false});
}

void ScriptedDialoge::tippeName(const std::string& name)
{
    antworten_.push_back({Art::Beste, 0, name, false});
}

void ScriptedDialoge::schliesseBeste()
{
    antworten_.push_back({Art::Beste, 0, {}, true});
}

void ScriptedDialoge::schliesseSystemMeldung()
{
    antworten_.push_back({Art::System, 0, {}, false});
}

void ScriptedDialoge::oeffne(const std::string& pfad)
{
    antworten_.push_back({Art::Oeffnen, 0, pfad, false});
}

void ScriptedDialoge::speichere(const std::string& pfad)
{
    antworten_.push_back({Art::Speichern, 0, pfad, false});
}

ScriptedDialoge::Antwort ScriptedDialoge::naechste(Art art)
{
    // An empty queue, or a front answer of another kind, fails the test without stopping it. The
    // message quotes the last recorded window; since callers push to gezeigt before calling here,
    // that is the unexpected window itself. The fallback is value 3 with the close box set: frage
    // returns 3, the file dialogs return "", and beste takes its close-box path.
    if (antworten_.empty() || antworten_.front().art != art) {
        ADD_FAILURE() << "unexpected " << name(art) << ": "
                      << (gezeigt.empty() ? std::string() : gezeigt.back().oben);
        return {art, 3, {}, true};
    }
    // The front is copied before pop_front, because the reference to it is gone after the pop.
    Antwort a = antworten_.front();
    antworten_.pop_front();
    return a;
}

void ScriptedDialoge::oeffnen()
{
    if (beimOeffnen) {
        beimOeffnen();
    }
}

void ScriptedDialoge::messen(Umgebung& u, Art art, const Meldung& m)
{
    // The unique_ptr owns whichever window is built, and it is destroyed when messen returns.
    // Message and question windows are made through their MeldungsFenster base so that one
    // setTexte call serves both. Every other kind builds a best-players window, old or new by
    // profile, and m is not used for it.
    std::unique_ptr<QDialog> fenster;
    if (art == Art::Meldung || art == Art::Frage) {
        auto* box =
            art == Art::Meldung ? static_cast<MeldungsFenster*>(new frmMsgOk(u)) : new frmMsgJa(u);
        box->setTexte(m);
        fenster.reset(box);
    } else if (u.profil().alteFenster) {
        fenster = std::make_unique<frmBesteAlt>(u);
    } else {
        fenster = std::make_unique<frmBeste>(u);
    }
    // Shown before measuring, because abgeschnitteneTexte leaves out hidden widgets.
    fenster->show();
    for (std::string& text : abgeschnitteneTexte(fenster.get())) {
        abgeschnitten.push_back(std::move(text));
    }
    fenster->hide();
}

void ScriptedDialoge::meldung(Umgebung& u, const Meldung& m)
{
    oeffnen();
    if (texteMessen) {
        messen(u, Art::Meldung, m);
    }
    gezeigt.push_back({Art::Meldung, m.oben, m.unten, m.platz, false, {}});
    naechste(Art::Meldung);
}

int ScriptedDialoge::frage(Umgebung& u, const Meldung& m)
{
    oeffnen();
    if (texteMessen) {
        messen(u, Art::Frage, m);
    }
    gezeigt.push_back({Art::Frage, m.oben, m.unten, m.platz, false, {}});
    // The answer is also stored in u.MeldungsAntwort, where the program's own question window
    // leaves it.
    const int antwort = naechste(Art::Frage).wert;
    u.MeldungsAntwort = antwort;
    return antwort;
}

void ScriptedDialoge::beste(Umgebung& u, const Platzierung& platz)
{
    oeffnen();
    if (texteMessen) {
        messen(u, Art::Beste);
    }
    gezeigt.push_back({Art::Beste, {}, {}, platz, u.BesteEintragen, {}});
    const Antwort a = naechste(Art::Beste);
    // With the new windows, the close box rereads the list and takes nothing. With alteFenster it
    // falls through and enters an empty name.
    if (a.schliessfeld && !u.profil().alteFenster) {
        BesteListeEinlesen(u); // the window unloads without taking anything
        return;
    }
    // The names are copied and padded to kPlaetze rows, and the typed name is set only in entry
    // mode for a place from 0 to 4. For example, BestePlatz 1 with "Jörg" gives namen[1] = "Jörg".
    std::vector<std::string> namen = u.beste.lstName;
    namen.resize(BesteListe::kPlaetze);
    if (u.BesteEintragen && u.BestePlatz >= 0 && u.BestePlatz < 5) {
        namen[static_cast<std::size_t>(u.BestePlatz)] = a.name;
    }
    BesteFensterUebernehmen(u, namen);
}

std::string ScriptedDialoge::dateiOeffnen(Umgebung&, const DateiDialog& d)
{
    gezeigt.push_back({Art::Oeffnen, d.titel, d.filter, {}, false, d.ordner});
    const Antwort a = naechste(Art::Oeffnen);
    // A close box gives "", and so does oeffne(""), whose name is empty; both read as a cancel.
    return a.schliessfeld ? std::string() : a.name;
}

std::string ScriptedDialoge::dateiSpeichern(Umgebung&, const DateiDialog& d)
{
    gezeigt.push_back({Art::Speichern, d.titel, d.filter, {}, false, d.ordner});
    const Antwort a = naechste(Art::Speichern);
    return a.schliessfeld ? std::string() : a.name;
}

void ScriptedDialoge::systemMeldung(Umgebung&, const std::string& titel, const std::string& text)
{
    oeffnen();
    gezeigt.push_back({Art::System, titel, text, {}, false, {}});
    naechste(Art::System);
}

} // namespace shell
