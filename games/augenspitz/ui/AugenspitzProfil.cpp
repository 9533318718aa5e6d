#include "augenspitz/ui/AugenspitzProfil.h"

namespace augenspitz {

shell::Profil augenspitzProfil(shell::Version version)
{
    shell::Profil p;
    p.programm = "augenspitz";
    p.titelOk = "Augenspitz  Vers.: ";
    p.version = version;
    p.sounds = shell::standardSounds(5);
    p.handbuchOk = "Meldefenster.pdf";
    p.handbuchJa = "Meldefenster.pdf";
    p.besteDatei = "augenspitz.txt";
    p.besteStandard = {26, 24, 22, 20, 18};
    p.besteOhneTasten = true;
    p.besteStellen = 2;
    p.besteEinerLinksTwips = 4050;
    p.besteTexte = shell::BesteTexte::du();
    p.besteTexte.frageUnten = "Möchtest Du dich in die Liste der »Besten Spieler« eintragen?";
    p.besteTexte.leerenOben = "\r\nBist Du sicher,\r\ndass Du alle Einträge löschen möchtest?";
    return p;
}

} // namespace augenspitz
