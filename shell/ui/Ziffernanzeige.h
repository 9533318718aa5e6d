#pragma once

#include "shell/core/Ziffern.h"

#include <optional>
#include <span>
#include <vector>

class QLabel;
class QPixmap;

namespace shell {

enum class Ziffernfarbe { Schwarz, Rot };

// The picture of a digit (kLeer the blank) from the store frmDigital.
const QPixmap& ziffernBild(int ziffer, Ziffernfarbe farbe = Ziffernfarbe::Schwarz);

// A digit display is a row of labels, units first, each showing a picture of the store.
void zeigeZiffern(std::span<QLabel* const> stellen, const std::vector<int>& ziffern,
                  Ziffernfarbe farbe = Ziffernfarbe::Schwarz);
// Writes a number by the rule on all places of the display; none shows blank everywhere.
void zeigeZahl(std::span<QLabel* const> stellen, std::optional<long long> zahl,
               ZiffernRegel regel = {}, Ziffernfarbe farbe = Ziffernfarbe::Schwarz);

} // namespace shell
