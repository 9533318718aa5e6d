// Gevierttanz: the foundation patience.
#include "gevierttanz/ui/GevierttanzProfil.h"
#include "gevierttanz/ui/iniGevierttanz.h"
#include "shell/Programm.h"
#include "shell/Umgebung.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm(argc, argv, gevierttanz::gevierttanzProfil(version),
                                 [](shell::Umgebung& u, platform::RandomSource& zufall) {
                                     auto ini =
                                         std::make_shared<gevierttanz::iniGevierttanz>(u, zufall);
                                     ini->Main();
                                     return ini;
                                 });
}
