#include "shell/Programm.h"
#include "shell/Umgebung.h"
#include "wurfkaskade/ui/WurfkaskadeProfil.h"
#include "wurfkaskade/ui/iniSpiel.h"

int main(int argc, char** argv)
{
    const shell::Version version{LVB_VERSION_MAJOR, LVB_VERSION_MINOR, LVB_VERSION_PATCH};
    return shell::spieleProgramm(argc, argv, wurfkaskade::wurfkaskadeProfil(version),
                                 [](shell::Umgebung& u, platform::RandomSource& zufall) {
                                     return std::make_shared<wurfkaskade::Programm>(
                                         wurfkaskade::Main(u, zufall));
                                 });
}
