#pragma once

#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace shell {
class KlickBild;
}

namespace cards {

class PictureId;

// The size of a set's cards in twips: 1065 × 1425, 1065 × 1440 or 1050 × 1650; any
// other number gives set 1's.
QSize kartenGroesse(int kartensatz);

// Gives a card place the size of the set's cards, at least that of set 1's, whose shadow
// and empty card every set shows; its top left corner stays.
void platzAnpassen(QWidget* platz, int kartensatz);

// A card place that answers a click, at a place in twips, sized as platzAnpassen does.
shell::KlickBild* kartenPlatz(QWidget* parent, int left, int top, int kartensatz,
                              const QString& tip = {});

// Whether a card place keeps its size or takes its picture's, as an image control that
// sizes itself does; the empty picture (no picture at all) keeps the size either way.
enum class PlatzGroesse { Bleibt, VomBild };

// The place shows the store's very picture, so that the picture shown tells the card, at
// its top left corner whatever the picture's size.
void bild(QLabel* platz, const PictureId& id, PlatzGroesse groesse = PlatzGroesse::Bleibt);

} // namespace cards
