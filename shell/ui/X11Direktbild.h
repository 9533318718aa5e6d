#pragma once

#include <QImage>
#include <QRect>

#include <memory>
#include <vector>

class QWidget;

namespace shell {

// Shows changed rectangles of a widget's picture straight in its window on X11, from a
// segment of memory shared with the X server: no pixels pass through the connection and
// no repaint runs. The toolkit's own copy of the window is not touched, so whenever the X
// server uncovers the window the widget is repainted from the picture. Where it cannot
// show (no X11, no shared memory, another pixel format, scaled pixels, a hidden window,
// a shown child widget over the rectangles) zeigen() returns false and the caller
// repaints. Siblings stacked over the widget are not looked at: it must have none.
class X11Direktbild {
public:
    explicit X11Direktbild(QWidget& widget);
    ~X11Direktbild();
    X11Direktbild(const X11Direktbild&) = delete;
    X11Direktbild& operator=(const X11Direktbild&) = delete;

    // rects in the widget's and picture's coordinates; picture is the widget's size.
    bool zeigen(const QImage& picture, const std::vector<QRect>& rects);

private:
    struct Verbindung;
    bool bereit(const QImage& picture);
    bool verdeckt(const std::vector<QRect>& rects) const;

    QWidget& widget_;
    std::unique_ptr<Verbindung> x_;
    bool geprueft_ = false;
};

} // namespace shell
