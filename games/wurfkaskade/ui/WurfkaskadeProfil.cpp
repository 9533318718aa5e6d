#include "wurfkaskade/ui/WurfkaskadeProfil.h"

namespace wurfkaskade {

shell::Profil wurfkaskadeProfil(shell::Version version)
{
    shell::Profil p;
    p.titelOk = "Wurfkaskade  Vers.: ";
    p.version = version;
    p.sounds = shell::standardSounds(7);
    p.ohneSoundkarteForm = shell::OhneSoundkarte::EintraegeAus;
    p.handbuchOk = "Meldung.pdf";
    p.handbuchJa = "Meldefenster.pdf";
    p.handbuchBeste = "BesteSpieler.pdf";
    p.besteDatei = "kaskade.txt";
    p.besteStandard = {10000, 9500, 9000, 8500, 8000};
    p.besteTexte = shell::BesteTexte::du();
    p.besteTexte.leerenOben = "\r\nSind Sie sicher,\r\ndass Sie alle Einträge löschen möchten?";
    // A list that cannot be read is made whole from the defaults without a word.
    p.besteTexte.leseFehlerMelden = false;
    return p;
}

} // namespace wurfkaskade
