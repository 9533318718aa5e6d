#include "stapelwacht/ui/IniDatei.h"

#include "platform/core/Files.h"
#include "shell/Umgebung.h"
#include "stapelwacht/rules/Ergebnis.h"
#include "stapelwacht/rules/KartensatzDatei.h"
#include "stapelwacht/ui/Texte.h"

namespace stapelwacht {

std::string IniDatei(const shell::Umgebung& u)
{
    return u.DatenPfad() + IniDateiName;
}

int IniLesen(const shell::Umgebung& u)
{
    const platform::TextFile datei = platform::readTextFile(IniDatei(u), 1);
    return kartensatzAusZeilen(datei.lines);
}

// The new file replaces the old one in a single step, so a failed write loses nothing.
bool IniSchreiben(shell::Umgebung& u, int kartensatz)
{
    if (platform::writeTextFile(IniDatei(u), zeilenFuerKartensatz(kartensatz)) ==
        platform::kNoError) {
        return true;
    }
    u.SpieleSound(shell::Klang::Fehler);
    u.Meldung(texte::IniFehlerOben, texte::IniFehlerUnten);
    return false;
}

} // namespace stapelwacht
