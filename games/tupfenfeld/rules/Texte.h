#pragma once

// The texts the rules of the stone-group puzzle put into the start button and the two
// lines under the field.
namespace tupfenfeld::texte {

// The start button as built, and from start-up on.
inline constexpr const char* StartknopfAnfang = "Spiel &beginnen";
inline constexpr const char* StartknopfAnfangTip = "Klicken Sie hier, um ein Spiel zu beginnen";
inline constexpr const char* Startknopf = "Spiel begi&nnen";
inline constexpr const char* StartknopfTip = "Klicken Sie hier, um das Spiel zu beginnen";

inline constexpr const char* NeuesSpielMeldung = "Klicken Sie auf »Neues Spiel«.";
inline constexpr const char* WahlMeldung = "Klicken Sie auf \n»Nächster Level« oder »Wiederholen«.";
inline constexpr const char* NaechsterMeldung = "Klicken Sie auf \n»Nächster Level«";

inline constexpr const char* VorschauVor = "Dieser Spielzug ergibt ";
inline constexpr const char* VorschauNach = " Punkte!";
inline constexpr const char* NurEinFeld =
    "Spielzug ist nicht möglich\nEs ist nur ein Feld markiert.";

} // namespace tupfenfeld::texte
