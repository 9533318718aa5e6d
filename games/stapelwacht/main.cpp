// Stapelwacht: the three-peak patience.
#include "shell/Programm.h"
#include "stapelwacht/ui/StapelwachtProfil.h"
#include "stapelwacht/ui/iniSpiel.h"

int main(int argc, char** argv)
{
    // The version comes from the LVB_VERSION macros.
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    // The result of spieleProgramm, instantiated for iniSpiel, becomes the exit code.
    return shell::spieleProgramm<stapelwacht::iniSpiel>(argc, argv,
                                                        stapelwacht::stapelwachtProfil(version));
}
