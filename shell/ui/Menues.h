#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <initializer_list>
#include <span>

class QAction;
class QMenu;

namespace shell {

class Umgebung;

// A menu title with the trailing blanks that spread the titles over the menu bar.
QString menueTitel(const QString& titel, int blanks);

// Adds the submenu "Sound" with the exclusive check marks "an" (checked) and "aus",
// which switch u.SoundAn; an and aus receive the two entries.
QMenu* soundMenue(QMenu* parent, Umgebung& u, QAction*& an, QAction*& aus);

// Without a sound card the Sound menu is off, in the form the game's profile gives
// (Profil::ohneSoundkarteForm): the submenu disabled with "an" keeping its check mark, or
// its entries unchecked and disabled.
void ohneSoundkarte(Umgebung& u, QMenu* sound);

// One entry of a menu: its text and shortcut; an entry without text is a separator.
struct Eintrag {
    QString text;
    QKeySequence taste = {};
};

// Adds the entries to menue as ziel[1], ziel[2] and so on; each entry that is no separator
// calls klick with its index.
void eintraege(QMenu* menue, std::initializer_list<Eintrag> liste, std::span<QAction*> ziel,
               const std::function<void(int)>& klick);

} // namespace shell
