#pragma once

// The texts the rules put into the main window's labels (UTF-8, CR LF as line breaks).
namespace knusperjagd::texte {

inline constexpr const char* StartInfo = "Klicke auf »Neues Spiel«,\r\noder drücke die Taste »S«.";
inline constexpr const char* EinSpielerAktiv = "Ein Spieler Modus ist aktiv.";
inline constexpr const char* ZweiSpielerAktiv = "Zwei Spieler Modus ist aktiv.";
inline constexpr const char* Pause =
    "Spielpause ist aktiv.\r\nDrücke die Taste »P« um die Pause aufzuheben.";
inline constexpr const char* Bereit = "Mach Dich bereit!";
inline constexpr const char* SpielerNr = "Spieler ";
inline constexpr const char* SpielBeendet = "Aktuelles Spiel ist beendet.";
inline constexpr const char* SpielBeendetNeu =
    "Aktuelles Spiel ist beendet.\r\nKlicken Sie auf »Neues Spiel«.";

} // namespace knusperjagd::texte
