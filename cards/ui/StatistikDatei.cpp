/*
 * Reads and writes one patience's statistics file in the data folder. It turns a failure to read
 * or to create the file at the start into a sound and a message. aufPlatte and schreiben stay
 * silent; lesen and vorbereiten add the reports.
 */
#include "cards/ui/StatistikDatei.h"

#include "platform/core/Files.h"
#include "shell/Umgebung.h"
#include "shell/core/Werte.h"

#include <utility>

namespace cards {

StatistikDatei::StatistikDatei(shell::Umgebung& u, std::string name, StatistikForm form,
                               StatistikMeldungen meldungen)
    : u_(u), name_(std::move(name)), form_(form), meldungen_(meldungen)
{
}

std::string StatistikDatei::pfad() const
{
    // Joined without adding a separator, so the file name is appended straight to DatenPfad.
    return u_.DatenPfad() + name_;
}

std::optional<StatistikStand> StatistikDatei::aufPlatte() const
{
    const platform::TextFile datei = platform::readTextFile(pfad());
    // Nothing comes back both when the file cannot be read and when statistikAus rejects the
    // values it holds.
    return datei.ok() ? statistikAus(shell::werteAus(datei.lines), form_) : std::nullopt;
}

std::optional<StatistikStand> StatistikDatei::lesen() const
{
    const auto gelesen = aufPlatte();
    if (!gelesen) {
        fehlerMelden(meldungen_.lesenOben, meldungen_.lesenUnten);
    }
    return gelesen;
}

bool StatistikDatei::schreiben(const StatistikStand& stand) const
{
    return platform::writeTextFile(pfad(), statistikZeilen(stand, form_)) == platform::kNoError;
}

std::optional<StatistikStand> StatistikDatei::vorbereiten() const
{
    // The start values are written only when no file exists, so an existing file, even a damaged
    // one, is left for lesen to report.
    if (!platform::fileExists(pfad()) && !schreiben(StatistikStand{})) {
        fehlerMelden(meldungen_.schreibenOben, meldungen_.schreibenUnten);
    }
    // Runs even after a failed write, so the start can show the write error and then the read
    // error.
    return lesen();
}

void StatistikDatei::fehlerMelden(const char* oben, const char* unten) const
{
    // The error sound plays before the message is shown.
    u_.SpieleSound(shell::Klang::Fehler);
    u_.Meldung(oben, unten);
}

} // namespace cards
