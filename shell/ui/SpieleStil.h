#pragma once

#include <QProxyStyle>

namespace shell {

// The platform's style, but the overflow button of a menu bar gets a small drawn arrow:
// Qt fetches that icon through the image-format plugins, loading them all, as soon as a
// menu bar is made, and the games' menu bars never overflow.
// Bold drawn from a regular face stays bold at every scale factor: the text of labels and
// buttons in such a face is laid out and drawn in device pixels, where Qt emboldens by
// the size it draws (through the scaled painter it emboldens by the unscaled size, which
// looks regular at scale 2).
class SpieleStil : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

} // namespace shell
