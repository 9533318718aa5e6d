#include "cards/ui/PatienceMenues.h"

#include "shell/ui/Menues.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace cards {

namespace {

QMenu* titel(QMainWindow& fenster, const char* text, int blanks)
{
    return fenster.menuBar()->addMenu(shell::menueTitel(QString::fromUtf8(text), blanks));
}

} // namespace

QAction* patienceMenues(QMainWindow& fenster, shell::Umgebung& u, const PatienceMenueTexte& texte,
                        const PatienceMenueEintraege& eintraege,
                        const PatienceMenueBefehle& befehle)
{
    shell::eintraege(titel(fenster, texte.spiel, texte.spielBlanks),
                     {{QString::fromUtf8(texte.neu), texte.neuTaste},
                      {},
                      {QString::fromUtf8(texte.beenden), Qt::CTRL | Qt::Key_E}},
                     eintraege.spiel, [befehle](int index) {
                         if (index == 1) {
                             befehle.neu();
                         } else {
                             befehle.beenden();
                         }
                     });

    QMenu* optionen = titel(fenster, texte.optionen, texte.optionenBlanks);
    eintraege.sound =
        shell::soundMenue(optionen, u, eintraege.soundAnAus[1], eintraege.soundAnAus[2]);
    QAction* strich = optionen->addSeparator();
    eintraege.bilderwahl = optionen->addAction(QString::fromUtf8(texte.bilderwahl));
    QObject::connect(eintraege.bilderwahl, &QAction::triggered, optionen, befehle.bilderwahl);

    shell::eintraege(titel(fenster, texte.information, texte.informationBlanks),
                     {{QString::fromUtf8(texte.info[0]), Qt::Key_F1},
                      {QString::fromUtf8(texte.info[1])},
                      {},
                      {QString::fromUtf8(texte.info[2])}},
                     eintraege.info, befehle.info);
    return strich;
}

} // namespace cards
