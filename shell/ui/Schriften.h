#pragma once

#include <QString>

class QFont;

namespace shell {

// The faces the windows name, each with the installed face that stands in for it where
// Linux lacks it; the windows keep the names they give.
//   Tahoma        Wine's free Tahoma (fonts-wine), bold drawn from the regular face;
//                 else Liberation Sans
//   MS Sans Serif Tahoma as above: its widths are the closest
//   Arial         Liberation Sans, drawn to Arial's widths
// Once per process, after the application object is made: the programs and the tests
// that measure texts see the same faces.
void schriftenEinrichten();

// The face that draws `familie` after schriftenEinrichten().
QString gezeichneteSchrift(const QString& familie);

// The font is bold and its face has no bold of its own (Tahoma, MS Sans Serif), so its
// regular glyphs are emboldened.
bool fettAusRegulaer(const QFont& font);

} // namespace shell
