#include "knusperjagd/ui/Bildflaeche.h"

#include "knusperjagd/ui/X11Direkt.h"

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

Bildflaeche::~Bildflaeche() = default;

void Bildflaeche::direktZeigen()
{
    direkt_ = std::make_unique<X11Direkt>(*this);
}

// Labels on the box are drawn by Qt into the same window: while one shows, every
// change goes Qt's way, so that none is painted over.
bool Bildflaeche::kinderSichtbar() const
{
    for (const QObject* o : children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w != nullptr && w->isVisible()) {
            return true;
        }
    }
    return false;
}

void Bildflaeche::zeigen(const std::vector<QRect>& geaendert)
{
    const bool direkt = direkt_ != nullptr && isVisible() && !kinderSichtbar();
    for (const QRect& r : geaendert) {
        if (!direkt || !direkt_->senden(bild_, r)) {
            update(r);
        }
    }
    if (direkt_ != nullptr) {
        direkt_->flush();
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
