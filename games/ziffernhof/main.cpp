// ziffernhof: the 4x4 number puzzle.
#include "shell/Programm.h"
#include "shell/Umgebung.h"
#include "ziffernhof/ui/ZiffernhofProfil.h"
#include "ziffernhof/ui/iniZiffernhof.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm(argc, argv, ziffernhof::ziffernhofProfil(version),
                                 [](shell::Umgebung& u, platform::RandomSource& zufall) {
                                     auto ini = std::make_shared<ziffernhof::iniZiffernhof>(
                                         u, zufall, u.plattform().clock());
                                     ini->Main();
                                     return ini;
                                 });
}
