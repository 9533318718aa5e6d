#pragma once

// The captions and label texts the rules of the three-peak patience choose by the state.
namespace stapelwacht::texte {

inline constexpr const char* SpielBeginnen = "&Spiel beginnen";
inline constexpr const char* NaechsteSpielstufeMenue = "&Nächste Spielstufe";
inline constexpr const char* NaechsteSpielstufeKnopf = "Nächste &Spielstufe";
inline constexpr const char* KlickenSieAuf = "Klicken Sie auf\n»Nächster Level«";
inline constexpr const char* Gratulation = "Gratulation:\nSpielstufe geschafft!";

} // namespace stapelwacht::texte
