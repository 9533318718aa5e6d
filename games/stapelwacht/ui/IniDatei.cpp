#include "IniDatei.h"

#include "Files.h"
#include "Texte.h"
#include "Umgebung.h"
#include "rules/Outcome.h"
#include "rules/Settings.h"

namespace stapelwacht {

std::string IniDatei(const shell::Umgebung& u)
{
    return u.DatenPfad() + IniDateiName;
}

int IniLesen(const shell::Umgebung& u)
{
    const platform::TextFile datei = platform::readTextFile(IniDatei(u), 1);
    return parseKartensatz(datei.lines);
}

// The new file replaces the old one in a single step, so a failed write loses nothing.
bool IniSchreiben(shell::Umgebung& u, int kartensatz)
{
    if (platform::writeTextFile(IniDatei(u), formatKartensatz(kartensatz)) == platform::kNoError) {
        return true;
    }
    u.SpieleSound(sound::Fehler);
    u.Meldung(texte::IniFehlerOben, texte::IniFehlerUnten);
    return false;
}

} // namespace stapelwacht
