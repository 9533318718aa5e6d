/*
 * Places and sizes card places on a table in twips and puts the store's own pixmaps into them. The
 * pixmaps are not copied into new images, so pictureIdOf can tell from a place what card it shows.
 */
#include "cards/ui/KartenPlatz.h"

#include "cards/ui/CardPictureStore.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Twips.h"

#include <QLabel>

namespace cards {

QSize kartenGroesse(int kartensatz)
{
    switch (kartensatz) {
    case 2:
        return {1065, 1440};
    case 3:
        return {1050, 1650};
    default:
        return {1065, 1425};
    }
}

void platzAnpassen(QWidget* platz, int kartensatz)
{
    // Never smaller than set 1's card: set 3's 1050 × 1650 becomes 1065 × 1650, which leaves room
    // for set 1's shadow and empty card.
    const QSize groesse = kartenGroesse(kartensatz).expandedTo(kartenGroesse(1));
    platz->resize(shell::tw(groesse.width()), shell::tw(groesse.height()));
}

shell::KlickBild* kartenPlatz(QWidget* parent, int left, int top, int kartensatz,
                              const QString& tip)
{
    auto* platz = new shell::KlickBild(parent);
    platz->move(shell::tw(left), shell::tw(top));
    platzAnpassen(platz, kartensatz);
    platz->setToolTip(tip);
    return platz;
}

void bild(QLabel* platz, const PictureId& id, PlatzGroesse groesse)
{
    const QPixmap& pixmap = pixmapOf(id);
    // Top-left alignment keeps a picture smaller than its place at the corner rather than centred.
    platz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platz->setPixmap(pixmap);
    // A null pixmap has no size to take, so the place keeps its size even with VomBild.
    if (groesse == PlatzGroesse::VomBild && !pixmap.isNull()) {
        platz->resize(pixmap.size());
    }
}

} // namespace cards
