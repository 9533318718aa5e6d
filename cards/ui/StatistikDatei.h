#pragma once

#include "cards/core/Statistik.h"

#include <optional>
#include <string>

namespace shell {
class Umgebung;
}

namespace cards {

// The words of the messages when the file cannot be read or written at the start.
struct StatistikMeldungen {
    const char* lesenOben;
    const char* lesenUnten;
    const char* schreibenOben;
    const char* schreibenUnten;
};

// A patience's statistics file in the data folder. The start reads it and reports a
// failure; the rules' counts save through it (Statistik::zusammenfuehrenUndSchreiben) and
// leave a failed write to the window's message after their command.
class StatistikDatei : public StatistikZugriff {
public:
    StatistikDatei(shell::Umgebung& u, std::string name, StatistikForm form,
                   StatistikMeldungen meldungen);

    std::string pfad() const;

    // The file's values now, without a word when it cannot be read.
    std::optional<StatistikStand> aufPlatte() const override;

    // The file's values; a file that cannot be read or holds too few values is reported.
    std::optional<StatistikStand> lesen() const;

    // Writes the values, without a word; says whether the write held. The new file
    // replaces the old one in one step, so a failed write leaves the old file whole.
    bool schreiben(const StatistikStand& stand) const override;

    // At the start: a missing file is written with the start values, then the file is read;
    // a failure of either is reported.
    std::optional<StatistikStand> vorbereiten() const;

private:
    void fehlerMelden(const char* oben, const char* unten) const;

    shell::Umgebung& u_;
    std::string name_;
    StatistikForm form_;
    StatistikMeldungen meldungen_;
};

} // namespace cards
