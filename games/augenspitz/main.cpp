// augenspitz: the three-digit dice game against three computer players.
#include "augenspitz/ui/AugenspitzProfil.h"
#include "augenspitz/ui/iniSpitz.h"
#include "shell/Programm.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm<augenspitz::iniSpitz>(argc, argv,
                                                       augenspitz::augenspitzProfil(version));
}
