#pragma once

// The texts of the statistics window's question.
namespace cards::texte {

inline constexpr const char* LoeschenOben =
    "\r\nSind Sie sicher,\r\ndass Sie alle Einträge löschen möchten?";
inline constexpr const char* LoeschenUnten = "\r\n»Einträge löschen« bestätigen";
inline constexpr const char* StatistikHandbuch = "Statistik.pdf";

} // namespace cards::texte
