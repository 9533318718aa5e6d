/*
 * Reads and writes the game's statistics file in the data folder. StatistikAufPlatte reads without
 * a word, while StatistikLesen and StatistikSchreiben play the error sound and show the matching
 * message when reading or writing fails.
 */
#include "gevierttanz/ui/StatistikDatei.h"

#include "gevierttanz/rules/Ergebnis.h"
#include "gevierttanz/ui/Texte.h"
#include "platform/core/Files.h"
#include "shell/Umgebung.h"
#include "shell/core/Werte.h"

namespace gevierttanz {

std::string StatistikDatei(const shell::Umgebung& u)
{
    // The data path is put in front as it is; no separator is added here.
    return u.DatenPfad() + texte::Datei;
}

std::optional<StatistikStand> StatistikAufPlatte(const shell::Umgebung& u)
{
    const platform::TextFile datei = platform::readTextFile(StatistikDatei(u));
    // A file that opens but does not hold three valid values also yields nothing.
    return datei.ok() ? statistikAus(shell::werteAus(datei.lines)) : std::nullopt;
}

std::optional<StatistikStand> StatistikLesen(shell::Umgebung& u)
{
    const auto gelesen = StatistikAufPlatte(u);
    if (!gelesen) {
        u.SpieleSound(sound::Fehler);
        u.Meldung(texte::LesenFehlerOben, texte::LesenFehlerUnten);
    }
    return gelesen;
}

bool StatistikSchreiben(shell::Umgebung& u, const StatistikStand& stand)
{
    if (platform::writeTextFile(StatistikDatei(u), statistikZeilen(stand)) == platform::kNoError) {
        return true;
    }
    u.SpieleSound(sound::Fehler);
    u.Meldung(texte::SchreibenFehlerOben, texte::SchreibenFehlerUnten);
    return false;
}

} // namespace gevierttanz
