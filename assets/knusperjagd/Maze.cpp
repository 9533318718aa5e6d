// The painted maze: light-edged walls on black corridors, the pink door of the house.
#include "Draw.h"
#include "Registry.h"
#include "knusperjagd/rules/Labyrinth.h"

#include <QPainterPathStroker>

namespace {

using namespace assets;

constexpr int kCell = knusperjagd::kZelle;
constexpr int kCols = knusperjagd::kSpalten;
constexpr int kRows = knusperjagd::kZeilen;

// Walls of the game's own maze plan, so the picture always matches the cells.
bool wall(int r, int c)
{
    if (r < 0 || r >= kRows || c < 0 || c >= kCols) {
        return false;
    }
    return knusperjagd::planZeichen(r, c) == 'W';
}

// Solid for the picture: the walls, and the closed areas beside the tunnel that no
// piece can reach; the door is left open.
bool solid(int r, int c)
{
    if (r == 12 && (c == 13 || c == 14)) {
        return false;
    }
    const bool seite = ((r >= 10 && r <= 12) || (r >= 16 && r <= 18)) && (c <= 4 || c >= 23);
    return wall(r, c) || seite;
}

// The walls' outline, pulled back from the corridors by inset pixels.
QPainterPath wallPath(qreal inset)
{
    QPainterPath voll;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (solid(r, c)) {
                voll.addRect(QRectF(c * kCell, r * kCell, kCell, kCell));
            }
        }
    }
    voll = voll.simplified();
    QPainterPathStroker rand;
    rand.setWidth(2 * inset);
    rand.setJoinStyle(Qt::RoundJoin);
    return voll.subtracted(rand.createStroke(voll)).simplified();
}

QImage maze()
{
    QImage image = draw::canvas(kCols * kCell, kRows * kCell, Qt::black);
    QPainter p;
    draw::begin(p, image);
    const QPainterPath walls = wallPath(3.5);
    QLinearGradient fill(0, 0, 0, image.height());
    fill.setColorAt(0.0, QColor(14, 22, 88));
    fill.setColorAt(1.0, QColor(22, 10, 78));
    p.fillPath(walls, fill);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 60, 230, 110), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(walls);
    p.setPen(QPen(QColor(120, 170, 255), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(walls);
    // The door bar between columns 13 and 14 of the house's top wall.
    const QRectF door(13 * kCell, 12 * kCell + 6, 2 * kCell, 4);
    p.fillRect(door, QColor(255, 150, 200));
    p.fillRect(door.adjusted(0, 0, 0, -3), QColor(255, 210, 235));
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

const bool registered = [] {
    registerPicture("knusperjagd", "labyrinth.png", maze);
    return true;
}();

} // namespace
