// The texts of the start button, the status line and the message line.
#include "tupfenfeld/rules/Spiel.h"
#include "tupfenfeld/rules/Texte.h"

namespace tupfenfeld {

// The flag set by StartknopfZuruecksetzen picks the plain text and tip; without it the start-up
// versions are shown.
const char* Spiel::StartknopfText() const
{
    return startknopfZurueckgesetzt_ ? texte::Startknopf : texte::StartknopfAnfang;
}

const char* Spiel::StartknopfTip() const
{
    return startknopfZurueckgesetzt_ ? texte::StartknopfTip : texte::StartknopfAnfangTip;
}

// Builds the status line: the group's points between two text pieces, a notice for a lone stone,
// or an empty string.
std::string Spiel::lblSummeText() const
{
    const Statuszeile& s = feld_.lblSumme();
    switch (s.art) {
    case Statuszeile::Art::Punkte:
        return texte::VorschauVor + std::to_string(s.punkte) + texte::VorschauNach;
    case Statuszeile::Art::NurEinFeld:
        return texte::NurEinFeld;
    case Statuszeile::Art::Leer:
        break;
    }
    return {};
}

// Maps the message-line state to its text; Leer gives an empty string, not a null pointer.
const char* Spiel::lblMeldungText() const
{
    switch (meldung_) {
    case Meldezeile::NeuesSpiel:
        return texte::NeuesSpielMeldung;
    case Meldezeile::NaechsterOderWiederholen:
        return texte::WahlMeldung;
    case Meldezeile::NurNaechster:
        return texte::NaechsterMeldung;
    case Meldezeile::Leer:
        break;
    }
    return "";
}

} // namespace tupfenfeld
