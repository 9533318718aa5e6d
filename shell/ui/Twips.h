#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace shell {

// Positions and sizes of the windows are given in twips: 15 twips to a pixel.
constexpr int tw(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((7 - twips) / 15);
}

inline QRect twRect(int left, int top, int width, int height)
{
    return {tw(left), tw(top), tw(width), tw(height)};
}

inline void twPlace(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twRect(left, top, width, height));
}

} // namespace shell
