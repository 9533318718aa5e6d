/*
 * Sends changed rectangles of a 32-bit picture straight to the widget's X window with
 * xcb_put_image, beside Qt's paint path. The first use checks the connection, depth and request
 * size, and the result holds for every later call. senden copies each rectangle's rows into one
 * packed buffer and queues a request. flush then pushes the queued requests out, and only does so
 * after something was sent.
 */
#include "knusperjagd/ui/X11Direkt.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace knusperjagd {

namespace {

// Large rectangles (a whole field after a level) are rare; they take Qt's way.
constexpr int MaxBytes = 64 * 1024;

// Null without a GUI application or off X11, which turns the direct way off.
xcb_connection_t* verbindung()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Only a layout of 32 bits per pixel, 32-bit row padding and LSB byte order matches QImage RGB32
// rows byte for byte. The first pixmap format with the window's depth decides.
bool zweiunddreissigBit(xcb_connection_t* c, std::uint8_t depth)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || (depth != 24 && depth != 32)) {
        return false;
    }
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
        if (it.data->depth == depth) {
            return it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
        }
    }
    return false;
}

// A failed reply gives depth 0, which zweiunddreissigBit rejects.
std::uint8_t fensterTiefe(xcb_connection_t* c, xcb_window_t w)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
    return g ? g->depth : 0;
}

} // namespace

// Clips to the picture and packs the rows without stride padding. A 10×4 rectangle gives 40 words,
// row y starting at word y*10. An empty intersection leaves the buffer empty.
QRect zeilenAuszug(const QImage& picture, QRect rect, std::vector<std::uint32_t>& buffer)
{
    rect = rect.intersected(picture.rect());
    buffer.resize(static_cast<std::size_t>(std::max(0, rect.width() * rect.height())));
    for (int y = 0; y < rect.height(); ++y) {
        const auto* zeile =
            reinterpret_cast<const std::uint32_t*>(picture.constScanLine(rect.top() + y)) +
            rect.left();
        std::copy_n(zeile, rect.width(),
                    buffer.data() + static_cast<std::ptrdiff_t>(y) * rect.width());
    }
    return rect;
}

X11Direkt::X11Direkt(QWidget& widget) : widget_(widget) {}

X11Direkt::~X11Direkt()
{
    auto* c = static_cast<xcb_connection_t*>(connection_);
    // The GC is freed only on the connection that created it.
    if (gc_ != 0 && c == verbindung()) {
        xcb_free_gc(c, gc_);
    }
}

// Checked once, when the window is first drawn into: the X connection, the window's
// depth and the largest request. The widget gets its window of its own only then, so
// that the start-up does not pay for it; its siblings, transparent labels and buttons,
// stay without one.
bool X11Direkt::bereit()
{
    if (!geprueft_) {
        geprueft_ = true;
        auto* c = verbindung();
        if (c == nullptr) {
            return false;
        }
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        widget_.setAttribute(Qt::WA_NativeWindow);
        connection_ = c;
        window_ = static_cast<xcb_window_t>(widget_.winId());
        depth_ = fensterTiefe(c, window_);
        // The request length is counted in 4-byte units. For 65535 units, 65535*4-64 = 262076
        // bytes, which is capped to 65536.
        maxBytes_ = static_cast<int>(
            std::min<std::uint32_t>(xcb_get_maximum_request_length(c) * 4 - 64, MaxBytes));
        moeglich_ = zweiunddreissigBit(c, depth_);
        if (moeglich_) {
            gc_ = xcb_generate_id(c);
            xcb_create_gc(c, gc_, window_, 0, nullptr);
        }
    }
    // If the widget's window was recreated since the check, its id differs and nothing is written
    // to the old one.
    return moeglich_ && static_cast<xcb_window_t>(widget_.winId()) == window_;
}

bool X11Direkt::senden(const QImage& picture, const QRect& rect)
{
    // Rectangles over 64 KiB are refused before bereit, so they never trigger the native window.
    if (picture.depth() != 32 || rect.width() * rect.height() * 4 > MaxBytes || !bereit() ||
        rect.width() * rect.height() * 4 > maxBytes_) {
        return false;
    }
    const QRect r = zeilenAuszug(picture, rect, puffer_);
    // A rectangle wholly outside the picture counts as shown.
    if (r.isEmpty()) {
        return true;
    }
    auto* c = static_cast<xcb_connection_t*>(connection_);
    xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<std::uint16_t>(r.width()),
                  static_cast<std::uint16_t>(r.height()), static_cast<std::int16_t>(r.left()),
                  static_cast<std::int16_t>(r.top()), 0, depth_,
                  static_cast<std::uint32_t>(puffer_.size() * 4),
                  reinterpret_cast<const std::uint8_t*>(puffer_.data()));
    // Marks a request pending, so flush has something to push.
    gesendet_ = true;
    return true;
}

void X11Direkt::flush()
{
    if (gesendet_) {
        xcb_flush(static_cast<xcb_connection_t*>(connection_));
        gesendet_ = false;
    }
}

} // namespace knusperjagd
