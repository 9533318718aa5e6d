// The texts of the shell's windows in this game, written out.
#include "shell/testing/ShellTexte.h"
#include "kartenberg/ui/KartenbergProfil.h"

#include <gtest/gtest.h>

TEST(ShellTexteTest, MessageWindows)
{
    // The version 3, 1, 1 appears in both window titles as "3.1.1" after "Vers.:".
    const shell::Profil p = kartenberg::kartenbergProfil({3, 1, 1});
    shell::pruefeFenster(p, {.titelOk = "Kartenberg  Vers.: 3.1.1",
                             .titelJa = "Kartenberg  Vers.: 3.1.1",
                             .handbuchOk = "Meldefenster.pdf",
                             .handbuchJa = "Meldefenster.pdf",
                             .okTip = "Fenster schließen"});
    // This game's profile names no best-score file.
    EXPECT_TRUE(p.besteDatei.empty());
}
