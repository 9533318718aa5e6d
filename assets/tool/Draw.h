#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <initializer_list>

// Shared drawing helpers for the pictures of every group: canvases, fonts, gradients,
// bevelled frames and buttons. All drawing is antialiased.
namespace assets::draw {

// A transparent (or filled) ARGB picture.
QImage canvas(int width, int height, const QColor& fill = Qt::transparent);

// Starts antialiased painting on image.
void begin(QPainter& painter, QImage& image);

// Liberation Sans at a pixel size.
QFont sans(qreal pixelSize, bool bold = false);

// Mixes a towards b by t (0 gives a, 1 gives b), alpha included.
QColor mix(const QColor& a, const QColor& b, qreal t);

QColor withAlpha(const QColor& color, int alpha);

QLinearGradient vertical(const QRectF& rect, const QColor& top, const QColor& bottom);

// An opaque linear gradient from colour a at point from to colour b at point to, with
// random grain of up to grain steps per pixel (which also hides banding); seeded, so the
// same on every run.
QImage grainyGradient(const QSize& size, const QPointF& from, const QColor& a, const QPointF& to,
                      const QColor& b, qreal grain, unsigned seed);

void fillVertical(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom);

// Lines of width 1 along the pixel edges of rect: light on top and left, dark on bottom
// and right (raised); swap the colours for a sunken look.
void bevel(QPainter& painter, const QRect& rect, const QColor& light, const QColor& dark);

// A sunken well of two pixel rings around inner (the rings lie outside inner).
void sunkenWell(QPainter& painter, const QRect& inner, const QColor& base);

// A raised frame of two pixel rings inside outer, shaded from base.
void raisedFrame(QPainter& painter, const QRect& outer, const QColor& base);

// A soft round light over area: color at centre, fading to nothing at radius.
void radialLight(QPainter& painter, const QRect& area, const QPointF& centre, qreal radius,
                 const QColor& color);

// Fills rect with color at its top edge fading to nothing at its bottom edge (the soft
// shadow an edge throws onto what lies below it).
void fadeDown(QPainter& painter, const QRect& rect, const QColor& color);

struct PlateStyle {
    QColor top;    // face colour at the top edge
    QColor bottom; // face colour at the bottom edge
    QColor border;
    qreal borderWidth = 1.0;
    QColor rim = Qt::transparent; // a line just inside the border; transparent for none
    qreal rimWidth = 1.0;
    qreal rimInset = 2.0;
    qreal radius = 6.0;
    qreal rimRadius = 4.0;
    QPointF shadowOffset{0.0, 1.5};
    int shadowAlpha = 60;
};

// A rounded plate over body with a soft drop shadow, a shaded face, a border and a rim.
void plate(QPainter& painter, const QRectF& body, const PlateStyle& style);

// The light well that digit pictures lie in: rect shaded from top to bottom in whole
// pixels, in a sunken ring of two pixels shaded from base.
void digitWell(QPainter& painter, const QRect& rect, const QColor& top, const QColor& bottom,
               const QColor& base);

// An exit sign in color: the outline of an open door and an arrow leaving through it,
// from the middle of the door to tipX.
void exitSign(QPainter& painter, const QRectF& door, qreal tipX, const QColor& color);

// Text centred in rect (or aligned by flags) with an optional 1-pixel shadow below.
void text(QPainter& painter, const QRectF& rect, const QString& line, const QFont& font,
          const QColor& color, const QColor& shadow = Qt::transparent, int flags = Qt::AlignCenter);

struct ButtonStyle {
    QColor top;    // face colour at the top edge
    QColor bottom; // face colour at the bottom edge
    QColor border;
    QColor text;
    QColor textShadow; // drawn one pixel below the text; transparent for none
    qreal radius = 5.0;
};

// Light steel-grey button with dark text.
ButtonStyle steelButton();
// Deep blue button with white text.
ButtonStyle blueButton();
// Brick-red button with white text.
ButtonStyle redButton();

// A rounded button filling rect (whole pixels) with a soft drop shadow, a gloss and
// its text; corners outside the button stay as they were.
void button(QPainter& painter, const QRect& rect, const QString& label, const QFont& font,
            const ButtonStyle& style);

// A button picture of the given size with transparent corners.
QImage buttonImage(int width, int height, const QString& label, const QFont& font,
                   const ButtonStyle& style);

// A closed polygon through points, in order.
QPainterPath polygonPath(std::initializer_list<QPointF> points);

// The outline of a block arrow pointing right that fills box (head on the right
// half, shaft two fifths of the height); mirror the painter for one pointing left.
QPainterPath arrowPath(const QRectF& box);

// The outline of a block arrow pointing up that fills box: a head of headHeight
// across the whole width over a centred shaft of shaftWidth; mirror the painter for
// one pointing down.
QPainterPath upArrowPath(const QRectF& box, qreal headHeight, qreal shaftWidth);

// A die face with rounded corners and pips (1 to 6) inside rect.
void die(QPainter& painter, const QRectF& rect, int pips, const QColor& face, const QColor& pip);

} // namespace assets::draw
