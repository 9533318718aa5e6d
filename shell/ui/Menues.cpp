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

} // namespace shell
