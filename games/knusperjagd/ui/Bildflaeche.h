#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

namespace knusperjagd {

class X11Direkt;

// A picture box that keeps its drawing: the picture is drawn into, and only the
// parts that changed are repainted from it.
class Bildflaeche : public QWidget {
    Q_OBJECT
public:
    Bildflaeche(int breite, int hoehe, QWidget* parent = nullptr);
    ~Bildflaeche() override;

    QImage& bild() { return bild_; }
    const QImage& bild() const { return bild_; }

    // From now on the changed parts go straight into a window of the box's own where
    // the platform allows it (X11); for the game loop's many small changes.
    void direktZeigen();

    // Shows the changed parts of the picture.
    void zeigen(const std::vector<QRect>& geaendert);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool kinderSichtbar() const;

    QImage bild_;
    std::unique_ptr<X11Direkt> direkt_;
};

} // namespace knusperjagd
