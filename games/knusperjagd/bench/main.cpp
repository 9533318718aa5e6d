// The maze game playing by itself for scripts/bench; not a program for players.
#include "Messlauf.h"
#include "knusperjagd/ui/KnusperjagdProfil.h"
#include "knusperjagd/ui/iniFressling.h"
#include "shell/Programm.h"

int main(int argc, char** argv)
{
    return shell::spieleProgramm(
        argc, argv, knusperjagd::knusperjagdProfil({1, 0, 0}),
        [](shell::Umgebung& u, platform::RandomSource& zufall) -> std::shared_ptr<void> {
            auto start = std::make_shared<knusperjagd::iniFressling>(u, zufall);
            start->Main();
            new knusperjagd::Messlauf(start->hauptfenster(), u); // owned by the window
            return start;
        });
}
