#pragma once

#include "Draw.h"

#include <QPainterPath>

// Drawing helpers of the dice game's pictures.
namespace assets::wurfkaskade {

// Smooth value noise in 0..1; neighbouring points give neighbouring values.
double smoothNoise(double x, double y, unsigned seed);

// Several octaves of smooth noise, in 0..1.
double fractalNoise(double x, double y, unsigned seed, int octaves);

// Independent noise per pixel, in 0..1.
double grain(int x, int y, unsigned seed);

// Box blur of all four channels, three passes of the given radius.
void blur(QImage& image, int radius);

// A soft shadow of path, moved by offset and blurred by radius.
void drawShadow(QPainter& painter, const QPainterPath& path, QPointF offset, int radius,
                const QColor& color);

// A shadow inside path along its top and left edges, as of a recess.
void drawInnerShadow(QPainter& painter, const QPainterPath& path, int depth, int alpha);

// Text centred in rect with a one-pixel shadow; shrinks the font until it fits.
void drawLabel(QPainter& painter, const QRectF& rect, const QString& text, double pixelSize,
               const QColor& color, const QColor& shadow, QPointF shadowOffset);

} // namespace assets::wurfkaskade
