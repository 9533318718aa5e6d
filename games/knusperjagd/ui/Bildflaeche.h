#pragma once

#include "shell/ui/X11Direktbild.h"

#include <QImage>
#include <QWidget>

#include <vector>

namespace knusperjagd {

// A picture box that keeps its drawing: the picture is drawn into, and only the
// parts that changed are shown from it (on X11 straight from shared memory). Every
// repaint, also after the box was covered, shows the picture as it stands.
class Bildflaeche : public QWidget {
    Q_OBJECT
public:
    Bildflaeche(int breite, int hoehe, QWidget* parent = nullptr);

    QImage& bild() { return bild_; }
    const QImage& bild() const { return bild_; }

    // Shows the changed parts of the picture.
    void zeigen(const std::vector<QRect>& geaendert);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bild_;
    shell::X11Direktbild direkt_;
};

} // namespace knusperjagd
