// Rectangles shown straight in the X window: on the screen at once, still there after
// another window covered them, and left to the repaint under a shown child widget.
#include "shell/ui/X11Direktbild.h"
#include "platform/testing/Warten.h"
#include "shell/ui/X11Verbindung.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace shell;

namespace {

// These are 0xRRGGBB values. They compare with aufDemSchirm, which masks off the top byte.
constexpr quint32 Gruen = 0x00ff00;
constexpr quint32 Rot = 0xff0000;
constexpr quint32 Blau = 0x0000ff;

// A picture box as the games use it: painted from its picture, changes shown directly.
class Bildkasten : public QWidget {
public:
    // The box sits at (20, 10) in the window and is 100 by 80. Because bild is declared before
    // direkt, the picture exists when direkt is built from the widget.
    explicit Bildkasten(QWidget* parent)
        : QWidget(parent), bild(100, 80, QImage::Format_RGB32), direkt(*this)
    {
        bild.fill(Qt::green);
        setGeometry(20, 10, 100, 80);
        // paintEvent covers the whole box from bild, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, bild); }

    QImage bild;
    X11Direktbild direkt;
};

class X11DirektbildTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "needs an X server (Xvfb)";
        }
        // This is a 4096-byte shared segment used as a probe and freed at once. A null result
        // means direct showing cannot work here, so the test is skipped.
        xcb_shm_seg_t seg = 0;
        void* probe = x11Segment(x11Verbindung(), 4096, seg);
        if (probe == nullptr) {
            GTEST_SKIP() << "the X server shares no memory with this process";
        }
        x11SegmentFreigeben(x11Verbindung(), seg, probe);
        fenster_.setGeometry(40, 40, 200, 150);
        fenster_.setWindowFlag(Qt::FramelessWindowHint);
        fenster_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster_));
        // This waits until the bottom-right pixel is green. It proves the toolkit's first paint
        // has landed, so later reads cannot race it.
        ASSERT_TRUE(platform::warteBis([this] { return aufDemSchirm(99, 79) == Gruen; }))
            << "the toolkit's first paint";
    }

    // The pixel the X server shows at the box's (x, y), without the unused top byte.
    quint32 aufDemSchirm(int x, int y)
    {
        xcb_connection_t* c = x11Verbindung();
        // get_image takes window coordinates, so the box's offset is added to (x, y). A 1×1 image
        // is read.
        const auto fenster = static_cast<xcb_window_t>(fenster_.winId());
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> bild(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, fenster,
                                              static_cast<std::int16_t>(kasten_->x() + x),
                                              static_cast<std::int16_t>(kasten_->y() + y), 1, 1,
                                              ~0u),
                                nullptr),
            &std::free);
        EXPECT_TRUE(bild != nullptr);
        // The first four bytes of the reply are read as one 32-bit pixel. On a failed reply the
        // result is 0, which matches none of the colours.
        return bild ? *reinterpret_cast<const quint32*>(xcb_get_image_data(bild.get())) & 0xffffff
                    : 0;
    }

    QWidget fenster_;
    // The box is a Qt child of fenster_, which owns and deletes it. It is built after fenster_
    // because it is declared after it.
    Bildkasten* kasten_ = new Bildkasten(&fenster_);
};

} // namespace

TEST_F(X11DirektbildTest, ChangesReachTheScreenAtOnceAndStayAfterACovering)
{
    kasten_->bild.fill(Qt::red);
    // zeigen answers true once the rectangles went straight to the window.
    ASSERT_TRUE(kasten_->direkt.zeigen(kasten_->bild, {kasten_->bild.rect()}));
    EXPECT_EQ(aufDemSchirm(0, 0), Rot);
    EXPECT_EQ(aufDemSchirm(99, 79), Rot);

    QPainter(&kasten_->bild).fillRect(10, 10, 20, 20, Qt::blue);
    ASSERT_TRUE(kasten_->direkt.zeigen(kasten_->bild, {QRect(10, 10, 20, 20)}));
    EXPECT_EQ(aufDemSchirm(15, 15), Blau);

    // The toolkit's own copy of the window still holds the green box.
    QWidget decke;
    decke.setWindowFlag(Qt::FramelessWindowHint);
    decke.setGeometry(0, 0, 400, 300);
    decke.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&decke));
    decke.hide();
    // The covering window forces a repaint from bild, which is now red with a blue square. The
    // wait's result is not asserted; the three checks below decide.
    platform::warteBis([this] { return aufDemSchirm(99, 79) == Rot; });
    EXPECT_EQ(aufDemSchirm(0, 0), Rot);
    EXPECT_EQ(aufDemSchirm(15, 15), Blau);
    EXPECT_EQ(aufDemSchirm(99, 79), Rot);
}

TEST_F(X11DirektbildTest, ShownChildWidgetsLeaveTheirRectanglesToTheRepaint)
{
    auto* schrift = new QLabel(QStringLiteral("Ready!"), kasten_);
    schrift->setGeometry(0, 30, 100, 20);
    schrift->show();
    // The label covers y 30 to 50. The rectangle at y 25 to 35 overlaps it, so zeigen refuses. The
    // one at y 60 to 70 does not overlap, and once the label is hidden the first rectangle is
    // shown too.
    EXPECT_FALSE(kasten_->direkt.zeigen(kasten_->bild, {QRect(40, 25, 10, 10)}));
    EXPECT_TRUE(kasten_->direkt.zeigen(kasten_->bild, {QRect(40, 60, 10, 10)}));
    schrift->hide();
    EXPECT_TRUE(kasten_->direkt.zeigen(kasten_->bild, {QRect(40, 25, 10, 10)}));
}

TEST_F(X11DirektbildTest, NothingIsShownWhileTheWindowIsHidden)
{
    fenster_.hide();
    ASSERT_TRUE(platform::warteBis([this] { return !fenster_.windowHandle()->isExposed(); }));
    // With the window no longer exposed, zeigen shows nothing and answers false.
    EXPECT_FALSE(kasten_->direkt.zeigen(kasten_->bild, {kasten_->bild.rect()}));
}
