#pragma once

#include "funkelgrund/rules/Spiel.h"
#include "platform/core/RandomSource.h"
#include "platform/testing/TempFolder.h"
#include "shell/testing/Schritt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace funkelgrund::test {

using shell::schritt;

// A game on a seeded generator, with helpers that click as a player who knows the board.
class SpielFixture : public ::testing::Test {
protected:
    void SetUp() override { spiel.Starten(2); }

    // A covered cell of the given kind that carries no free mark.
    int bedeckt(bool diamant) const
    {
        for (int i = 1; i <= kZellen; ++i) {
            if (spiel.feld(i).Diamant == diamant && spiel.bild(i) == Bild::Bedeckt) {
                return i;
            }
        }
        ADD_FAILURE() << "no covered cell left";
        return 1;
    }
    int zaehle(Bild b) const
    {
        int n = 0;
        for (int i = 1; i <= kZellen; ++i) {
            n += spiel.bild(i) == b ? 1 : 0;
        }
        return n;
    }
    // Uncovers every diamond still covered; the result of the last click.
    Ergebnis loesen()
    {
        Ergebnis e;
        for (int i = 1; i <= kZellen; ++i) {
            if (spiel.feld(i).Diamant && spiel.bild(i) != Bild::Diamant) {
                e = spiel.FeldKlick(i, true);
            }
        }
        return e;
    }
    // Continues a saved game through its file, as the load sequence does: read, then Ja.
    Ergebnis laden(const Spielstand& stand)
    {
        const std::string pfad = ordner.file("stand.fgl");
        std::ofstream(pfad, std::ios::binary | std::ios::trunc) << stand.level << "\r\n"
                                                                << stand.punkte << "\r\n"
                                                                << stand.modus << "\r\n";
        EXPECT_EQ(spiel.SpieldateiGewaehlt(pfad).meldung, Meldung::LadenFrage);
        return spiel.SpielstandLadenBestaetigt();
    }
    static bool spielt(const Ergebnis& e, shell::Klang klang)
    {
        return std::find(e.sounds.begin(), e.sounds.end(), klang) != e.sounds.end();
    }

    TempFolder ordner;
    platform::MtRandomSource zufall{12345};
    Spiel spiel{zufall};
};

} // namespace funkelgrund::test
