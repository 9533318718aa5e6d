/*
 * Starts the card game. Main sets up sound and the data folder, then loads the main window and
 * gives up when Form_Load refuses. After that it lays out the card places, enables the
 * card-picture menu, reads the setting file and best list, and plays the start sound.
 * DateienVorbereiten needs the window to exist, because it hands the stored card set to it.
 */
#include "stapelwacht/ui/iniSpiel.h"

#include "platform/core/Files.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "stapelwacht/ui/IniDatei.h"

#include <QAction>
#include <QMenu>

namespace stapelwacht {

bool iniSpiel::Main()
{
    u_.DatenOrdnerAktiv = false;
    u_.Soundtest();
    u_.DatenOrdnerEinrichten();
    frmSpielfeld& f = hauptfenster();
    // Form_Load returns false when the single-start check aborts, and it has already unloaded by
    // then.
    if (!f.Form_Load()) {
        return false;
    }
    f.KartenPlaetzeAnordnen();
    f.SchattenZeigen();
    f.mnuKartenbilder->setEnabled(true);
    u_.SoundAn = true;
    DateienVorbereiten();
    f.AnzeigenLoeschen();
    f.imgNaechsterLevel->hide();
    shell::ohneSoundkarte(u_, f.mnuSound);
    zeigen();
    u_.SpieleSound(shell::Klang::Start);
    return true;
}

// The setting file is written with set 1 when missing, then read; then the best list.
void iniSpiel::DateienVorbereiten()
{
    // Writing set 1 first means IniLesen always finds a file on a first run.
    if (!platform::fileExists(IniDatei(u_))) {
        IniSchreiben(u_, 1);
    }
    hauptfenster().KartensatzUebernehmen(IniLesen(u_));
    shell::BesteListeVorbereiten(u_);
}

} // namespace stapelwacht
