// The menus of the main window.
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"
#include "ziffernhof/ui/Texte.h"
#include "ziffernhof/ui/frmZiffernhof.h"

#include <QMenuBar>

#include <algorithm>
#include <array>

namespace ziffernhof {

// Builds the three menus. The handlers expect each entry's index to be its position counted from
// 1, with separators taking a number too. That is why mnuSpiel_Click handles 1, 2, 3 and 5, and
// mnuInfo_Click handles 1, 2 and 4.
void frmZiffernhof::menues()
{
    mnuMenue1 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("Spiel"), 14));
    shell::eintraege(mnuMenue1,
                     {{QStringLiteral("&Neues Spiel"), Qt::CTRL | Qt::Key_N},
                      {QStringLiteral("&Alles richtig?"), Qt::CTRL | Qt::Key_A},
                      {QStringLiteral("&Lösung zeigen"), Qt::CTRL | Qt::Key_L},
                      {},
                      {QStringLiteral("B&eenden"), Qt::CTRL | Qt::Key_E}},
                     mnuSpiel, [this](int i) { mnuSpiel_Click(i); });

    mnuMenue2 = menuBar()->addMenu(shell::menueTitel(QStringLiteral("Optionen"), 10));
    mnuSound = shell::soundMenue(mnuMenue2, u_, mnuSoundan[1], mnuSoundan[2]);
    // A separator, then the five counts, which are mnuOption(0) to mnuOption(4).
    const auto anzahl = [](int n) { return QString::number(n) + QStringLiteral("  Zahlen"); };
    // Positions run from 1, so of the seven slots the separator fills slot 1 and the counts fill
    // slots 2 to 6; slot 0 stays null.
    std::array<QAction*, 7> eintrag{};
    // Subtracting 2 turns positions 2 to 6 into count indexes 0 to 4. For example, "8  Zahlen" is
    // at position 6 and calls imgZahl_Click(4).
    shell::eintraege(mnuMenue2,
                     {{}, {anzahl(4)}, {anzahl(5)}, {anzahl(6)}, {anzahl(7)}, {anzahl(8)}}, eintrag,
                     [this](int i) { imgZahl_Click(i - 2); });
    // Copies the five count actions from slot 2 on, so mnuOption must hold exactly five.
    std::copy(eintrag.begin() + 2, eintrag.end(), mnuOption.begin());
    for (QAction* option : mnuOption) {
        // Checkable so that a check mark can show the chosen count.
        option->setCheckable(true);
    }

    mnuMenue3 = menuBar()->addMenu(QStringLiteral("Informationen"));
    shell::eintraege(mnuMenue3,
                     {{QStringLiteral("Spielanleitung"), Qt::Key_F1},
                      {QStringLiteral("allgemeines")},
                      {},
                      {QStringLiteral("zur Anwendung...")}},
                     mnuInfo, [this](int i) { mnuInfo_Click(i); });
}

void frmZiffernhof::mnuSpiel_Click(int index)
{
    // Position 4 is the separator and falls to the default, like any unknown index.
    switch (index) {
    case 1:
        lblNeu_Click();
        break;
    case 2:
        lblProbe_Click();
        break;
    case 3:
        lblErgibt_Click();
        break;
    case 5:
        lblEnde_Click();
        break;
    default:
        break;
    }
}

void frmZiffernhof::mnuInfo_Click(int index)
{
    // Position 3 is the separator. Position 4 plays the Blip sound before showing the info
    // message.
    switch (index) {
    case 1:
        u_.HandbuchOeffnen(texte::Handbuch);
        break;
    case 2:
        u_.HandbuchOeffnen(texte::HandbuchAllgemein);
        break;
    case 4:
        u_.SpieleSound(shell::Klang::Blip);
        u_.Meldung(texte::InfoOben, texte::InfoUnten);
        break;
    default:
        break;
    }
}

} // namespace ziffernhof
