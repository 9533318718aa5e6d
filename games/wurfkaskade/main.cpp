// Wurfkaskade: the five-dice scoring game.
#include "shell/Programm.h"
#include "wurfkaskade/ui/WurfkaskadeProfil.h"
#include "wurfkaskade/ui/iniSpiel.h"

int main(int argc, char** argv)
{
    // The version comes from the build's LVB_VERSION macros and goes into the game's profile.
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    // The return value of spieleProgramm becomes the process exit code.
    return shell::spieleProgramm<wurfkaskade::iniSpiel>(argc, argv,
                                                        wurfkaskade::wurfkaskadeProfil(version));
}
