// Tippfuchs: the secret-number game.
#include "shell/Programm.h"
#include "tippfuchs/ui/TippfuchsProfil.h"
#include "tippfuchs/ui/iniSpiel.h"

int main(int argc, char** argv)
{
    // The build's version numbers go into the profile, which puts them in window titles such as
    // "Tippfuchs  Vers.: 3.1.0".
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm<tippfuchs::iniSpiel>(argc, argv,
                                                      tippfuchs::tippfuchsProfil(version));
}
