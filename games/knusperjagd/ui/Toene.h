#pragma once

#include "knusperjagd/rules/Ergebnis.h"

namespace knusperjagd {

// The file of a named sound in the sub-folder "Spiele" of the program folder.
const char* tonDatei(Ton ton);

} // namespace knusperjagd
