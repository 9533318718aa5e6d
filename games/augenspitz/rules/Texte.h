#pragma once

#include <array>
#include <string_view>

// Texts of the labels that the rules write, UTF-8; blanks are exact.
namespace augenspitz::texte {

// The players 0 to 3: the user, Helga, Konrad and Marlene.
inline constexpr std::array<std::string_view, 4> SpielerNamen{"Spieler", "Helga", "Konrad",
                                                              "Marlene"};

inline constexpr std::string_view KlickeNeuesSpiel = "Klicke auf »Neues Spiel«";
inline constexpr std::string_view KlickeWuerfeln = "Klicke auf »Würfeln«";
inline constexpr std::string_view TreffeAuswahl = "Treffe eine Auswahl";
inline constexpr std::string_view KlickeNaechsterLevel = "Klicke auf »Nächster Level«";
inline constexpr std::string_view HatMit = " hat mit ";
inline constexpr std::string_view Gewonnen = " gewonnen!";
inline constexpr std::string_view Beginnt = " beginnt die neue Spielrunde";
inline constexpr std::string_view WuerfeltEine = " würfelt eine ";

} // namespace augenspitz::texte
