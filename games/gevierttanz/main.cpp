// Gevierttanz: the foundation patience.
#include "gevierttanz/ui/GevierttanzProfil.h"
#include "gevierttanz/ui/iniSpiel.h"
#include "shell/Programm.h"

int main(int argc, char** argv)
{
    // The version numbers come from the LVB_VERSION macros and reach the game through its profile;
    // spieleProgramm runs the iniSpiel start.
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm<gevierttanz::iniSpiel>(argc, argv,
                                                        gevierttanz::gevierttanzProfil(version));
}
