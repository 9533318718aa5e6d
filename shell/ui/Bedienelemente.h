#pragma once

#include <QLabel>
#include <QPoint>

#include <functional>

class QMouseEvent;

namespace shell {

// A label or picture that answers a left click, the collection's picture buttons.
// Optional pressed look: another pixmap while the button is held.
class KlickBild : public QLabel {
    Q_OBJECT
public:
    explicit KlickBild(QWidget* parent = nullptr);
    void setGedrueckt(const QPixmap& pressed);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap normal_;
    QPixmap pressed_;
};

// Moves a window with the mouse while the left button is held on the widgets it
// watches (the background and the title line of the borderless windows).
class FensterZiehen : public QObject {
public:
    explicit FensterZiehen(QWidget* window);
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPoint grab_;
    bool dragging_ = false;
};

// The collection's hand cursor.
const QCursor& handCursor();

} // namespace shell
