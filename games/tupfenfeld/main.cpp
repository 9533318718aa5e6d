// tupfenfeld: the stone-group puzzle.
#include "shell/Programm.h"
#include "tupfenfeld/ui/TupfenfeldProfil.h"
#include "tupfenfeld/ui/iniSpiel.h"

// Hands start-up to the shared program frame with this game's start procedure and profile, and
// returns its result as the exit code.
int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm<tupfenfeld::iniSpiel>(argc, argv,
                                                       tupfenfeld::tupfenfeldProfil(version));
}
