/*
 * Shared painting helpers for the picture generators: canvases, a painter set up for smooth
 * drawing, gradients, bevels, plates, buttons, arrows, dice and shadowed text. Callers make an
 * image with canvas or grainyGradient, attach a painter with begin, call the helpers, and end the
 * painter before returning the image. Larger pieces build on smaller ones: sunkenWell and
 * raisedFrame on bevel, digitWell on sunkenWell, buttonImage on button, and button on vertical and
 * text. The helpers that change pen, brush or render hints wrap that in save and restore, so the
 * caller's painter state comes back unchanged.
 */
#include "Draw.h"

#include <QRadialGradient>

#include <cmath>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

namespace assets::draw {

QImage canvas(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void begin(QPainter& painter, QImage& image)
{
    // The hints are set after begin, on the active painter; the caller must call end before the
    // image is used.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont sans(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Interpolates each channel, alpha included, in floating point: t 0 gives a, t 1 gives b, and
// black to white at 0.25 gives a quarter-grey. t is not clamped.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    const auto lerp = [t](qreal x, qreal y) { return x + (y - x) * t; };
    QColor out;
    out.setRgbF(static_cast<float>(lerp(a.redF(), b.redF())),
                static_cast<float>(lerp(a.greenF(), b.greenF())),
                static_cast<float>(lerp(a.blueF(), b.blueF())),
                static_cast<float>(lerp(a.alphaF(), b.alphaF())));
    return out;
}

QColor withAlpha(const QColor& color, int alpha)
{
    QColor out = color;
    out.setAlpha(alpha);
    return out;
}

QLinearGradient vertical(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    return gradient;
}

// Projects each pixel centre onto the line from 'from' to 'to' to get t, clamped to 0..1. For the
// rose background from (0,0) to (500,500), pixel (249,249) has t = 249500 / 500000 = 0.499.
QImage grainyGradient(const QSize& size, const QPointF& from, const QColor& a, const QPointF& to,
                      const QColor& b, qreal grain, unsigned seed)
{
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 engine(seed);
    std::uniform_real_distribution<qreal> noise(-grain, grain);
    const QPointF axis = to - from;
    // The floor of 1e-9 keeps the division defined when from equals to; every dot product is then
    // 0, and the whole image takes colour a.
    const qreal length2 = std::max(QPointF::dotProduct(axis, axis), 1e-9);
    // The same noise n, in 0..255 channel units, is added to all three channels of a pixel, so the
    // grain changes brightness without tinting.
    const auto channel = [](qreal x, qreal y, qreal t, qreal n) {
        return std::clamp(static_cast<int>(std::lround(255 * (x + (y - x) * t) + n)), 0, 255);
    };
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QPointF at = QPointF(x + 0.5, y + 0.5) - from;
            const qreal t = std::clamp(QPointF::dotProduct(at, axis) / length2, 0.0, 1.0);
            const qreal n = noise(engine);
            line[x] = qRgb(channel(a.redF(), b.redF(), t, n), channel(a.greenF(), b.greenF(), t, n),
                           channel(a.blueF(), b.blueF(), t, n));
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void fillVertical(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom)
{
    painter.fillRect(rect, vertical(rect, top, bottom));
}

void bevel(QPainter& painter, const QRect& rect, const QColor& light, const QColor& dark)
{
    const QRect r = rect.adjusted(0, 0, -1, -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.restore();
}

// Two rings outside inner, one grown by two pixels and one by one. Each passes the dark colour as
// bevel's light side, so the darker edge is on top and left and the area reads as pressed in.
void sunkenWell(QPainter& painter, const QRect& inner, const QColor& base)
{
    bevel(painter, inner.adjusted(-2, -2, 2, 2), base.darker(135), base.lighter(125));
    bevel(painter, inner.adjusted(-1, -1, 1, 1), base.darker(190), base.lighter(108));
}

void raisedFrame(QPainter& painter, const QRect& outer, const QColor& base)
{
    bevel(painter, outer, base.lighter(130), base.darker(200));
    bevel(painter, outer.adjusted(1, 1, -1, -1), base.lighter(112), base.darker(130));
}

void radialLight(QPainter& painter, const QRect& area, const QPointF& centre, qreal radius,
                 const QColor& color)
{
    // Fades to the same colour at alpha 0 on the radius, so the edge loses strength without
    // changing hue.
    QRadialGradient light(centre, radius);
    light.setColorAt(0.0, color);
    light.setColorAt(1.0, withAlpha(color, 0));
    painter.fillRect(area, light);
}

void fadeDown(QPainter& painter, const QRect& rect, const QColor& color)
{
    painter.fillRect(rect, vertical(QRectF(rect), color, withAlpha(color, 0)));
}

// Paints in this order: shadow, gradient body with its border, then an optional inner rim. The rim
// is skipped when its colour's alpha is zero.
void plate(QPainter& painter, const QRectF& body, const PlateStyle& style)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, style.shadowAlpha));
    painter.drawRoundedRect(body.translated(style.shadowOffset), style.radius, style.radius);
    painter.setBrush(vertical(body, style.top, style.bottom));
    painter.setPen(QPen(style.border, style.borderWidth));
    painter.drawRoundedRect(body, style.radius, style.radius);
    if (style.rim.alpha() > 0) {
        const qreal in = style.rimInset;
        painter.setPen(QPen(style.rim, style.rimWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(in, in, -in, -in), style.rimRadius, style.rimRadius);
    }
    painter.restore();
}

void digitWell(QPainter& painter, const QRect& rect, const QColor& top, const QColor& bottom,
               const QColor& base)
{
    painter.save();
    // Antialiasing is off so the fill and the bevel lines sit on whole pixels. The well shrinks by
    // one before sunkenWell grows it back, so the rings lie on rect and one pixel outside it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, vertical(QRectF(rect), top, bottom));
    sunkenWell(painter, rect.adjusted(1, 1, -1, -1), base);
    painter.restore();
}

void exitSign(QPainter& painter, const QRectF& door, qreal tipX, const QColor& color)
{
    const qreal y = door.center().y();
    const qreal head = 4.5;
    painter.save();
    painter.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(door);
    // The shaft runs from 4 px inside the door's right side to tipX. For the quit plaque's door,
    // with its right edge at 53 and the tip at 62.5, it spans 49 to 62.5.
    painter.drawLine(QPointF(door.right() - 4, y), QPointF(tipX, y));
    painter.drawLine(QPointF(tipX - head, y - head), QPointF(tipX, y));
    painter.drawLine(QPointF(tipX - head, y + head), QPointF(tipX, y));
    painter.restore();
}

void text(QPainter& painter, const QRectF& rect, const QString& line, const QFont& font,
          const QColor& color, const QColor& shadow, int flags)
{
    painter.save();
    painter.setFont(font);
    // The shadow is a copy one pixel lower, drawn first and only when its alpha is above zero.
    if (shadow.alpha() > 0) {
        painter.setPen(shadow);
        painter.drawText(rect.translated(0, 1), flags, line);
    }
    painter.setPen(color);
    painter.drawText(rect, flags, line);
    painter.restore();
}

ButtonStyle steelButton()
{
    return {QColor(0xfb, 0xfc, 0xfe), QColor(0xc4, 0xcf, 0xdd),   QColor(0x5a, 0x6b, 0x84),
            QColor(0x1c, 0x2c, 0x48), QColor(255, 255, 255, 170), 5.0};
}

ButtonStyle blueButton()
{
    return {QColor(0x5b, 0x8c, 0xd0), QColor(0x23, 0x4c, 0x8c),   QColor(0x17, 0x30, 0x5a),
            QColor(0xff, 0xff, 0xff), QColor(0, 0x10, 0x30, 150), 6.0};
}

ButtonStyle redButton()
{
    return {QColor(0xd6, 0x6a, 0x55), QColor(0x9a, 0x2f, 0x22),   QColor(0x5e, 0x1a, 0x12),
            QColor(0xff, 0xff, 0xff), QColor(0x30, 0x05, 0, 150), 6.0};
}

void button(QPainter& painter, const QRect& rect, const QString& label, const QFont& font,
            const ButtonStyle& style)
{
    // Half-pixel insets put the one-pixel border on pixel centres, and the extra pixel at the
    // bottom leaves room for the shadow below. A 191 x 42 rect gives a body of 190 x 40 at (0.5,
    // 0.5).
    const QRectF body = QRectF(rect).adjusted(0.5, 0.5, -0.5, -1.5);
    const qreal r = style.radius;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawRoundedRect(body.translated(0, 1.0).adjusted(-0.5, 0, 0.5, 0.5), r, r);
    painter.setBrush(vertical(body, style.top, style.bottom));
    painter.setPen(QPen(style.border, 1.0));
    painter.drawRoundedRect(body, r, r);

    // Gloss over the upper half: on a 40-high body it runs from 2 to 20.5, with corners 1.5
    // smaller than the body's.
    const QRectF gloss = body.adjusted(1.5, 1.5, -1.5, -body.height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(vertical(gloss, QColor(255, 255, 255, 110), QColor(255, 255, 255, 25)));
    painter.drawRoundedRect(gloss, r - 1.5, r - 1.5);

    const QRectF inner = body.adjusted(1, 1, -1, -1);
    QLinearGradient rim = vertical(inner, QColor(255, 255, 255, 150), QColor(255, 255, 255, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(rim), 1.0));
    painter.drawRoundedRect(inner, r - 1, r - 1);
    painter.restore();

    text(painter, body.adjusted(0, -0.5, 0, -0.5), label, font, style.text, style.textShadow);
}

QImage buttonImage(int width, int height, const QString& label, const QFont& font,
                   const ButtonStyle& style)
{
    QImage image = canvas(width, height);
    QPainter painter;
    begin(painter, image);
    button(painter, image.rect(), label, font, style);
    painter.end();
    return image;
}

namespace {

// Pip places on a 3 x 3 grid (column, row) for each face.
const std::array<std::vector<std::pair<int, int>>, 6>& pipPlaces()
{
    // Built once, on the first call. die indexes it with pips - 1, and at() throws
    // std::out_of_range for any count outside 1..6.
    static const std::array<std::vector<std::pair<int, int>>, 6> places = {{
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    }};
    return places;
}

} // namespace

// The tip sits at the top centre, the head spans the full width down to the neck, and a centred
// shaft runs to the bottom. The box (14, 6, 26, 30) with head 15 gives the tip at (27, 6) and the
// neck at y 21.
QPainterPath upArrowPath(const QRectF& box, qreal headHeight, qreal shaftWidth)
{
    const qreal mid = box.center().x();
    const qreal half = shaftWidth / 2;
    const qreal neck = box.top() + headHeight;
    QPainterPath path;
    path.moveTo(mid, box.top());
    path.lineTo(box.right(), neck);
    path.lineTo(mid + half, neck);
    path.lineTo(mid + half, box.bottom());
    path.lineTo(mid - half, box.bottom());
    path.lineTo(mid - half, neck);
    path.lineTo(box.left(), neck);
    path.closeSubpath();
    return path;
}

void die(QPainter& painter, const QRectF& rect, int pips, const QColor& face, const QColor& pip)
{
    // Every measure scales with the width: a 40-wide die gets corner radius 8, pip spacing 10.4,
    // pip radius 3.8 and a 1.67 px border.
    const qreal size = rect.width();
    const qreal radius = size * 0.2;
    painter.save();
    painter.setPen(QPen(face.darker(230), qMax(1.0, size / 24)));
    QLinearGradient shade(rect.topLeft(), rect.bottomRight());
    shade.setColorAt(0.0, face.lighter(112));
    shade.setColorAt(1.0, face.darker(118));
    painter.setBrush(shade);
    painter.drawRoundedRect(rect, radius, radius);

    const qreal step = size * 0.26;
    const QPointF centre = rect.center();
    const qreal pipRadius = size * 0.095;
    for (const auto& [col, row] : pipPlaces().at(static_cast<std::size_t>(pips - 1))) {
        // Grid column and row 0..2 become -1, 0 or +1 steps from the centre.
        const QPointF at = centre + QPointF((col - 1) * step, (row - 1) * step);
        QRadialGradient dot(at - QPointF(pipRadius / 3, pipRadius / 3), pipRadius * 1.4);
        dot.setColorAt(0.0, pip.lighter(160));
        dot.setColorAt(1.0, pip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(at, pipRadius, pipRadius);
    }
    painter.restore();
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    for (const QPointF& point : points) {
        if (path.elementCount() == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath arrowPath(const QRectF& box)
{
    // A right-pointing arrow: the head starts at 45% of the width, and the shaft is 40% of the box
    // height, centred on its middle.
    const qreal midX = box.left() + box.width() * 0.45;
    const qreal midY = box.center().y();
    const qreal shaft = box.height() * 0.2;
    QPainterPath path;
    path.moveTo(box.left(), midY - shaft);
    path.lineTo(midX, midY - shaft);
    path.lineTo(midX, box.top());
    path.lineTo(box.right(), midY);
    path.lineTo(midX, box.bottom());
    path.lineTo(midX, midY + shaft);
    path.lineTo(box.left(), midY + shaft);
    path.closeSubpath();
    return path;
}

} // namespace assets::draw
