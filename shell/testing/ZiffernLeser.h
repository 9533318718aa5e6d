#pragma once

#include "shell/ui/Ziffernanzeige.h"

#include <span>
#include <string>

class QLabel;

namespace shell {

// The digit a place shows: 0 to 9, kLeer for the blank, -1 for any other picture.
int zifferVon(const QLabel* stelle, Ziffernfarbe farbe = Ziffernfarbe::Schwarz);
// What a display shows, highest place first: the digits, ' ' for a blank place and
// '?' for any other picture.
std::string anzeigeVon(std::span<QLabel* const> stellen,
                       Ziffernfarbe farbe = Ziffernfarbe::Schwarz);

} // namespace shell
