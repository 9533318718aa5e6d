#include "knusperjagd/ui/Bildflaeche.h"

#include <QPaintEvent>
#include <QPainter>

namespace knusperjagd {

Bildflaeche::Bildflaeche(int breite, int hoehe, QWidget* parent)
    : QWidget(parent), bild_(breite, hoehe, QImage::Format_RGB32)
{
    bild_.fill(Qt::black);
    setFixedSize(breite, hoehe);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Bildflaeche::zeigen(const std::vector<QRect>& geaendert)
{
    for (const QRect& r : geaendert) {
        update(r);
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
