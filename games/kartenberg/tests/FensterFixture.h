/*
 * Test fixture that starts the Kartenberg window with version 3.1.1, which the title shows, and
 * with the statistics file kartenberg.txt.
 */
#pragma once

#include "SpielFixture.h"

#include "cards/testing/PatienceFenster.h"
#include "kartenberg/ui/KartenbergProfil.h"
#include "kartenberg/ui/frmSpiel.h"
#include "kartenberg/ui/iniKartenberg.h"
#include "shell/ui/Twips.h"

namespace kartenberg::test {

// The program started on temporary folders with a fixed deck and scripted dialogs.
class FensterFixture : public cards::testing::PatienceFenster<iniKartenberg> {
protected:
    FensterFixture() : PatienceFenster(kartenbergProfil({3, 1, 1}), "kartenberg.txt") {}

    void klickPlatz(int i) { klick(f().imgSpiel[static_cast<std::size_t>(i)]); }
    void raeumen()
    {
        // Clears the bottom row first and each row left to right, so every clicked card is already
        // free; place 1 is left for the win.
        for (int platz : {22, 23, 24, 25, 26, 27, 28, 16, 17, 18, 19, 20, 21, 11,
                          12, 13, 14, 15, 7,  8,  9,  10, 4,  5,  6,  2,  3}) {
            klickPlatz(platz);
        }
    }
};

} // namespace kartenberg::test
