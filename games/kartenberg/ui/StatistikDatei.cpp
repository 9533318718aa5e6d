/*
 * Keeps the won and lost counts in kartenberg.txt in the environment's data path.
 * StatistikAufPlatte reads without any message and gives nothing when the read fails or
 * statistikAus returns nothing. StatistikLesen and StatistikSchreiben add the Fehler sound and a
 * message on failure and then return false.
 */
#include "kartenberg/ui/StatistikDatei.h"

#include "kartenberg/rules/Ergebnis.h"
#include "kartenberg/ui/Texte.h"
#include "platform/core/Files.h"
#include "shell/Umgebung.h"
#include "shell/core/Werte.h"

namespace kartenberg {

std::string StatistikDatei(const shell::Umgebung& u)
{
    return u.DatenPfad() + "kartenberg.txt";
}

std::optional<StatistikZaehler> StatistikAufPlatte(const shell::Umgebung& u)
{
    const platform::TextFile datei = platform::readTextFile(StatistikDatei(u));
    return datei.ok() ? statistikAus(shell::werteAus(datei.lines)) : std::nullopt;
}

bool StatistikLesen(shell::Umgebung& u, StatistikZaehler& zaehler)
{
    const auto gelesen = StatistikAufPlatte(u);
    if (!gelesen) {
        u.SpieleSound(sound::Fehler);
        u.Meldung(texte::LesenFehlerOben, texte::LesenFehlerUnten);
        return false;
    }
    // The caller's counts are overwritten only after a successful read.
    zaehler = *gelesen;
    return true;
}

bool StatistikSchreiben(shell::Umgebung& u, const StatistikZaehler& zaehler)
{
    if (platform::writeTextFile(StatistikDatei(u), statistikZeilen(zaehler)) ==
        platform::kNoError) {
        return true;
    }
    u.SpieleSound(sound::Fehler);
    u.Meldung(texte::SchreibenFehlerOben, texte::SchreibenFehlerUnten);
    return false;
}

} // namespace kartenberg
