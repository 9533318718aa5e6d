#pragma once

#include <string_view>

// Texts of the game's labels that the rules set, UTF-8; blanks are exact.
namespace wurfkaskade::texte {

inline constexpr std::string_view ClickNewGame = "Klicke auf »Neues Spiel«";
inline constexpr std::string_view ClickNewGameAfterGame = "Klicke auf  »Neues Spiel«";
inline constexpr std::string_view ClickThrow = "Klicke auf »Würfeln«";
inline constexpr std::string_view ClickThrowOrTake = "Klicke auf »Würfeln«  oder  »Übernehmen«";
inline constexpr std::string_view ClickTake = "Klicke auf  »Übernehmen«";
inline constexpr std::string_view ClickThrowNextAttempt = "Klicke auf  »Würfeln« ";
inline constexpr std::string_view ChooseDiceToHold =
    "Wähle aus, welche(n) Würfel Du halten möchtest!";
inline constexpr std::string_view TwoThrowsLeft = "Noch zwei mal Würfeln";
inline constexpr std::string_view OneThrowLeft = "Noch ein mal Würfeln";
inline constexpr std::string_view LastAttempt = "Viel Erfolg beim letzten Versuch.";
inline constexpr std::string_view ReleaseDieToolTip = "Hier klicken um den Würfel frei zu geben";

} // namespace wurfkaskade::texte
