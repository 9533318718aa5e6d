#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

class QWidget;

namespace knusperjagd {

// The pixels of rect in picture (32 bits each), cut to the picture, row after row
// without gaps, into buffer; the part that was copied is returned.
QRect zeilenAuszug(const QImage& picture, QRect rect, std::vector<std::uint32_t>& buffer);

// Sends rectangles of a picture straight into the X window of a widget, past Qt's
// repaint and backing store (which costs a round trip to the X server each frame).
// Works only on X11 with a window of 32 bits per pixel; elsewhere, and for large
// rectangles, senden() returns false and the caller repaints as usual.
class X11Direkt {
public:
    explicit X11Direkt(QWidget& widget);
    ~X11Direkt();
    X11Direkt(const X11Direkt&) = delete;
    X11Direkt& operator=(const X11Direkt&) = delete;

    // rect of picture to the same place in the window; the requests are sent by flush().
    bool senden(const QImage& picture, const QRect& rect);
    void flush();

private:
    bool bereit();

    QWidget& widget_;
    void* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::uint32_t gc_ = 0;
    std::uint8_t depth_ = 0;
    int maxBytes_ = 0;
    bool geprueft_ = false;
    bool moeglich_ = false;
    bool gesendet_ = false;
    std::vector<std::uint32_t> puffer_;
};

} // namespace knusperjagd
