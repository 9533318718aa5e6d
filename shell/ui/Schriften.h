#pragma once

#include <QString>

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

} // namespace shell
