#pragma once

#include <QProxyStyle>

namespace shell {

// The platform's style, but the overflow button of a menu bar gets a small drawn arrow:
// Qt fetches that icon through the image-format plugins, loading them all, as soon as a
// menu bar is made, and the games' menu bars never overflow.
class SpieleStil : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace shell
