/*
 * Builds the three menus a patience shares and dispatches its information entries. It also lays
 * click labels over the painted buttons of the table. The window's action pointers are filled
 * through references held in PatienceMenueEintraege. The commands run through std::function
 * objects copied out of PatienceMenueBefehle.
 */
#include "cards/ui/PatienceMenues.h"

#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Menues.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace cards {

namespace {

QMenu* titel(QMainWindow& fenster, const char* text, int blanks)
{
    // The blanks are handed to shell::menueTitel together with the title.
    return fenster.menuBar()->addMenu(shell::menueTitel(QString::fromUtf8(text), blanks));
}

void klickLabel(QWidget* tisch, const KlickLabel& l, QSize groesse, const char* tip)
{
    // Assigns through the reference in KlickLabel, so the window's own member gets the new label
    // even though l is const.
    l.label = shell::bildKnopf(tisch, l.ort.x(), l.ort.y(), groesse.width(), groesse.height(), {},
                               QString::fromUtf8(tip));
    // The label is the connection's context, so the click command stops being called once the
    // label is destroyed.
    QObject::connect(l.label, &shell::KlickBild::clicked, l.label, l.klick);
}

} // namespace

QAction* patienceMenues(QMainWindow& fenster, shell::Umgebung& u, const PatienceMenueTexte& texte,
                        const PatienceMenueEintraege& eintraege,
                        const PatienceMenueBefehle& befehle)
{
    // The empty entry is the separator at index 2, so only entries 1 and 3 can be chosen.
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
    // Kept and returned so that the caller can place more options around the picture choice.
    QAction* strich = optionen->addSeparator();
    eintraege.bilderwahl = optionen->addAction(QString::fromUtf8(texte.bilderwahl));
    QObject::connect(eintraege.bilderwahl, &QAction::triggered, optionen, befehle.bilderwahl);

    // Entry 3 is a separator, so the info command gets 1, 2 or 4; patienceInfo handles exactly
    // these indexes.
    shell::eintraege(titel(fenster, texte.information, texte.informationBlanks),
                     {{QString::fromUtf8(texte.info[0]), Qt::Key_F1},
                      {QString::fromUtf8(texte.info[1])},
                      {},
                      {QString::fromUtf8(texte.info[2])}},
                     eintraege.info, befehle.info);
    return strich;
}

void patienceInfo(shell::Umgebung& u, const PatienceInfo& info, int index)
{
    switch (index) {
    case 1:
        u.HandbuchOeffnen(info.handbuch);
        break;
    case 2:
        u.SpieleSound(shell::Klang::Blip);
        // The optional hold and resume surround the message; an empty std::function is skipped, so
        // a patience without timers leaves both unset.
        if (info.anhalten) {
            info.anhalten();
        }
        u.Meldung(info.oben, info.unten, info.platz);
        if (info.weiter) {
            info.weiter();
        }
        break;
    case 4:
        u.SpieleSound(shell::Klang::Blip);
        info.liste();
        break;
    default:
        break;
    }
}

void patienceKlickLabels(QWidget* tisch, const KlickLabel& anleitung, const KlickLabel& neu,
                         const KlickLabel& ende)
{
    // Sizes are in twips and match the painted buttons: 555 × 675, 645 × 1425 and 585 × 645.
    klickLabel(tisch, anleitung, {555, 675}, "Spielanleitung");
    klickLabel(tisch, neu, {645, 1425}, "Neues Spiel");
    klickLabel(tisch, ende, {585, 645}, "Spiel beenden");
}

} // namespace cards
