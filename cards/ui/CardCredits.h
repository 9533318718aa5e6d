#pragma once

#include <QString>

// The card faces come from the SVG card decks of the KDE games, whose licence asks to
// name their makers. Lines are separated by CR LF.
namespace cards {

// One line for a label under the table.
QString cardCreditLine();

// Two lines for the card-picture chooser.
QString cardCreditShort();

} // namespace cards
