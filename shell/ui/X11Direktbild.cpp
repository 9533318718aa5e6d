/*
 * Pushes changed rectangles of a widget's picture into its X window through shared memory. The
 * first zeigen runs bereit once, which checks connection and pixel layout, makes a segment and
 * graphics context and installs the Verbindung filter; later calls only compare sizes. zeigen
 * refuses when the window is hidden, scaled, made anew or covered by a child, else copies each
 * rectangle into the segment and has the server draw it. The filter turns each Expose of the
 * window into a full update.
 */
#include "shell/ui/X11Direktbild.h"

#include "shell/ui/X11Verbindung.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace shell {

namespace {

std::uint8_t tiefe(xcb_connection_t* c, xcb_window_t w)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
    // A failed reply gives depth 0, which zweiunddreissigBit then rejects.
    return g ? g->depth : 0;
}

} // namespace

// The window's uncoverings, seen before the toolkit shows its own copy there: the whole
// widget is repainted, as the toolkit takes the uncovered rectangles that follow this one
// together with it, past the filter.
struct X11Direktbild::Verbindung : QAbstractNativeEventFilter {
    QWidget* widget = nullptr;
    xcb_connection_t* c = nullptr;
    xcb_window_t fenster = 0;
    xcb_gcontext_t gc = 0;
    xcb_shm_seg_t seg = 0;
    void* speicher = nullptr;
    QSize groesse;
    std::uint8_t tiefe = 0;

    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) override
    {
        if (typ == "xcb_generic_event_t") {
            const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
            // The mask drops the bit that marks a sent event, so an Expose sent by another client
            // counts too.
            if ((e->response_type & 0x7f) == XCB_EXPOSE &&
                reinterpret_cast<const xcb_expose_event_t*>(e)->window == fenster) {
                widget->update();
            }
        }
        // Never consumes the event, so Qt still handles the exposure itself.
        return false;
    }

    ~Verbindung() override
    {
        // The GC is made only after the segment succeeded, so a non-null speicher means both
        // exist; a Verbindung dropped early in bereit frees nothing.
        if (speicher != nullptr) {
            xcb_free_gc(c, gc);
            x11SegmentFreigeben(c, seg, speicher);
        }
    }
};

X11Direktbild::X11Direktbild(QWidget& widget) : widget_(widget) {}

X11Direktbild::~X11Direktbild() = default;

// Checked once, with the first picture: the connection, the window's pixel format and a
// shared segment of the picture's size.
bool X11Direktbild::bereit(const QImage& picture)
{
    if (geprueft_) {
        // After the first check the answer is fixed: false for good if it failed, otherwise only
        // pictures of the segment's size fit.
        return x_ != nullptr && picture.size() == x_->groesse;
    }
    geprueft_ = true;
    xcb_connection_t* c = x11Verbindung();
    QWidget* fenster = widget_.window();
    if (c == nullptr || picture.format() != QImage::Format_RGB32 ||
        fenster->windowHandle() == nullptr) {
        return false;
    }
    auto x = std::make_unique<Verbindung>();
    x->widget = &widget_;
    x->c = c;
    x->fenster = static_cast<xcb_window_t>(fenster->winId());
    x->tiefe = tiefe(x->c, x->fenster);
    x->groesse = picture.size();
    if (!zweiunddreissigBit(x->c, x->tiefe)) {
        return false;
    }
    x->speicher = x11Segment(x->c, static_cast<std::size_t>(picture.sizeInBytes()), x->seg);
    if (x->speicher == nullptr) {
        return false;
    }
    x->gc = xcb_generate_id(x->c);
    const std::uint32_t keineExposures = 0;
    xcb_create_gc(x->c, x->gc, x->fenster, XCB_GC_GRAPHICS_EXPOSURES, &keineExposures);
    // Installed last, once everything the filter uses exists.
    QCoreApplication::instance()->installNativeEventFilter(x.get());
    x_ = std::move(x);
    return true;
}

bool X11Direktbild::verdeckt(const std::vector<QRect>& rects) const
{
    // Only direct children are looked at; their geometry is in the widget's coordinates, as rects
    // are.
    for (const QObject* o : widget_.children()) {
        const auto* kind = qobject_cast<const QWidget*>(o);
        if (kind != nullptr && kind->isVisible()) {
            for (const QRect& r : rects) {
                if (kind->geometry().intersects(r)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool X11Direktbild::zeigen(const QImage& picture, const std::vector<QRect>& rects)
{
    QWindow* w = widget_.window()->windowHandle();
    if (w == nullptr || !w->isExposed() || !widget_.isVisible() ||
        widget_.devicePixelRatioF() != 1.0 || !bereit(picture) ||
        static_cast<xcb_window_t>(widget_.window()->winId()) != x_->fenster || verdeckt(rects)) {
        return false;
    }
    const QPoint versatz = widget_.mapTo(widget_.window(), QPoint());
    auto* ziel = static_cast<uchar*>(x_->speicher);
    const qsizetype zeile = picture.bytesPerLine();
    for (QRect r : rects) {
        r = r.intersected(picture.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // Segment and picture share size and row length, so each pixel sits at the same
            // offset: with 2560 bytes a row, the rect (10, 20, 30, 5) copies 120 bytes from offset
            // 51240 on row 20, and so on to row 24.
            const qsizetype von = y * zeile + r.left() * 4;
            std::memcpy(ziel + von, picture.constBits() + von,
                        static_cast<std::size_t>(r.width()) * 4);
        }
        // The server reads the rect out of the segment laid out as the whole picture and draws it
        // shifted by the widget's position inside its top-level window.
        xcb_shm_put_image(x_->c, x_->fenster, x_->gc, static_cast<std::uint16_t>(picture.width()),
                          static_cast<std::uint16_t>(picture.height()),
                          static_cast<std::uint16_t>(r.left()), static_cast<std::uint16_t>(r.top()),
                          static_cast<std::uint16_t>(r.width()),
                          static_cast<std::uint16_t>(r.height()),
                          static_cast<std::int16_t>(versatz.x() + r.left()),
                          static_cast<std::int16_t>(versatz.y() + r.top()), x_->tiefe,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, x_->seg, 0);
    }
    // Sends the puts to the server now rather than at the toolkit's next flush.
    xcb_flush(x_->c);
    return true;
}

} // namespace shell
