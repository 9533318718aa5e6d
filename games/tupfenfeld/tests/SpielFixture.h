#pragma once

#include "platform/core/Files.h"
#include "platform/core/RandomSource.h"
#include "platform/testing/TempFolder.h"
#include "shell/testing/Schritt.h"
#include "tupfenfeld/rules/FeldDatei.h"
#include "tupfenfeld/rules/Spiel.h"
#include "tupfenfeld/tests/Felder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tupfenfeld::test {

using shell::schritt;

// A game on a temporary data folder whose fields are dealt from a script.
class SpielFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        spiel.setFeldDatei(ordner.file(FeldDateiName));
        spiel.Vorbereiten();
    }

    // The next field dealt will be this one.
    void naechstesFeld(const std::array<int, Zellen>& farben)
    {
        for (int c : farben) {
            zufall.push(c);
        }
    }

    Ergebnis neuesSpiel(const std::array<int, Zellen>& farben)
    {
        naechstesFeld(farben);
        return spiel.NeuesSpielKlicken();
    }

    // The pointer onto cell k, then a left click.
    Ergebnis zug(int k)
    {
        spiel.ZelleZeigen(k);
        return spiel.ZelleKlicken(k, true);
    }

    // Plays a level of the one-move field to its end (138 stones left, no move).
    void levelBisZumEnde()
    {
        ASSERT_EQ(zug(1).meldung, Meldung::KeinZug);
        schritt(spiel.LevelEnde());
    }

    // Enter deals the fields of the levels up to `level`: fields without a pair, the last
    // one `letztes`.
    void bisLevel(int level, const std::array<int, Zellen>& letztes)
    {
        for (int l = spiel.Level() + 1; l <= level; ++l) {
            naechstesFeld(l == level ? letztes : ohnePaar());
            schritt(spiel.Starten());
        }
    }

    std::array<int, Zellen> felder() const { return spiel.feld().Farben(); }

    void schreibeDatei(const std::string& inhalt)
    {
        std::ofstream(ordner.file(FeldDateiName), std::ios::binary) << inhalt;
    }

    TempFolder ordner;
    platform::ScriptedRandomSource zufall;
    Spiel spiel{zufall};
};

} // namespace tupfenfeld::test
