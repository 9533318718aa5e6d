#pragma once

#include "shell/ui/Twips.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <ostream>

// A rectangle in a test's message: left,top width x height.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace cards::testing {

// The rectangle of the pixels an image covers (alpha above 0), moved by `ort`; a null
// rectangle when it covers none.
inline QRect gedeckt(const QImage& bild, QPoint ort)
{
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    QRect r;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) > 0) {
                r |= QRect(x, y, 1, 1);
            }
        }
    }
    return r.isNull() ? r : r.translated(ort);
}

// Where a card place's picture stands: the rectangle of the pixels the place draws, in
// the coordinates of the table (the window's client area below its menu bar).
inline QRect bildRechteck(QLabel* platz, const QWidget* tisch)
{
    QImage bild(platz->size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    platz->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return gedeckt(bild, platz->mapTo(tisch, QPoint(0, 0)));
}

// Where the place's picture belongs: its own pixels with its top left corner at the
// place, given in twips of the table.
inline QRect bildSoll(QLabel* platz, int left, int top)
{
    return gedeckt(platz->pixmap().toImage(), {shell::tw(left), shell::tw(top)});
}

} // namespace cards::testing
