#pragma once

// The texts of the maze game's windows.
namespace knusperjagd::texte {

inline constexpr const char* Titel = "Knusperjagd  Vers.: ";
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
inline constexpr const char* KeinPdfOben = "\r\nAuf Ihrem Computer ist kein Programm zum Lesen "
                                           "von Dateien im PDF-Format installiert.";
inline constexpr const char* KeinPdfUnten = "Entsprechende Programme, auch kostenlos, finden Sie "
                                            "im Internet und einschlägigen Computerzeitungen.";

// The manuals in the folder of SpieleOrdner().
inline constexpr const char* HandbuchSpiel = "knusperjagd.pdf";
inline constexpr const char* HandbuchAllgemein = "Fress.pdf";

} // namespace knusperjagd::texte
