#pragma once

#include <QImage>
#include <QWidget>

namespace knusperjagd {

// A picture box that keeps its drawing: the picture is drawn into, and only the
// parts that changed are repainted from it.
class Bildflaeche : public QWidget {
    Q_OBJECT
public:
    Bildflaeche(int breite, int hoehe, QWidget* parent = nullptr);

    QImage& bild() { return bild_; }
    const QImage& bild() const { return bild_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bild_;
};

} // namespace knusperjagd
