// ziffernhof: the 4x4 number puzzle.
#include "shell/Programm.h"
#include "ziffernhof/ui/ZiffernhofProfil.h"
#include "ziffernhof/ui/iniSpiel.h"

int main(int argc, char** argv)
{
    // The build's three version numbers form the game's profile, which spieleProgramm receives
    // with iniSpiel as the start type; its result becomes main's.
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm<ziffernhof::iniSpiel>(argc, argv,
                                                       ziffernhof::ziffernhofProfil(version));
}
