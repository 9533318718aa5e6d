// Kartenberg: the pairs-to-thirteen patience.
#include "kartenberg/ui/KartenbergProfil.h"
#include "kartenberg/ui/iniKartenberg.h"
#include "shell/Programm.h"

int main(int argc, char** argv)
{
    // The version parts come from the build as LVB_VERSION_* macros.
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    // Hands the start class and profile to the shell, whose result is the exit code.
    return shell::spieleProgramm<kartenberg::iniKartenberg>(argc, argv,
                                                            kartenberg::kartenbergProfil(version));
}
