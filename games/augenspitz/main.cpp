#include "augenspitz/ui/AugenspitzProfil.h"
#include "augenspitz/ui/iniSpitz.h"
#include "shell/Programm.h"
#include "shell/Umgebung.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm(
        argc, argv, augenspitz::augenspitzProfil(version),
        [](shell::Umgebung& u, platform::RandomSource& zufall) -> std::shared_ptr<void> {
            auto ini = std::make_shared<augenspitz::iniSpitz>(u, zufall);
            ini->Main();
            return ini;
        });
}
