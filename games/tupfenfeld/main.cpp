// tupfenfeld: the stone-group puzzle.
#include "shell/Programm.h"
#include "shell/Umgebung.h"
#include "tupfenfeld/ui/TupfenfeldProfil.h"
#include "tupfenfeld/ui/iniTupfen.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm(argc, argv, tupfenfeld::tupfenfeldProfil(version),
                                 [](shell::Umgebung& u, platform::RandomSource& zufall) {
                                     auto ini = std::make_shared<tupfenfeld::iniTupfen>(u, zufall);
                                     ini->Main();
                                     return ini;
                                 });
}
