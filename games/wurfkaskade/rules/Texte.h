/*
 * Holds the texts Spiel puts into lblInfo, lblAuswahl and lblWurf, plus the tooltip that haltenTip
 * returns.
 */
#pragma once

#include <string_view>

// Texts of the game's labels that the rules set, UTF-8; blanks are exact.
namespace wurfkaskade::texte {

inline constexpr std::string_view KlickeNeuesSpiel = "Klicke auf »Neues Spiel«";
// Differs from KlickeNeuesSpiel only by a second blank after "auf"; ExternesEnde sets this one
// after a game, the constructor the other.
inline constexpr std::string_view KlickeNeuesSpielNachSpiel = "Klicke auf  »Neues Spiel«";
inline constexpr std::string_view KlickeWuerfeln = "Klicke auf »Würfeln«";
inline constexpr std::string_view KlickeWuerfelnOderUebernehmen =
    "Klicke auf »Würfeln«  oder  »Übernehmen«";
inline constexpr std::string_view KlickeUebernehmen = "Klicke auf  »Übernehmen«";
// Ends in a blank; Uebernehmen sets it after each take.
inline constexpr std::string_view KlickeWuerfelnNaechsterVersuch = "Klicke auf  »Würfeln« ";
inline constexpr std::string_view WaehleWuerfelZumHalten =
    "Wähle aus, welche(n) Würfel Du halten möchtest!";
inline constexpr std::string_view NochZweiWuerfe = "Noch zwei mal Würfeln";
inline constexpr std::string_view NochEinWurf = "Noch ein mal Würfeln";
inline constexpr std::string_view LetzterVersuch = "Viel Erfolg beim letzten Versuch.";
// haltenTip returns this only while dice can be held or released.
inline constexpr std::string_view FreigebenTip = "Hier klicken um den Würfel frei zu geben";

} // namespace wurfkaskade::texte
