/*
 * Builds the best-list texts for informal and formal address on one shared base, and formats the
 * version and title lines. gemeinsam fills the texts both forms share, and du and sie add the
 * question and emptying texts that differ. titelZeile joins a window's title literal with
 * Version::text.
 */
#include "shell/Profil.h"

namespace shell {

namespace {

// The texts both forms of address share.
BesteTexte gemeinsam()
{
    // The refusal text for the second check form stays empty here, so that form shows
    // keinPlatzOben.
    BesteTexte t;
    t.keinPlatzOben = "Ein Eintrag in die Liste der »Besten Spieler«\r\nist leider nicht möglich!";
    t.keinPlatzUnten = "\r\nMehr Erfolg beim nächsten Spiel.";
    t.leseFehlerOben = "\r\nDie Daten für »Beste Spieler«\r\nkonnten nicht gelesen werden!";
    // The caller appends the error number after this text.
    t.leseFehlerUnten = "\r\nFehlernummer: ";
    t.speicherFehlerOben = "\r\nDie Werte für »Beste Spieler«\r\nkonnten nicht gespeichert werden.";
    t.speicherFehlerUnten = "\r\n\r\nFehler beim Speichern";
    t.leerenUnten = "\r\n»Einträge löschen« bestätigen";
    return t;
}

} // namespace

BesteTexte BesteTexte::du()
{
    // frageOben, frageUnten and leerenOben are left empty by gemeinsam and set here.
    BesteTexte t = gemeinsam();
    t.frageOben = "Sehr gut!!\r\nDu hast eine neue Bestmarke erreicht.";
    t.frageUnten = "Möchtest Du Dich in die Liste der »Besten Spieler« eintragen?";
    t.leerenOben = "\r\nBist Du sicher,\r\ndass Du alle Einträge löschen möchtest?";
    return t;
}

BesteTexte BesteTexte::sie()
{
    BesteTexte t = gemeinsam();
    t.frageOben = "Sehr gut!!\r\nSie haben eine neue Bestmarke erreicht.";
    t.frageUnten = "Möchten Sie sich in die Liste der »Besten Spieler« eintragen?";
    t.leerenOben = "\r\nSind Sie sicher,\r\ndass Sie alle Einträge löschen möchten?";
    return t;
}

std::string Version::text() const
{
    // major 3, minor 1, revision 0 gives "3.1.0".
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

std::string Profil::titelZeile(bool frage) const
{
    // The question window uses titelJa only when it is set; with titelOk "Wurfkaskade  Vers.: "
    // and version 1.0.0 the line reads "Wurfkaskade  Vers.: 1.0.0".
    const std::string& titel = (frage && !titelJa.empty()) ? titelJa : titelOk;
    return titel + version.text();
}

} // namespace shell
