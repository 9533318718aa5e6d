/*
 * Gives an X window a picture as its background pixmap. zielFinden reads the window's real size
 * and depth and checks the pixel layout; alsX11Hintergrund then fills a server pixmap of that size
 * strip by strip, each stretched from the whole picture by gestreckterStreifen, sets it as the
 * background and clears the window so the server paints it.
 */
#include "shell/ui/X11Hintergrund.h"

#include "shell/ui/X11Verbindung.h"

#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace shell {

namespace {

constexpr int MaxStripRows = 64;

struct Ziel {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    std::uint8_t depth = 0;
    QSize size;
};

bool zielFinden(QWindow& window, Ziel& ziel)
{
    ziel.connection = x11Verbindung();
    if (ziel.connection == nullptr) {
        return false;
    }
    ziel.window = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(ziel.connection, xcb_get_geometry(ziel.connection, ziel.window),
                               nullptr),
        &std::free);
    // No reply or an empty window leaves nothing to fill.
    if (!geometry || geometry->width == 0 || geometry->height == 0) {
        return false;
    }
    ziel.depth = geometry->depth;
    ziel.size = QSize(geometry->width, geometry->height);
    return zweiunddreissigBit(ziel.connection, ziel.depth);
}

} // namespace

QImage gestreckterStreifen(const QImage& picture, QSize size, int first, int rows)
{
    QImage strip(size.width(), rows, QImage::Format_RGB32);
    // Filled first, so any transparent pixels of picture end up black.
    strip.fill(Qt::black);
    QPainter p(&strip);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Shifting up by first puts rows first .. first + rows - 1 of the stretched picture into the
    // strip; the rest is clipped away.
    p.translate(0, -first);
    p.drawImage(QRect(QPoint(0, 0), size), picture);
    return strip;
}

bool alsX11Hintergrund(QWindow& window, const QImage& picture)
{
    Ziel ziel;
    if (picture.isNull() || !zielFinden(window, ziel)) {
        return false;
    }
    xcb_connection_t* c = ziel.connection;
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, ziel.depth, pixmap, ziel.window,
                      static_cast<std::uint16_t>(ziel.size.width()),
                      static_cast<std::uint16_t>(ziel.size.height()));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // The request limit is counted in 4-byte units, capped here at 1 << 20 units, less 64 bytes
    // for the request header. Example: 65535 units give 262076 bytes, which at a width of 1024
    // pixels is 63 rows.
    const auto maxBytes =
        static_cast<int>(std::min<std::uint32_t>(xcb_get_maximum_request_length(c), 1u << 20)) * 4 -
        64;
    const int rows = std::clamp(maxBytes / (ziel.size.width() * 4), 1, MaxStripRows);
    for (int first = 0; first < ziel.size.height(); first += rows) {
        // The last strip takes what is left: with 300 rows and strips of 64 it has 44.
        const int n = std::min(rows, ziel.size.height() - first);
        const QImage strip = gestreckterStreifen(picture, ziel.size, first, n);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc,
                      static_cast<std::uint16_t>(ziel.size.width()), static_cast<std::uint16_t>(n),
                      0, static_cast<std::int16_t>(first), 0, ziel.depth,
                      static_cast<std::uint32_t>(strip.sizeInBytes()), strip.constBits());
    }
    xcb_change_window_attributes(c, ziel.window, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap); // the window keeps it
    // A width and height of 0 clear the whole window to its new background, so it shows at once.
    xcb_clear_area(c, 0, ziel.window, 0, 0, 0, 0);
    xcb_flush(c);
    return true;
}

} // namespace shell
