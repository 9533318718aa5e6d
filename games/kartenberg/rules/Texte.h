/*
 * Holds the status-line texts that are joined with card names and numbers. Their leading and
 * trailing spaces are part of the output, so 1, Plus, 2 and NichtDreizehn read "1  + 2  ergibt
 * nicht 13 !".
 */
#pragma once

// The status line's texts.
namespace kartenberg::texte {

inline constexpr const char* KlickenSieAufNeu = "Klicken Sie auf Neue Spielrunde.";
inline constexpr const char* NeuesSpiel = "Neues Spiel!  Neues Glück!";
inline constexpr const char* KeineMarkiert = "Es ist keine Karte markiert.";
inline constexpr const char* WurdeMarkiert = "  wurde markiert";
inline constexpr const char* WurdeMarkiertPunkt = " wurde markiert.";
inline constexpr const char* NeuAufgedeckt = " wurde neu aufgedeckt.";
inline constexpr const char* Plus = "  + ";
inline constexpr const char* NichtDreizehn = "  ergibt nicht 13 !";
inline constexpr const char* Und = "  und  ";
inline constexpr const char* Abgelegt = "  wurden abgelegt.";
inline constexpr const char* KoenigAbgelegt = "Ein König wurde abgelegt!";

} // namespace kartenberg::texte
