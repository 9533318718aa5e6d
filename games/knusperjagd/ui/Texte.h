#pragma once

// The texts of the maze game's windows; what the rules put into labels stands in
// rules/Texte.h.
namespace knusperjagd::texte {

inline constexpr const char* Titel = "Knusperjagd  Vers.: ";
inline constexpr const char* KeinPdfOben = "\r\nAuf Ihrem Computer ist kein Programm zum Lesen "
                                           "von Dateien im PDF-Format installiert.";
inline constexpr const char* KeinPdfUnten = "Entsprechende Programme, auch kostenlos, finden Sie "
                                            "im Internet und einschlägigen Computerzeitungen.";

// The manuals in the folder of SpieleOrdner().
inline constexpr const char* HandbuchSpiel = "knusperjagd.pdf";
inline constexpr const char* HandbuchAllgemein = "Fress.pdf";

} // namespace knusperjagd::texte
