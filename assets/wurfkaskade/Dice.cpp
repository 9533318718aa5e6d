// The dice: faces with 0 to 6 pips, the blurred spin frames and the window icon.
#include "Dice.h"
#include "Paint.h"
#include "Registry.h"

#include <QRadialGradient>
#include <QTransform>

#include <array>
#include <vector>

namespace {

using namespace assets;
using namespace assets::wurfkaskade;

// Canvas size of every face and spin frame. average() reads exactly this many pixels from each
// copy.
constexpr int kWidth = 69;
constexpr int kHeight = 66;
// kBody is centred on the origin, so a transform's rotation and scaling act around the die's
// centre.
constexpr double kSide = 60.0; // the die's side in its own units
const QRectF kBody(-kSide / 2, -kSide / 2, kSide, kSide);

// The corner radius is 0.2 × 60 = 12 units. drawDie uses this same path both for the shadow and,
// through drawBody, for the body.
QPainterPath bodyPath()
{
    QPainterPath path;
    path.addRoundedRect(kBody, kSide * 0.2, kSide * 0.2);
    return path;
}

// Ivory body whose rounded rim is lit from the top left.
void drawBody(QPainter& p)
{
    // The body is built in layers: a rim gradient over the whole body, an inset face, a radial
    // gloss on the face, and an outline on the outer path last. The face inset of 3.2 gives
    // (−26.8, −26.8, 53.6, 53.6) with corner radius 9.
    const QPainterPath outer = bodyPath();
    QLinearGradient rim(kBody.topLeft(), kBody.bottomRight());
    rim.setColorAt(0.0, QColor(255, 255, 255));
    rim.setColorAt(0.5, QColor(238, 233, 220));
    rim.setColorAt(1.0, QColor(178, 170, 150));
    p.fillPath(outer, rim);

    const QRectF faceRect = kBody.adjusted(3.2, 3.2, -3.2, -3.2);
    QPainterPath face;
    face.addRoundedRect(faceRect, kSide * 0.15, kSide * 0.15);
    QLinearGradient plane(faceRect.topLeft(), faceRect.bottomRight());
    plane.setColorAt(0.0, QColor(253, 251, 245));
    plane.setColorAt(1.0, QColor(236, 231, 217));
    p.fillPath(face, plane);

    // The gloss is centred at (−26.8 + 14, −26.8 + 12) = (−12.8, −14.8) with radius 30, fading to
    // clear. This puts the bright spot in the top-left quarter of the face.
    QRadialGradient gloss(faceRect.topLeft() + QPointF(14, 12), 30);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(face, gloss);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(118, 108, 90), 1.1));
    p.drawPath(outer);
}

// A hollow pip: dark, with light caught on its lower right inside wall.
void drawPip(QPainter& p, QPointF centre, double r, const QColor& dark, const QColor& lit)
{
    // A faint white disc is drawn 0.5/0.7 px down-right first. The pip painted over it leaves a
    // thin light crescent on that side, like a bevelled edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(centre + QPointF(0.5, 0.7), r, r);
    // The centre and focal point are both pushed toward the lower right, so the lit colour gathers
    // on the inside wall facing the light.
    QRadialGradient g(centre + QPointF(r * 0.35, r * 0.45), r * 1.25,
                      centre + QPointF(r * 0.5, r * 0.6));
    g.setColorAt(0.0, lit);
    g.setColorAt(0.55, dark.lighter(115));
    g.setColorAt(1.0, dark);
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
}

void drawPips(QPainter& p, int value)
{
    using Cell = std::array<int, 2>;
    // Indexed by value 0..6, where 0 is a blank face. at() throws std::out_of_range for any other
    // value. Cells lie on a −1..1 grid in both axes.
    static const std::array<std::vector<Cell>, 7> layouts = {{
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}},
    }};
    // A grid step of 15.9 units, so cell (−1, 1) lands at (−15.9, 15.9). The single pip of a one
    // has radius 7.5 and is red; all other pips have radius 5.28 and are near black.
    const double step = kSide * 0.265;
    for (const Cell& cell : layouts.at(static_cast<std::size_t>(value))) {
        const QPointF centre(cell[0] * step, cell[1] * step);
        if (value == 1) {
            drawPip(p, centre, kSide * 0.125, QColor(128, 6, 16), QColor(232, 70, 70));
        } else {
            drawPip(p, centre, kSide * 0.088, QColor(16, 16, 22), QColor(92, 92, 104));
        }
    }
}

} // namespace

namespace assets::wurfkaskade {

// The shadow path is mapped through transform by hand before the painter's transform is combined
// in. As a result the offset and blur radius stay in the painter's own units, unscaled by the
// die's size. save/restore undoes the transform as well as the pen and brush changes.
void drawDie(QPainter& p, const QTransform& transform, int value)
{
    p.save();
    drawShadow(p, transform.map(bodyPath()), QPointF(1.6, 2.4), 2, QColor(0, 0, 0, 105));
    p.setTransform(transform, true);
    drawBody(p);
    drawPips(p, value);
    p.restore();
}

} // namespace assets::wurfkaskade

namespace {

QImage face(int value)
{
    QImage image = draw::canvas(kWidth, kHeight);
    QPainter p;
    draw::begin(p, image);
    // The die's centre is (33.5, 31.5), slightly left and up of the canvas middle. This leaves
    // room on the right and bottom for the shadow's (1.6, 2.4) offset.
    drawDie(p, QTransform::fromTranslate(kWidth / 2.0 - 1.0, kHeight / 2.0 - 1.5), value);
    return image;
}

// Mean of same-sized premultiplied images.
QImage average(const std::vector<QImage>& images)
{
    // Averages byte by byte over the four channels of each pixel (kWidth × 4 bytes per row),
    // truncating the result. Because the data is premultiplied, colour and coverage blend together
    // without dark fringes.
    QImage out = draw::canvas(kWidth, kHeight);
    const auto n = static_cast<int>(images.size());
    for (int y = 0; y < kHeight; ++y) {
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < kWidth * 4; ++x) {
            int sum = 0;
            for (const QImage& image : images) {
                sum += image.constScanLine(y)[x];
            }
            dst[x] = static_cast<uchar>(sum / n);
        }
    }
    return out;
}

// A die turning fast: many turned copies averaged into one motion-blurred frame.
QImage spinFrame(int frame)
{
    // Both tables are indexed by frame, so frame must be 0..3. Each frame shows a different face
    // and a small jitter of position.
    static const std::array<int, 4> faces = {3, 5, 2, 6};
    static const std::array<QPointF, 4> shifts = {
        {QPointF(0, -1), QPointF(1, 1), QPointF(-1, 0), QPointF(0, 1)}};
    // The eleven copies span base − 15° to base + 15° in 3° steps. For frame 2, base is 53, giving
    // 38°..68°.
    const double base = 22.5 * frame + 8.0;
    std::vector<QImage> copies;
    for (int i = 0; i < 11; ++i) {
        QImage copy = draw::canvas(kWidth, kHeight);
        QPainter p;
        draw::begin(p, copy);
        QTransform t = QTransform::fromTranslate(kWidth / 2.0 - 1.0, kHeight / 2.0 - 1.5);
        t.translate(shifts.at(static_cast<std::size_t>(frame)).x(),
                    shifts.at(static_cast<std::size_t>(frame)).y());
        t.rotate(base - 15.0 + 3.0 * i);
        t.scale(0.82, 0.82);
        drawDie(p, t, faces.at(static_cast<std::size_t>(frame)));
        // The painter is ended before the image is copied into the vector, so the copy holds the
        // finished drawing.
        p.end();
        copies.push_back(copy);
    }
    return average(copies);
}

QImage icon()
{
    QImage image = draw::canvas(64, 64);
    QPainter p;
    draw::begin(p, image);
    // The back die is drawn first so the larger front die overlaps it.
    QTransform back = QTransform::fromTranslate(22, 21);
    back.rotate(-16);
    back.scale(0.6, 0.6);
    drawDie(p, back, 3);
    QTransform front = QTransform::fromTranslate(40, 41);
    front.rotate(12);
    front.scale(0.66, 0.66);
    drawDie(p, front, 5);
    return image;
}

const bool registered = [] {
    const QString group = QStringLiteral("wurfkaskade");
    // wurf0..wurf6 cover all seven layouts, including the blank face 0.
    for (int value = 0; value <= 6; ++value) {
        registerPicture(group, QStringLiteral("wurf%1.png").arg(value),
                        [value] { return face(value); });
    }
    for (int frame = 0; frame < 4; ++frame) {
        registerPicture(group, QStringLiteral("dreh%1.png").arg(frame),
                        [frame] { return spinFrame(frame); });
    }
    registerPicture(group, QStringLiteral("icon.png"), icon);
    return true;
}();

} // namespace
