/*
 * Procedural noise, blurring and shadow and label helpers behind the dice game's pictures. An
 * integer hash feeds both the per-pixel grain and the lattice of smoothNoise; fractalNoise sums
 * octaves of smoothNoise, and the same inputs always give the same values, so every picture is
 * reproducible. blur runs a sliding-window box filter over each byte channel, rows then columns,
 * three times. drawShadow and drawInnerShadow paint a path into a separate canvas with a margin
 * wide enough for that blur, blur it, then composite it onto the caller's painter. drawLabel
 * shrinks its font until the text fits, then draws a shadow pass under the text.
 */
#include "Paint.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assets::wurfkaskade {
namespace {

// Unsigned 32-bit arithmetic wraps by definition, so negative coordinates and large products are
// well defined. The xor-shift and multiply steps spread neighbouring inputs across the bits.
std::uint32_t hash(int x, int y, unsigned seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Smoothstep: 0 → 0, 0.5 → 0.5, 1 → 1, with zero slope at both ends. This keeps cell borders of
// the noise from showing as creases.
double fade(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

// One box pass over count values spaced stride apart, in place.
void boxLine(std::uint8_t* data, int count, int stride, int radius, std::vector<int>& tmp)
{
    // The running sum covers a window of 2·radius + 1 values, with out-of-range positions clamped
    // to the edge value. For radius 2 the first sum is 3·d[0] + d[1] + d[2]. Results go to tmp
    // first because writing in place would change values the sum still has to add or remove.
    const int window = 2 * radius + 1;
    tmp.assign(static_cast<std::size_t>(count), 0);
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        sum += data[std::clamp(i, 0, count - 1) * stride];
    }
    for (int i = 0; i < count; ++i) {
        tmp[static_cast<std::size_t>(i)] = sum / window;
        sum += data[std::min(i + radius + 1, count - 1) * stride];
        sum -= data[std::max(i - radius, 0) * stride];
    }
    for (int i = 0; i < count; ++i) {
        data[i * stride] = static_cast<std::uint8_t>(tmp[static_cast<std::size_t>(i)]);
    }
}

} // namespace

double smoothNoise(double x, double y, unsigned seed)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = fade(x - x0);
    const double fy = fade(y - y0);
    // The low 16 bits of the hash divided by 65535 give a lattice value in 0..1.
    auto at = [&](int dx, int dy) { return (hash(x0 + dx, y0 + dy, seed) & 0xFFFF) / 65535.0; };
    // Bilinear interpolation between the four corner values, using the faded fractions as weights.
    const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
    const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
    return top + (bottom - top) * fy;
}

// Each octave doubles the frequency, halves the weight and shifts the seed by 101, so the lattices
// differ. Dividing by the weight total keeps the result in 0..1; for 3 octaves the total is 0.5 +
// 0.25 + 0.125 = 0.875.
double fractalNoise(double x, double y, unsigned seed, int octaves)
{
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * smoothNoise(x, y, seed + static_cast<unsigned>(i) * 101u);
        total += weight;
        x *= 2.0;
        y *= 2.0;
        weight *= 0.5;
    }
    return sum / total;
}

double grain(int x, int y, unsigned seed)
{
    return (hash(x, y, seed) & 0xFFFF) / 65535.0;
}

void blur(QImage& image, int radius)
{
    // A radius below 1 leaves the image untouched, including its format.
    if (radius < 1) {
        return;
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<int> tmp;
    // Three successive box passes approximate a Gaussian. Each pass blurs every channel along
    // rows, then along columns.
    for (int pass = 0; pass < 3; ++pass) {
        for (int c = 0; c < 4; ++c) {
            for (int y = 0; y < h; ++y) {
                boxLine(image.scanLine(y) + c, w, 4, radius, tmp);
            }
            for (int x = 0; x < w; ++x) {
                // The column stride is bytesPerLine, not width × 4, since rows may be padded.
                boxLine(image.bits() + x * 4 + c, h, static_cast<int>(image.bytesPerLine()), radius,
                        tmp);
            }
        }
    }
}

void drawShadow(QPainter& painter, const QPainterPath& path, QPointF offset, int radius,
                const QColor& color)
{
    // Three passes of radius r can spread colour up to 3r pixels, plus 2 spare. For r = 2 the
    // margin is 8 px on every side.
    const int margin = 3 * radius + 2;
    const QRect bounds =
        path.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage shadow = draw::canvas(bounds.width(), bounds.height());
    {
        QPainter p;
        draw::begin(p, shadow);
        p.translate(-bounds.topLeft());
        p.fillPath(path, color);
    }
    blur(shadow, radius);
    // The offset is applied only when compositing, so the shadow is never shifted inside its own
    // canvas.
    painter.drawImage(QPointF(bounds.topLeft()) + offset, shadow);
}

void drawInnerShadow(QPainter& painter, const QPainterPath& path, int depth, int alpha)
{
    const int margin = 3 * depth + 2;
    const QRect bounds =
        path.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage shadow = draw::canvas(bounds.width(), bounds.height());
    {
        QPainter p;
        draw::begin(p, shadow);
        // The canvas is filled with the shadow alpha, then a hole in the shape of the path is
        // cleared. The hole is shifted by (0.5, 0.8) × depth, so after blurring and clipping to
        // the path only a dark band along the top and left edges remains. For depth 4 the shift is
        // (2, 3.2) and the blur radius is 2.
        p.fillRect(shadow.rect(), QColor(0, 0, 0, alpha));
        p.translate(-bounds.topLeft() + QPointF(depth * 0.5, depth * 0.8));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(path, Qt::black);
    }
    blur(shadow, std::max(1, depth / 2));
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    painter.drawImage(bounds.topLeft(), shadow);
    painter.restore();
}

void drawLabel(QPainter& painter, const QRectF& rect, const QString& text, double pixelSize,
               const QColor& color, const QColor& shadow, QPointF shadowOffset)
{
    QFont font = draw::sans(pixelSize, true);
    // The font drops one pixel at a time while the text is wider than rect.width() − 4. It stops
    // at 8 px even if the text still does not fit.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > rect.width() - 4) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(shadow);
    painter.drawText(rect.translated(shadowOffset), Qt::AlignCenter, text);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace assets::wurfkaskade
