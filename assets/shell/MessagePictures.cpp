// Backgrounds of the message and question windows and their close symbol.
#include "Draw.h"
#include "Registry.h"

#include <QPainterPath>

#include <utility>
#include <vector>

namespace {

using namespace assets;

const QColor kTitleTop(0x3d, 0x62, 0x9c);
const QColor kTitleBottom(0x17, 0x2f, 0x58);
const QColor kBodyTop(0xe8, 0xed, 0xf3);
const QColor kBodyBottom(0xcd, 0xd6, 0xe2);
const QColor kOutline(0x0e, 0x1a, 0x2f);

// Places in pixels; the window shows the top left part of the picture.
struct MessageLayout {
    QSize window;
    QRect textBox;
    int titleBottom;
    std::vector<std::pair<QRect, QString>> buttons;
};

void paintTitleBar(QPainter& p, const MessageLayout& layout)
{
    // The bar covers y 1 to titleBottom. The next two single-pixel lines, dark then light, sit at
    // titleBottom + 1 and + 2 to separate the bar from the body.
    const QRect bar(1, 1, layout.window.width() - 2, layout.titleBottom);
    draw::fillVertical(p, bar, kTitleTop, kTitleBottom);
    const QRect gloss(bar.left(), bar.top(), bar.width(), bar.height() / 2);
    draw::fillVertical(p, gloss, QColor(255, 255, 255, 40), QColor(255, 255, 255, 8));
    p.fillRect(QRect(bar.left(), bar.bottom() + 1, bar.width(), 1), kOutline);
    p.fillRect(QRect(bar.left(), bar.bottom() + 2, bar.width(), 1), QColor(0xf8, 0xfa, 0xfd));
    draw::bevel(p, bar, QColor(255, 255, 255, 70), QColor(0, 0, 0, 50));

    const qreal size = 24;
    // The emblem is centred on the bar and moved 1 pixel down. For msgOk, the bar centre is y 23,
    // so the emblem top is 23 - 12 + 1 = 12.
    const QRectF emblem(16.5, bar.center().y() - size / 2 + 1, size, size);
    draw::die(p, emblem, 5, QColor(0xf6, 0xf3, 0xea), QColor(0x9c, 0x1c, 0x1c));
}

void paintBody(QPainter& p, const MessageLayout& layout)
{
    // The body starts just below the two separator lines. Its height makes its last row window
    // height - 2, leaving the outermost row for the outline.
    const QRect body(1, layout.titleBottom + 3, layout.window.width() - 2,
                     layout.window.height() - layout.titleBottom - 4);
    draw::fillVertical(p, body, kBodyTop, kBodyBottom);
    draw::bevel(p, body, QColor(255, 255, 255, 150), QColor(0x60, 0x70, 0x88, 150));
    draw::sunkenWell(p, layout.textBox, kBodyTop);
    // The white fill comes after the well, so anything the well draws inside textBox is covered.
    // Only the well's parts outside the box stay visible.
    p.fillRect(layout.textBox, Qt::white);
}

void paintOutline(QPainter& p, const QSize& window)
{
    draw::bevel(p, QRect(QPoint(0, 0), window), kOutline, kOutline);
}

QImage messageWindow(const MessageLayout& layout)
{
    // Both layouts share one 392 x 237 canvas, which is at least as large as either window. The
    // whole canvas gets the body gradient first, so the part outside the window is not left empty.
    QImage image = draw::canvas(392, 237, kBodyBottom);
    QPainter p;
    draw::begin(p, image);
    draw::fillVertical(p, image.rect(), kBodyTop, kBodyBottom);
    paintBody(p, layout);
    // The steps are painted in a fixed order: body, title bar, buttons, then the outline last so
    // it stays on top.
    paintTitleBar(p, layout);
    for (const auto& [place, label] : layout.buttons) {
        draw::button(p, place, label, draw::sans(14, true), draw::steelButton());
    }
    paintOutline(p, layout.window);
    p.end();
    return image;
}

// The window of 5805 x 3420 twips; text box at 60,780; OK under 1800,2910.
QImage msgOk()
{
    // At 15 twips per pixel, 5805 x 3420 twips becomes 387 x 228, and the text box at 60,780
    // becomes 4,52.
    return messageWindow({QSize(387, 228),
                          QRect(4, 52, 377, 135),
                          45,
                          {{QRect(120, 194, 145, 28), QStringLiteral("OK")}}});
}

// The window of 5880 x 3540 twips; text box at 60,750; Nein under 480,2910 and Ja
// under 3330,2880, both on one line.
QImage msgJa()
{
    // 5880 x 3540 twips is 392 x 236 pixels, and the text box origin of 60,750 becomes 4,50.
    return messageWindow({QSize(392, 236),
                          QRect(4, 50, 383, 135),
                          43,
                          {{QRect(32, 193, 147, 28), QStringLiteral("Nein")},
                           {QRect(222, 193, 145, 28), QStringLiteral("Ja")}}});
}

QImage closeSymbol()
{
    QImage image = draw::canvas(21, 21);
    QPainter p;
    draw::begin(p, image);
    const QRectF body(0.5, 0.5, 20, 20);
    p.setPen(QPen(QColor(0x5a, 0x10, 0x0a), 1.0));
    p.setBrush(draw::vertical(body, QColor(0xf0, 0x7a, 0x62), QColor(0xb0, 0x24, 0x16)));
    p.drawRoundedRect(body, 4.5, 4.5);
    // The gloss covers the upper half of the button, from y 2 to 10.5.
    const QRectF gloss = body.adjusted(1.5, 1.5, -1.5, -10);
    p.setPen(Qt::NoPen);
    p.setBrush(draw::vertical(gloss, QColor(255, 255, 255, 120), QColor(255, 255, 255, 20)));
    p.drawRoundedRect(gloss, 3, 3);

    QPainterPath cross;
    cross.moveTo(6.5, 6.5);
    cross.lineTo(14.5, 14.5);
    cross.moveTo(14.5, 6.5);
    cross.lineTo(6.5, 14.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x50, 0x08, 0x04, 150), 2.4, Qt::SolidLine, Qt::RoundCap));
    // A dark copy of the cross, shifted 1 pixel down, is drawn first as a shadow. The white cross
    // then goes on top.
    p.drawPath(cross.translated(0, 1));
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
    p.end();
    return image;
}

const bool registered = [] {
    registerPicture("shell", "msgok.png", msgOk);
    registerPicture("shell", "msgja.png", msgJa);
    registerPicture("shell", "close.png", closeSymbol);
    return true;
}();

} // namespace
