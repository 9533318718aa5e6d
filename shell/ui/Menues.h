#pragma once

#include <QString>

class QAction;
class QMenu;

namespace shell {

class Umgebung;

// A menu title with the trailing blanks that spread the titles over the menu bar.
QString menueTitel(const QString& titel, int blanks);

// Adds the submenu "Sound" with the exclusive check marks "an" (checked) and "aus",
// which switch u.SoundAn; an and aus receive the two entries.
QMenu* soundMenue(QMenu* parent, Umgebung& u, QAction*& an, QAction*& aus);

} // namespace shell
