#pragma once

// The texts the rules put on the window.
namespace gevierttanz::texte {

// The start button's and the game menu's first entry: before the first deal, then for the
// rest of the run.
inline constexpr const char* SpielBeginnen = "&Spiel beginnen";
inline constexpr const char* NeuesSpiel = "Neues &Spiel";

} // namespace gevierttanz::texte
