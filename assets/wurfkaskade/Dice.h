#pragma once

#include <QPainter>
#include <QTransform>

namespace assets::wurfkaskade {

// An ivory die showing value pips (0 for none) with its soft shadow. The die is 60
// units square around the origin; transform places it on the painter.
void drawDie(QPainter& painter, const QTransform& transform, int value);

} // namespace assets::wurfkaskade
