#pragma once

#include "SpielFixture.h"

#include "cards/testing/PatienceFenster.h"
#include "gevierttanz/ui/GevierttanzProfil.h"
#include "gevierttanz/ui/frmGevierttanz.h"
#include "gevierttanz/ui/iniSpiel.h"

namespace gevierttanz::test {

// The program started on temporary folders with a fixed deck and scripted dialogs.
class GevierttanzFixture : public cards::testing::PatienceFenster<iniSpiel> {
protected:
    GevierttanzFixture() : PatienceFenster(gevierttanzProfil({3, 1, 1}), "reigenfeld.txt") {}

    void klickPlatz(int i) { klick(f().imgKarte[static_cast<std::size_t>(i)]); }

    // Draws the stock empty and clicks every place and the waste until the game ends.
    void ausspielen()
    {
        while (f().spiel().AnzahlGezogen() < cards::CardCount) {
            klick(f().imgTalon);
        }
        for (int runde = 0; runde < 60 && !f().spiel().KeinSpiel(); ++runde) {
            for (int p = 0; p < kPlaetze && !f().spiel().KeinSpiel(); ++p) {
                klickPlatz(p);
            }
            if (!f().spiel().KeinSpiel()) {
                klick(f().imgDazwischen);
            }
        }
    }
};

} // namespace gevierttanz::test
