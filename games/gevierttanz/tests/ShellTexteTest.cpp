// The texts of the shell's windows in this game, written out.
#include "shell/testing/ShellTexte.h"
#include "gevierttanz/ui/GevierttanzProfil.h"

#include <gtest/gtest.h>

TEST(ShellTexteTest, MessageWindows)
{
    const shell::Profil p = gevierttanz::gevierttanzProfil({3, 1, 1});
    // The two window titles differ only by a second space before Vers. in the yes-window title,
    // and both windows name the same manual.
    shell::pruefeFenster(p, {.titelOk = "Gevierttanz Vers.: 3.1.1",
                             .titelJa = "Gevierttanz  Vers.: 3.1.1",
                             .handbuchOk = "Meldefenster.pdf",
                             .handbuchJa = "Meldefenster.pdf",
                             .okTip = "Fenster schießen"});
    // The profile built for version 3.1.1 leaves besteDatei empty.
    EXPECT_TRUE(p.besteDatei.empty());
}
