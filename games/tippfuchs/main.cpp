// Tippfuchs: the secret-number game.
#include "shell/Programm.h"
#include "shell/Umgebung.h"
#include "tippfuchs/ui/TippfuchsProfil.h"
#include "tippfuchs/ui/iniTippfuchs.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm(argc, argv, tippfuchs::tippfuchsProfil(version),
                                 [](shell::Umgebung& u, platform::RandomSource& zufall) {
                                     auto ini =
                                         std::make_shared<tippfuchs::iniTippfuchs>(u, zufall);
                                     ini->Main();
                                     return ini;
                                 });
}
