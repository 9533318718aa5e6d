// After a command: its sounds, the state, and the question, message or window the rules
// name, in the words of Texte.h.
#include "funkelgrund/rules/Dateien.h"
#include "funkelgrund/rules/Texte.h"
#include "funkelgrund/ui/Texte.h"
#include "funkelgrund/ui/frmOptionen.h"
#include "funkelgrund/ui/frmSpielfeld.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"

#include <optional>

namespace funkelgrund {

namespace {

// Offset used only for the end-of-game and thank-you messages; every other window is centred or
// placed by its own case.
const shell::Platzierung kVersatz = shell::Platzierung::versatz(100, 100);

// The two lines of a question or message and where its window goes, centred unless a case sets a
// placement.
struct Worte {
    std::string oben;
    std::string unten;
    shell::Platzierung platz = shell::Platzierung::zentriert();
};

// The lower line of the read and write errors, with the number the rules keep from the failed
// call.
std::string fehlerZeile(const Spiel& s)
{
    return texte::FehlernummerUnten + std::to_string(s.Fehlernummer());
}

// A question's words, with the game's numbers read from its queries; none for a message.
std::optional<Worte> frageWorte(Meldung m, const Spiel& s, const shell::Umgebung& u)
{
    // Only the five questions return words; any other value yields nullopt, which melden takes as
    // the sign to show a plain message instead.
    switch (m) {
    case Meldung::NeuesSpielFrage:
        return Worte{texte::NeuesSpielOben, texte::NeuesSpielUnten};
    case Meldung::BeendenFrage:
        return Worte{texte::BeendenOben, texte::BeendenUnten};
    case Meldung::EinstellungenFrage:
        return Worte{texte::EinstellungenOben1 + std::to_string(s.Punktestand()) +
                         texte::EinstellungenOben2,
                     texte::EinstellungenUnten};
    case Meldung::KeinSpielstandFrage:
        return Worte{texte::KeinSpielstandOben1 + u.DatenOrdner + texte::KeinSpielstandOben2,
                     texte::KeinSpielstandUnten, shell::Platzierung::versatz(-100, -100)};
    case Meldung::LadenFrage: {
        // The state read from the chosen file is summarised before it replaces the game; level 0
        // is shown as 1.
        const Spielstand& g = s.GelesenerSpielstand();
        return Worte{texte::StartLevelZeile + std::to_string(g.level + 1) + texte::ModusZeile +
                         texte::ModusNamen[g.modus] + texte::PunkteZeile + std::to_string(g.punkte),
                     texte::LadenUnten};
    }
    default:
        return std::nullopt;
    }
}

Worte meldungWorte(Meldung m, const Spiel& s)
{
    switch (m) {
    case Meldung::SpielEnde:
        return {texte::SpielEndeOben, texte::SpielEndeUnten, kVersatz};
    case Meldung::Dank:
        return {texte::DankOben, texte::DankUnten, kVersatz};
    case Meldung::KeineSpieledatei:
        return {texte::KeineSpieledateiOben1 + DateiTitel(s.GewaehlteDatei()) +
                    texte::KeineSpieledateiOben2,
                texte::KeineSpieledateiUnten};
    case Meldung::LeseFehler:
        return {texte::LeseFehlerOben, fehlerZeile(s)};
    case Meldung::KeinName:
        return {texte::KeinNameOben, texte::KeinNameUnten};
    case Meldung::SchreibFehler:
        return {texte::SchreibFehlerOben, fehlerZeile(s)};
    // Any value not listed yields two empty lines in a centred window.
    default:
        return {};
    }
}

shell::DateiDialog dialog(const shell::Umgebung& u, const char* titel)
{
    return {titel, texte::Filter, u.DatenPfad(), "fgl"};
}

} // namespace

// Plays what a command reports, shows the new state, then asks or shows what the rules
// name; the best-list check and the unload come last.
void frmSpielfeld::nachBefehl(const Ergebnis& e)
{
    // The board is redrawn before any window opens, so a question or message appears over the new
    // state.
    u_.SpieleSounds(e.sounds);
    zeigen();
    // The mode file is rewritten at once when the rules ask, so the next start reads the mode
    // chosen now.
    if (e.modusSpeichern) {
        IniSchreiben(u_.DatenPfad(), spiel_.Spielmodus());
    }
    // melden can run further commands through nachBefehl; they finish before the end-of-game and
    // unload checks below look at this call's Ergebnis.
    melden(e);
    if (e.spielEnde) {
        // The best-list check gets the final score, then the rules are told it is done and their
        // answer goes through this same path.
        shell::PruefeBestmarke(u_, spiel_.Punktestand());
        nachBefehl(spiel_.BestmarkeGeprueft());
    }
    if (e.programmEnde) {
        Form_Unload();
    }
}

// The windows the rules name; a question's Ja goes back as its command.
void frmSpielfeld::melden(const Ergebnis& e)
{
    switch (e.meldung) {
    case Meldung::Keine:
        return;
    case Meldung::Einstellungen:
        EinstellungenZeigen();
        return;
    case Meldung::DateiOeffnen:
        // Whatever the dialog returns, an empty name included, is handed to the rules, which
        // decide what follows.
        nachBefehl(spiel_.SpieldateiGewaehlt(
            u_.dialoge().dateiOeffnen(u_, dialog(u_, texte::OeffnenTitel))));
        return;
    case Meldung::DateiSpeichern:
        nachBefehl(spiel_.SpeichernUnter(
            u_.dialoge().dateiSpeichern(u_, dialog(u_, texte::SpeichernTitel))));
        return;
    default:
        break;
    }
    if (const std::optional<Worte> frage = frageWorte(e.meldung, spiel_, u_)) {
        // Only an answer of 1 confirms; any other answer drops the question without a command.
        if (u_.Frage(frage->oben, frage->unten, frage->platz) == 1) {
            jaAntworten(e.meldung);
        }
        return;
    }
    const Worte w = meldungWorte(e.meldung, spiel_);
    u_.Meldung(w.oben, w.unten, w.platz);
}

// Ja to a question: the command it confirms.
void frmSpielfeld::jaAntworten(Meldung frage)
{
    switch (frage) {
    case Meldung::NeuesSpielFrage:
        nachBefehl(spiel_.NeuesSpielBestaetigt());
        break;
    case Meldung::BeendenFrage:
        nachBefehl(spiel_.BeendenBestaetigt());
        break;
    case Meldung::EinstellungenFrage:
        nachBefehl(spiel_.EinstellungenOeffnen());
        break;
    case Meldung::KeinSpielstandFrage:
        nachBefehl(spiel_.SpieldateiSuchen());
        break;
    case Meldung::LadenFrage:
        nachBefehl(spiel_.SpielstandLadenBestaetigt());
        break;
    default:
        break;
    }
}

// The settings window; a confirmed choice starts its level.
void frmSpielfeld::EinstellungenZeigen()
{
    // exec blocks until the window closes; the callback passes the chosen level index and mode to
    // the rules as one command.
    frmOptionen optionen(u_, spiel_.Spielmodus(), this, [this](int levelIndex, int modus) {
        nachBefehl(spiel_.EinstellungenUebernehmen(levelIndex, modus));
    });
    optionen.exec();
}

} // namespace funkelgrund
