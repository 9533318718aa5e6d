// Funkelgrund: the run-hint logic puzzle.
#include "funkelgrund/ui/FunkelgrundProfil.h"
#include "funkelgrund/ui/iniSpiel.h"
#include "shell/Programm.h"

int main(int argc, char** argv)
{
    // The version comes from the LVB_VERSION build macros; spieleProgramm runs iniSpiel with the
    // Funkelgrund profile and returns main's result.
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm<funkelgrund::iniSpiel>(argc, argv,
                                                        funkelgrund::funkelgrundProfil(version));
}
