#pragma once

#include "ziffernhof/rules/Spiel.h"

#include <optional>
#include <string>

// What the player reads in the windows of the 4x4 number puzzle.
namespace ziffernhof::texte {

// The main window's caption and the message windows' title line, before the version.
inline constexpr const char* Titel = "Ziffernhof Vers. ";
inline constexpr const char* TitelZeile = "Ziffernhof  Vers.: ";
inline constexpr const char* Handbuch = "Ziffernhof.pdf";
inline constexpr const char* HandbuchAllgemein = "Ziffernhofall.pdf";

inline constexpr const char* WaehleAnzahlOben =
    "\r\nWähle die Anzahl der Zahlen,\r\ndie Du raten möchtest.";
inline constexpr const char* WaehleAnzahlUnten = "\r\nOder klicke auf »Neues Spiel«.";

inline constexpr const char* KeinePruefungOben = "\r\nEine Prüfung kann nicht erfolgen.";

inline constexpr const char* NeuesSpielOben = "\r\nEs läuft bereits ein aktuelles Spiel.";
inline constexpr const char* NeuesSpielUnten =
    "\r\nMöchtest Du ein neues Spiel beginnen?\r\n»Neues Spiel« bestätigen";

inline constexpr const char* BeendenOben = "\r\nEs läuft bereits ein aktuelles Spiel!";
inline constexpr const char* BeendenUnten =
    "\r\nMöchtest Du dieses Spiel beenden?\r\n»Beenden« bestätigen";

inline constexpr const char* GratulationOben = "\r\nGratulation!";

inline constexpr const char* InfoOben =
    "Programmierung:\r\nLorvintabeck Spielewerkstatt\r\nwww.lorvintabeck.example";
inline constexpr const char* InfoUnten =
    "Grafik:\r\nLorvintabeck Grafikstube\r\nwww.lorvintabeck.example";

inline std::string NichtEingegeben(int e)
{
    return "\r\nDu hast " + std::to_string(e) + " Zahlen noch nicht eingegeben.";
}

inline std::string FalschOben(int falsche)
{
    return falsche == 1 ? "\r\nDu hast 1 falsche Zahl eingegeben !"
                        : "\r\nDu hast " + std::to_string(falsche) + " falsche Zahlen eingegeben !";
}

inline std::string FalschUnten(int falsche)
{
    return falsche == 1 ? "\r\nDie falsche Zahl ist rot markiert!\r\nLeider falsch"
                        : "\r\nFalsche Zahlen sind rot markiert!\r\nLeider falsch";
}

inline std::string Geloest(long long sekunden)
{
    return "\r\nGelöst in " + std::to_string(sekunden) + " Sekunden.\r\nSuper";
}

inline std::string AnzahlOben(int laufend)
{
    return "Es läuft bereits ein aktuelles Spiel\r\nmit " + std::to_string(laufend) +
           " zu ratenden Zahlen!";
}

inline std::string AnzahlUnten(int neu)
{
    return "Möchtest Du ein neues Spiel\r\nmit " + std::to_string(neu) +
           " zu ratenden Zahlen beginnen?\r\n»Neues Spiel« bestätigen";
}

// A message or question in words: upper and lower text and where it stands, its top
// left corner `versatz` twips left of and above the main window's, or centred.
struct Worte {
    std::string oben;
    std::string unten;
    std::optional<int> versatz; // none: centred on the main window
};

// The words of a notice, with the numbers the game's queries give right after the
// command that called for it.
inline Worte worte(Meldung meldung, const Spiel& spiel)
{
    switch (meldung) {
    case Meldung::NeuesSpielFrage:
        return {NeuesSpielOben, NeuesSpielUnten, 500};
    case Meldung::AnzahlFrage:
        return {AnzahlOben(spiel.AnzahlOffen()), AnzahlUnten(spiel.GewaehlteAnzahl()),
                std::nullopt};
    case Meldung::BeendenFrage:
        return {BeendenOben, BeendenUnten, 500};
    case Meldung::WaehleAnzahlNachPruefen:
        return {WaehleAnzahlOben, WaehleAnzahlUnten, 1000};
    case Meldung::WaehleAnzahlNachLoesung:
        return {WaehleAnzahlOben, WaehleAnzahlUnten, 500};
    case Meldung::KeinePruefung:
        return {KeinePruefungOben, NichtEingegeben(spiel.leereFelder()), 1000};
    case Meldung::Falsch:
        return {FalschOben(spiel.falscheFelder()), FalschUnten(spiel.falscheFelder()), 1200};
    case Meldung::Geloest:
        return {GratulationOben, Geloest(spiel.Sekunden()), 1200};
    case Meldung::Keine:
        break;
    }
    return {};
}

} // namespace ziffernhof::texte
