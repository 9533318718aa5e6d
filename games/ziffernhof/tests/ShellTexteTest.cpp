// The texts of the shell's windows in this game, written out.
#include "shell/testing/ShellTexte.h"
#include "ziffernhof/ui/ZiffernhofProfil.h"

#include <gtest/gtest.h>

TEST(ShellTexteTest, MessageWindows)
{
    const shell::Profil p = ziffernhof::ziffernhofProfil({2, 2, 0});
    // The message windows write the version as Vers.: after two spaces, unlike the main window's
    // Vers. 2.2.0; this game's profile names no best-list file.
    shell::pruefeFenster(p, {.titelOk = "Ziffernhof  Vers.: 2.2.0",
                             .titelJa = "Ziffernhof  Vers.: 2.2.0",
                             .handbuchOk = "Meldefenster.pdf",
                             .handbuchJa = "Meldefenster.pdf",
                             .okTip = "Fenster schließen"});
    EXPECT_TRUE(p.besteDatei.empty());
}
