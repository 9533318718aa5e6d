#pragma once

#include "platform/core/RandomSource.h"
#include "shell/Profil.h"

#include <functional>
#include <memory>

class QCoreApplication;
class QTranslator;

namespace shell {

class Umgebung;

// Installs Qt's own German texts on the application ("Strg+N" in the menus, a text
// box's "Kopieren"); the translator belongs to the application. Nothing when Qt's
// translation files are missing.
QTranslator* deutscheTexteLaden(QCoreApplication& app);

// A game's start procedure: builds its windows on the Umgebung and returns what must
// live until the program ends.
using Startprozedur =
    std::function<std::shared_ptr<void>(Umgebung& u, platform::RandomSource& zufall)>;

// The body of every game's main(): the application (on X11 where a display exists),
// the real platform and windows, a clock-seeded random source, the game's Umgebung and
// its start procedure, then the event loop unless the start already ended the program.
int spieleProgramm(int argc, char** argv, const Profil& profil, const Startprozedur& start);

// The same with the game's start class (a Spielstart): made on the Umgebung and the random
// source, then its Main() runs.
template <class Start> int spieleProgramm(int argc, char** argv, const Profil& profil)
{
    return spieleProgramm(argc, argv, profil,
                          [](Umgebung& u, platform::RandomSource& zufall) -> std::shared_ptr<void> {
                              auto start = std::make_shared<Start>(u, zufall);
                              start->Main();
                              return start;
                          });
}

} // namespace shell
