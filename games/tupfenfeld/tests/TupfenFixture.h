/*
 * Starts the real program on temporary folders, with fields and dialogs driven by scripts. SetUp
 * builds the shell for version 3.1.0 and provides sound files, but the program runs only when
 * starten creates iniSpiel over the scripted random source and calls Main. f() therefore needs
 * starten first. Fields queued with naechstesFeld are consumed by the next deal, one value per
 * cell in order. The pointer helpers send mouse moves and presses straight to the cell labels.
 */
#pragma once

#include "platform/core/Files.h"
#include "platform/core/RandomSource.h"
#include "shell/testing/ShellFixture.h"
#include "shell/testing/ZiffernLeser.h"
#include "shell/ui/Bedienelemente.h"
#include "tupfenfeld/tests/Felder.h"
#include "tupfenfeld/ui/TupfenfeldProfil.h"
#include "tupfenfeld/ui/frmBilder.h"
#include "tupfenfeld/ui/frmTupfen.h"
#include "tupfenfeld/ui/iniSpiel.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <memory>

namespace tupfenfeld::test {

// The program started on temporary folders with scripted fields and dialogs.
class TupfenFixture : public shell::ShellFixture {
protected:
    void SetUp() override
    {
        neu(tupfenfeldProfil({3, 1, 0}));
        soundDateien();
        std::ofstream(programm.file("CHIMES.WAV")) << "RIFF";
    }

    void starten()
    {
        ini = std::make_unique<iniSpiel>(*u, zufall);
        ini->Main();
    }

    // Dereferences ini, so it is valid only after starten.
    frmTupfen& f() { return ini->hauptfenster(); }

    void naechstesFeld(const std::array<int, Zellen>& farben)
    {
        for (int c : farben) {
            zufall.push(c);
        }
    }

    static void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // The pointer moves onto cell k.
    void zeige(int k) { bewege(f().imgFeld[static_cast<std::size_t>(k)]); }
    static void bewege(QWidget* w)
    {
        // A button-less move at (5,5) inside the label, so hover handling runs as for a real
        // pointer.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // The pointer onto cell k, then a press of the button.
    void zug(int k, Qt::MouseButton button = Qt::LeftButton)
    {
        zeige(k);
        // Only a press is sent, with no release.
        QTest::mousePress(f().imgFeld[static_cast<std::size_t>(k)], button);
    }

    bool zeigt(int k, const QPixmap& bild)
    {
        // Compares cache keys, so a match means the same pixmap data, not merely an equal-looking
        // image.
        return f().imgFeld[static_cast<std::size_t>(k)]->pixmap().cacheKey() == bild.cacheKey();
    }

    std::string punkte() { return shell::anzeigeVon(f().imgDiggiPunkte); }
    std::string levelPunkte() { return shell::anzeigeVon(f().imgDiggiLevelPunkte); }
    std::string level() { return shell::anzeigeVon(f().imgDiggiLevel); }

    // Path of a file in the data folder.
    std::string datei(const std::string& name) const { return datenOrdner() + "/" + name; }

    platform::ScriptedRandomSource zufall;
    std::unique_ptr<iniSpiel> ini;
};

} // namespace tupfenfeld::test
