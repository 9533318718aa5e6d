#include "knusperjagd/ui/Bildflaeche.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace knusperjagd {

Bildflaeche::Bildflaeche(int breite, int hoehe, QWidget* parent)
    : QWidget(parent), bild_(breite, hoehe, QImage::Format_RGB32), direkt_(*this)
{
    bild_.fill(Qt::black);
    setFixedSize(breite, hoehe);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Straight into the window on X11; elsewhere painted at once, in one pass: a posted
// repaint would wake the event loop a second time in every tick of the game loop.
void Bildflaeche::zeigen(const std::vector<QRect>& geaendert)
{
    if (geaendert.empty() || direkt_.zeigen(bild_, geaendert)) {
        return;
    }
    QRegion region;
    for (const QRect& r : geaendert) {
        region += r;
    }
    if (isVisible()) {
        repaint(region);
    } else {
        update(region);
    }
}

void Bildflaeche::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : event->region()) {
        p.drawImage(r.topLeft(), bild_, r);
    }
}

} // namespace knusperjagd
