// Funkelgrund: the run-hint logic puzzle.
#include "funkelgrund/ui/FunkelgrundProfil.h"
#include "funkelgrund/ui/iniFunkelgrund.h"
#include "shell/Programm.h"
#include "shell/Umgebung.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm(argc, argv, funkelgrund::funkelgrundProfil(version),
                                 [](shell::Umgebung& u, platform::RandomSource& zufall) {
                                     auto ini =
                                         std::make_shared<funkelgrund::iniFunkelgrund>(u, zufall);
                                     ini->Main();
                                     return ini;
                                 });
}
