// Stapelwacht: the three-peak patience.
#include "shell/Programm.h"
#include "shell/Umgebung.h"
#include "stapelwacht/ui/StapelwachtProfil.h"
#include "stapelwacht/ui/iniSpiel.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm(argc, argv, stapelwacht::stapelwachtProfil(version),
                                 [](shell::Umgebung& u, platform::RandomSource& zufall) {
                                     auto ini = std::make_shared<stapelwacht::iniSpiel>(u, zufall);
                                     ini->Main();
                                     return ini;
                                 });
}
