// The picture buttons and the captions of the three number displays.
#include "Paint.h"
#include "Registry.h"

namespace {

using namespace assets;
using namespace assets::wurfkaskade;

// Shared height of every button and plate picture, so the buttons and the three number plates all
// come out 42 pixels tall.
constexpr int kHeight = 42;

// Uses the same radius on both axes. The body, the gloss band and the inner highlight ring are all
// built through this helper.
QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Raised burgundy button with a glossy upper half.
void drawRaised(QPainter& p, const QRectF& body)
{
    // Painting order matters: the drop shadow goes first so the fill covers it, then the gloss and
    // the light inner ring, and the dark outline goes last so it sits on top of everything else.
    const QPainterPath path = rounded(body, 9);
    drawShadow(p, path, QPointF(0, 1.6), 2, QColor(0, 0, 0, 140));
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, QColor(222, 72, 62));
    fill.setColorAt(0.5, QColor(170, 30, 32));
    fill.setColorAt(1.0, QColor(118, 12, 20));
    p.fillPath(path, fill);
    // The gloss band is inset 3 px at the sides and 2 px at the top, and is 45 % of the body's
    // height. For the 199-wide button the body (1.5, 1.0, 196, 37.5) gives a band of (4.5, 3.0,
    // 190, 16.875).
    const QRectF upper(body.left() + 3, body.top() + 2, body.width() - 6, body.height() * 0.45);
    QLinearGradient gloss(upper.topLeft(), upper.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 105));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 12));
    p.fillPath(rounded(upper, 7), gloss);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 200, 190, 70), 1.0));
    p.drawPath(rounded(body.adjusted(1.2, 1.2, -1.2, -1.2), 8));
    p.setPen(QPen(QColor(72, 6, 12), 1.2));
    p.drawPath(path);
}

// The same button pushed in: green, lit from below, shadowed inside at the top.
void drawPressed(QPainter& p, const QRectF& body)
{
    // Unlike the raised form it paints no drop shadow, and the inner shadow sits inside the
    // outline. Together they make it look sunk into the bar.
    const QPainterPath path = rounded(body, 9);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, QColor(16, 80, 32));
    fill.setColorAt(0.55, QColor(36, 128, 56));
    fill.setColorAt(1.0, QColor(70, 170, 86));
    p.fillPath(path, fill);
    drawInnerShadow(p, path, 5, 170);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(8, 44, 16), 1.2));
    p.drawPath(path);
}

// Builds one button picture on a transparent canvas 42 pixels tall, choosing the raised or the
// pressed style. The caption is shrunk by drawLabel if it is too wide.
QImage button(int width, const QString& text, bool pressed)
{
    QImage image = draw::canvas(width, kHeight);
    QPainter p;
    draw::begin(p, image);
    // The body ends at y = 38.5, which leaves 3.5 px below it for drawRaised's shadow (offset 1.6,
    // blur 2). The pressed body is moved 1.5 px down, so it ends at 40.
    QRectF body(1.5, 1.0, width - 3.0, kHeight - 4.5);
    if (pressed) {
        body.translate(0, 1.5);
        drawPressed(p, body);
        // In the pressed state the text moves 1 px right and down and its shadow falls above it,
        // matching the light from below. The raised caption lifts 0.5 px and its shadow falls 1.2
        // px below.
        drawLabel(p, body.translated(1, 1), text, 18, QColor(236, 255, 236), QColor(0, 30, 8, 200),
                  QPointF(0, -1));
    } else {
        drawRaised(p, body);
        drawLabel(p, body.translated(0, -0.5), text, 18, QColor(255, 250, 238),
                  QColor(60, 0, 4, 220), QPointF(0, 1.2));
    }
    return image;
}

// Brass plate with an engraved caption and a recessed window for the digits,
// whose place is given in the plate's pixels.
QImage plate(const QString& text, const QRectF& window)
{
    // Every plate has the same width; only the caption and the digit window differ between them.
    constexpr int width = 191;
    QImage image = draw::canvas(width, kHeight);
    QPainter p;
    draw::begin(p, image);
    const QRectF body(1.5, 0.5, width - 3.0, kHeight - 2.5);
    const QPainterPath path = rounded(body, 6);
    drawShadow(p, path, QPointF(0.8, 1.5), 2, QColor(0, 0, 0, 150));
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, QColor(246, 222, 150));
    fill.setColorAt(0.45, QColor(214, 176, 92));
    fill.setColorAt(1.0, QColor(160, 118, 48));
    p.fillPath(path, fill);
    p.setPen(QPen(QColor(255, 246, 210, 120), 1.0));
    p.drawPath(rounded(body.adjusted(1.2, 1.2, -1.2, -1.2), 5));
    p.setPen(QPen(QColor(96, 66, 20), 1.2));
    p.drawPath(path);

    const QPainterPath slot = rounded(window, 3);
    p.fillPath(slot, QColor(238, 240, 228));
    drawInnerShadow(p, slot, 4, 150);
    p.setPen(QPen(QColor(90, 62, 20), 1.0));
    p.drawPath(slot);

    // The caption fills the space from 4 px inside the body to 4 px left of the window. For
    // "Punkte" (window at 104.5) that is x = 5.5 and width 104.5 − 1.5 − 8 = 95. For "Level"
    // (window at 142.5) the width is 133.
    const QRectF caption(body.left() + 4, body.top(), window.left() - body.left() - 8,
                         body.height());
    drawLabel(p, caption, text, 18, QColor(74, 46, 10), QColor(255, 240, 196, 170), QPointF(0, 1));
    return image;
}

// The lambda holds its own copies of width, text and pressed, so it does not depend on the
// caller's arguments after this returns.
void registerButton(const QString& file, int width, const QString& text, bool pressed = false)
{
    registerPicture(QStringLiteral("wurfkaskade"), file,
                    [width, text, pressed] { return button(width, text, pressed); });
}

// The bool exists only so that this lambda runs during static initialisation of the translation
// unit, registering every picture of this file.
const bool registered = [] {
    registerButton(QStringLiteral("neues_spiel.png"), 199, QStringLiteral("Neues Spiel"));
    registerButton(QStringLiteral("wuerfeln.png"), 191, QStringLiteral("Würfeln"));
    registerButton(QStringLiteral("beenden.png"), 141, QStringLiteral("Beenden"));
    registerButton(QStringLiteral("uebernehmen.png"), 191, QStringLiteral("Übernehmen"));
    registerButton(QStringLiteral("hilfe.png"), 96, QStringLiteral("Hilfe"));
    // The "_gruen" files are the pressed, green state. Each has the same width of 96 as its raised
    // counterpart.
    registerButton(QStringLiteral("hilfe_gruen.png"), 96, QStringLiteral("Hilfe"), true);
    registerButton(QStringLiteral("info.png"), 96, QStringLiteral("Info"));
    registerButton(QStringLiteral("info_gruen.png"), 96, QStringLiteral("Info"), true);

    const QString group = QStringLiteral("wurfkaskade");
    // Windows sit where the main window puts the digit pictures (14 x 28 each).
    registerPicture(group, QStringLiteral("punkte.png"),
                    [] { return plate(QStringLiteral("Punkte"), QRectF(104.5, 3.5, 78, 34)); });
    // The windows differ in left edge and width (78, 63, 35). This shifts each caption's available
    // space, so drawLabel may shrink the longer "Levelpunkte" to fit.
    registerPicture(group, QStringLiteral("levelpunkte.png"), [] {
        return plate(QStringLiteral("Levelpunkte"), QRectF(120.5, 5, 63, 33.5));
    });
    registerPicture(group, QStringLiteral("level.png"),
                    [] { return plate(QStringLiteral("Level"), QRectF(142.5, 5, 35, 33.5)); });
    return true;
}();

} // namespace
