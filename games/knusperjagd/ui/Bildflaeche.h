#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

namespace knusperjagd {

// A picture box that keeps its drawing: the picture is drawn into, and only the
// parts that changed are repainted from it. Every repaint, also after the box was
// covered, shows the picture as it stands.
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
};

} // namespace knusperjagd
