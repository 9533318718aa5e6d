// Knusperjagd: the maze-chase arcade game.
#include "knusperjagd/ui/KnusperjagdProfil.h"
#include "knusperjagd/ui/iniFressling.h"
#include "shell/Programm.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    // The shell runs the game with iniFressling as its start type and this profile; whatever it
    // returns becomes the exit status.
    return shell::spieleProgramm<knusperjagd::iniFressling>(
        argc, argv, knusperjagd::knusperjagdProfil(version));
}
