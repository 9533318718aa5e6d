// The background of the main window, as much of it as the client area shows: a warm rose
// ground with faint scattered digits
// and question marks, and soft panels behind the three columns.
#include "Draw.h"
#include "Registry.h"

#include <QRandomGenerator>

namespace {

using namespace assets;

void streuzeichen(QPainter& p)
{
    QRandomGenerator zufall(1519);
    const QString zeichen = QStringLiteral("0123456789?");
    for (int i = 0; i < 56; ++i) {
        const QPointF at(zufall.bounded(500), zufall.bounded(388));
        const QString z = zeichen.mid(zufall.bounded(static_cast<int>(zeichen.size())), 1);
        p.save();
        p.translate(at);
        p.rotate(zufall.bounded(60) - 30);
        draw::text(p, QRectF(-20, -20, 40, 40), z, draw::sans(14 + zufall.bounded(22), true),
                   QColor(150, 40, 60, 22));
        p.restore();
    }
}

// A plum ribbon behind the yellow title.
void band(QPainter& p, const QRectF& rect)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 0, 20, 50));
    p.drawRoundedRect(rect.translated(0, 2), 8, 8);
    p.setBrush(draw::vertical(rect, QColor(176, 52, 86), QColor(112, 20, 50)));
    p.setPen(QPen(QColor(70, 8, 28), 1.0));
    p.drawRoundedRect(rect, 8, 8);
}

void tafel(QPainter& p, const QRectF& rect)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 20, 30, 30));
    p.drawRoundedRect(rect.translated(0, 2), 10, 10);
    p.setBrush(QColor(255, 244, 238, 150));
    p.setPen(QPen(QColor(190, 110, 110, 160), 1.0));
    p.drawRoundedRect(rect, 10, 10);
}

QImage hintergrund()
{
    QImage image = draw::grainyGradient(QSize(500, 388), QPointF(0, 0), QColor(255, 214, 206),
                                        QPointF(500, 500), QColor(240, 168, 168), 0.0, 88);
    QPainter p;
    draw::begin(p, image);
    streuzeichen(p);
    band(p, QRectF(90, 26, 128, 36));
    tafel(p, QRectF(90, 100, 116, 162));  // the answer
    tafel(p, QRectF(222, 20, 116, 92));   // the entry
    tafel(p, QRectF(355, 106, 140, 214)); // the two rows
    p.end();
    // Opaque, so that it loads as a plain picture without an alpha channel.
    return image.convertToFormat(QImage::Format_RGB32);
}

const bool registered = [] {
    registerPicture(QStringLiteral("tippfuchs"), "hintergrund.png", hintergrund);
    return true;
}();

} // namespace
