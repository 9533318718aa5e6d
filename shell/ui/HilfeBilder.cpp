/*
 * Loads a group's four help and description button pictures once, through bild, when the struct is
 * built.
 */
#include "shell/ui/HilfeBilder.h"

#include "shell/ui/Bild.h"

namespace shell {

HilfeBilder::HilfeBilder(const char* gruppe)
    : cmdHilfeAuswahl(bild(gruppe, QStringLiteral("hilfe.png"))),
      cmdHilfeGruen(bild(gruppe, QStringLiteral("hilfe_gruen.png"))),
      cmdBeschreibungenAuswahl(bild(gruppe, QStringLiteral("info.png"))),
      cmdBeschreibungenFruen(bild(gruppe, QStringLiteral("info_gruen.png")))
{
}

} // namespace shell
