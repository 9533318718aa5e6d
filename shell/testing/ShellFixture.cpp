#include "shell/testing/ShellFixture.h"

#include <fstream>

namespace shell {

Profil ShellFixture::probeProfil()
{
    Profil p;
    p.titelOk = "Probe  Vers.: ";
    p.version = {3, 1, 0};
    p.sounds = standardSounds(7);
    p.besteDatei = "probe.txt";
    p.besteStandard = {10000, 9500, 9000, 8500, 8000};
    return p;
}

void ShellFixture::neu(const Profil& profil)
{
    plattform = std::make_unique<platform::FakePlatform>(programm.path(), daten.path());
    plattform->setProgramName("Probe");
    u = std::make_unique<Umgebung>(*plattform, profil, dialoge);
    u->setHauptfenster(&haupt);
}

void ShellFixture::soundDateien()
{
    for (const std::string& name : standardSounds(7)) {
        std::ofstream(programm.file(name)) << "RIFF";
    }
}

} // namespace shell
