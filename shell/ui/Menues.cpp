/*
 * Builds pieces of the games' menu bars: padded titles, the Sound submenu whose two check marks
 * drive u.SoundAn, the forms that submenu takes without a sound card, and entry lists that report
 * a click by the entry's index.
 */
#include "shell/ui/Menues.h"

#include "shell/Umgebung.h"

#include <QAction>
#include <QMenu>

namespace shell {

QString menueTitel(const QString& titel, int blanks)
{
    return titel + QString(blanks, QLatin1Char(' '));
}

QMenu* soundMenue(QMenu* parent, Umgebung& u, QAction*& an, QAction*& aus)
{
    QMenu* sound = parent->addMenu(QStringLiteral("Sound"));
    QAction* eintragAn = sound->addAction(QStringLiteral("an"));
    QAction* eintragAus = sound->addAction(QStringLiteral("aus"));
    for (QAction* eintrag : {eintragAn, eintragAus}) {
        eintrag->setCheckable(true);
        // Qt has already toggled the clicked entry when this runs, so both marks are set afresh:
        // clicking a checked "an" again leaves it checked instead of clearing it. u is captured by
        // reference and must outlive the menu.
        QObject::connect(eintrag, &QAction::triggered, sound, [&u, eintrag, eintragAn, eintragAus] {
            eintragAn->setChecked(eintrag == eintragAn);
            eintragAus->setChecked(eintrag == eintragAus);
            u.SoundAn = eintrag == eintragAn;
        });
    }
    eintragAn->setChecked(true);
    an = eintragAn;
    aus = eintragAus;
    return sound;
}

void ohneSoundkarte(Umgebung& u, QMenu* sound)
{
    const OhneSoundkarte form = u.profil().ohneSoundkarteForm;
    // Every form but EintraegeAus looks only at SoundkarteDa and disables the whole submenu, with
    // SoundAn left true only for MenueAusSchalterAn.
    if (form != OhneSoundkarte::EintraegeAus) {
        if (!u.SoundkarteDa) {
            sound->setEnabled(false);
            u.SoundAn = form == OhneSoundkarte::MenueAusSchalterAn;
        }
        return;
    }
    if (u.SoundkarteVorhanden()) {
        return;
    }
    for (QAction* eintrag : sound->actions()) {
        eintrag->setChecked(false);
        eintrag->setEnabled(false);
    }
    u.SoundAn = false;
}

void eintraege(QMenu* menue, std::initializer_list<Eintrag> liste, std::span<QAction*> ziel,
               const std::function<void(int)>& klick)
{
    // Counting starts at 1 and separators take an index too, so ziel needs one slot more than the
    // list has entries.
    int index = 1;
    for (const Eintrag& eintrag : liste) {
        QAction*& platz = ziel[static_cast<std::size_t>(index)];
        if (eintrag.text.isEmpty()) {
            platz = menue->addSeparator();
        } else {
            platz = menue->addAction(eintrag.text);
            platz->setShortcut(eintrag.taste);
            QObject::connect(platz, &QAction::triggered, menue, [klick, index] { klick(index); });
        }
        ++index;
    }
}

} // namespace shell
