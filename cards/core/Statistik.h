#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cards {

// Won and lost games of a patience with statistics, as its statistics file keeps them.
struct StatistikZaehler {
    std::int32_t AnzahlGewonnen = 0;
    std::int32_t AnzahlVerloren = 0;
};

// One more game; a count that has reached the largest 32-bit number stays there.
std::int32_t einsMehr(std::int32_t anzahl);

// What a copy of the game saves after its games while another copy may have saved
// since: the file's counts now plus what this copy counted since it last read or wrote
// the file (its counts then: abgeglichen), each stopping at the largest 32-bit number.
StatistikZaehler zusammenfuehren(const StatistikZaehler& datei, const StatistikZaehler& abgeglichen,
                                 const StatistikZaehler& jetzt);

// What a statistics file keeps: the won and lost counts and, where the patience keeps its
// card set there, the card set as third line.
struct StatistikStand {
    StatistikZaehler zaehler;
    int Kartensatz = 1;
};
enum class StatistikForm { Zaehler, MitKartensatz };

// The file's lines: the won count, the lost count and, with the card set, the set.
std::vector<std::string> statistikZeilen(const StatistikStand& stand, StatistikForm form);

// The values of a file (see shell::werteAus): nothing when there are fewer than the form
// has lines, a count is not a whole number from 0 to the largest 32-bit number or the set
// is no whole number; a set outside 1 to 3 counts as set 1. Without the set it is 1.
std::optional<StatistikStand> statistikAus(const std::vector<std::string>& werte,
                                           StatistikForm form);

// The rules' access to a patience's statistics file: the file's values now (nothing when
// it cannot be read), and the write, which says whether it held and shows nothing.
class StatistikZugriff {
public:
    virtual std::optional<StatistikStand> aufPlatte() const = 0;
    virtual bool schreiben(const StatistikStand& stand) const = 0;

protected:
    ~StatistikZugriff() = default;
};

// A patience's counts as its rules keep them, with the counts as this copy last read or
// wrote its file (abgeglichen), so that a save keeps another running copy's games.
class Statistik {
public:
    const StatistikZaehler& zaehler() const { return zaehler_; }

    // The counts read from the file.
    void uebernehmen(const StatistikZaehler& datei);
    void gewonnen();
    void verloren();
    // Both counts to 0. Until a save holds, the reset stands against the file: the next
    // save writes the counts as they stand and takes nothing from the file, so a reset
    // whose own save failed is neither undone nor does it swallow the games after it.
    void zuruecksetzen();
    // Before a save: the file's counts now plus the games since; after an unsaved reset,
    // the counts as they stand.
    void abgleichen(const StatistikZaehler& datei);
    // The counts were written as they stand.
    void gespeichert();

    // One save of the file, after a game or a reset: merged with the file's counts now,
    // written with the card set, and the new base of the next merge when the write held.
    // Returns whether it held.
    bool zusammenfuehrenUndSchreiben(const StatistikZugriff& datei, int kartensatz = 1);

private:
    StatistikZaehler zaehler_;
    StatistikZaehler abgeglichen_;
    bool zurueckgesetzt_ = false; // a reset not yet written
};

// Heights of the won and the lost bar as shares of all games (they add up to 1);
// nothing when no game was played. The sum is formed without overflow.
struct Balken {
    double gewonnen = 0;
    double verloren = 0;
};
std::optional<Balken> balkenAnteile(const StatistikZaehler& zaehler);

} // namespace cards
