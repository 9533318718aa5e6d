// The backgrounds of the main window and the settings window: a night-blue ground with
// faint sparkles, the slate board panel, the title and the captions of the counters; and
// the program's icon.
#include "Draw.h"
#include "Registry.h"

#include <QRandomGenerator>

namespace {

using namespace assets;

// Both sizes are the twip values divided by 15: 13170 / 15 = 878 and 10935 / 15 = 729.
constexpr int kBreite = 878; // 13170 twips
constexpr int kHoehe = 729;  // 10935 twips

QImage grund(int w, int h)
{
    // A diagonal gradient from night blue at the top-left corner to violet at the bottom-right.
    return draw::grainyGradient(QSize(w, h), QPointF(0, 0), QColor(34, 40, 92), QPointF(w, h),
                                QColor(86, 40, 110), 0.0, 7);
}

void sterne(QPainter& p, int w, int h, unsigned seed)
{
    // A fixed seed makes the same sparkles appear on every run.
    QRandomGenerator zufall(seed);
    p.setPen(Qt::NoPen);
    // One sparkle per 5000 square pixels: 878 × 729 / 5000 gives 128 in the main window, and 484 ×
    // 448 / 5000 gives 43 in the settings window. Alpha falls between 30 and 99. The two radii are
    // each between 0.8 and 1.7, drawn separately, so a sparkle can be slightly oval.
    for (int i = 0; i < w * h / 5000; ++i) {
        const QPointF at(zufall.bounded(w), zufall.bounded(h));
        p.setBrush(QColor(255, 255, 255, 30 + zufall.bounded(70)));
        p.drawEllipse(at, 0.8 + zufall.bounded(10) / 10.0, 0.8 + zufall.bounded(10) / 10.0);
    }
}

void tafel(QPainter& p, const QRectF& r, const QColor& farbe)
{
    // Top and bottom get the same colour, so the panel has a flat fill with a thin pale border,
    // radius 12 and a shadow offset by (2, 3).
    draw::plate(p, r,
                {.top = farbe,
                 .bottom = farbe,
                 .border = QColor(170, 176, 220, 160),
                 .borderWidth = 1.2,
                 .radius = 12,
                 .shadowOffset = QPointF(2, 3),
                 .shadowAlpha = 70});
}

// A counter: caption on the left, a dark well behind the digit places on the right.
void zaehler(QPainter& p, int top, const QString& text, int wellLinks, int stellen)
{
    // The panel spans x = 10 to 208. The caption sits in its left part.
    tafel(p, QRectF(10, top - 4, 198, 38), QColor(20, 24, 60, 170));
    draw::text(p, QRectF(18, top - 4, 110, 38), text, draw::sans(14, true), QColor(255, 226, 130),
               QColor(0, 0, 0, 160), Qt::AlignLeft | Qt::AlignVCenter);
    // The well is 14 pixels per digit, so the five-digit "Punkte" well is 70 wide, from x = 124 to
    // 194.
    const QRect well(wellLinks, top + 4, 14 * stellen, 28);
    // The light fill comes first, so the sunken rim drawn after it lies on top.
    p.fillRect(well, QColor(226, 230, 240));
    draw::sunkenWell(p, well, QColor(60, 64, 90));
}

void titel(QPainter& p)
{
    draw::text(p, QRectF(8, 56, 210, 34), QStringLiteral("Funkelgrund"), draw::sans(26, true),
               QColor(255, 220, 90), QColor(60, 0, 40, 220));
}

QImage hintergrund()
{
    QImage image = grund(kBreite, kHoehe);
    QPainter p;
    draw::begin(p, image);
    sterne(p, kBreite, kHoehe, 1402);
    // The board panel covers x = 222 to 865 and y = 14 to 661. The board's 470-square well below
    // sits inside it.
    tafel(p, QRectF(222, 14, 643, 647), QColor(58, 64, 96, 235));
    // the board's well
    draw::sunkenWell(p, QRect(380, 172, 470, 470), QColor(58, 64, 96));
    titel(p);
    zaehler(p, 226, QStringLiteral("Punkte"), 124, 5);
    zaehler(p, 272, QStringLiteral("Levelpunkte"), 152, 3);
    zaehler(p, 318, QStringLiteral("Fehlversuche"), 164, 2);
    zaehler(p, 368, QStringLiteral("noch offen"), 162, 2);
    zaehler(p, 416, QStringLiteral("Level"), 164, 2);
    tafel(p, QRectF(276, 662, 590, 62), QColor(235, 238, 250, 220)); // status text
    p.end();
    return image;
}

QImage optionen()
{
    QImage image = grund(484, 448);
    QPainter p;
    draw::begin(p, image);
    sterne(p, 484, 448, 77);
    // behind the start levels and the modes, which stand right of the middle
    tafel(p, QRectF(98, 6, 336, 180), QColor(235, 238, 250, 225));
    tafel(p, QRectF(98, 198, 336, 122), QColor(235, 238, 250, 225));
    // A 2-pixel blue rule at y = 328, just below the lower panel, which ends at 320.
    p.setPen(QPen(QColor(0, 0, 255), 2));
    p.drawLine(QPointF(112, 328), QPointF(452, 328));
    p.end();
    return image;
}

QImage icon()
{
    QImage image = draw::canvas(64, 64);
    QPainter p;
    draw::begin(p, image);
    QPolygonF oben;
    // The crown and the pointed lower part share the edge at y = 24. Each gets its own gradient
    // over its own height.
    oben << QPointF(8, 24) << QPointF(20, 10) << QPointF(44, 10) << QPointF(56, 24);
    QPolygonF unten;
    unten << QPointF(8, 24) << QPointF(56, 24) << QPointF(32, 58);
    p.setPen(QPen(QColor(20, 70, 130), 2));
    p.setBrush(draw::vertical(QRectF(8, 10, 48, 14), QColor(230, 250, 255), QColor(140, 210, 250)));
    p.drawPolygon(oben);
    p.setBrush(draw::vertical(QRectF(8, 24, 48, 34), QColor(110, 200, 250), QColor(30, 110, 200)));
    p.drawPolygon(unten);
    p.end();
    return image;
}

const bool registered = [] {
    const QString g = QStringLiteral("funkelgrund");
    registerPicture(g, "hintergrund.png", hintergrund);
    registerPicture(g, "optionen.png", optionen);
    registerPicture(g, "icon.png", icon);
    return true;
}();

} // namespace
