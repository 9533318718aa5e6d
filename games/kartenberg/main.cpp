// Kartenberg: the pairs-to-thirteen patience.
#include "kartenberg/ui/KartenbergProfil.h"
#include "kartenberg/ui/iniKartenberg.h"
#include "shell/Programm.h"
#include "shell/Umgebung.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm(argc, argv, kartenberg::kartenbergProfil(version),
                                 [](shell::Umgebung& u, platform::RandomSource& zufall) {
                                     auto ini =
                                         std::make_shared<kartenberg::iniKartenberg>(u, zufall);
                                     ini->Main();
                                     return ini;
                                 });
}
