#pragma once

namespace shell {

class Umgebung;

enum class EinzelstartMeldung { Systemfenster, Meldungsfenster };

// When another instance of the program runs, tells the player and sets abbruch.
void PruefeNurEinStart(Umgebung& u, bool& abbruch,
                       EinzelstartMeldung form = EinzelstartMeldung::Systemfenster);

} // namespace shell
