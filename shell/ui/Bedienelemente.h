#pragma once

#include <QLabel>
#include <QPoint>
#include <QPushButton>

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

// A command button that acts at once on its access key (Alt and the marked letter),
// without the delayed animated click: the keyboard-only buttons beside a window's
// client area, which the mouse cannot reach.
class ZugriffsKnopf : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override;
};

// The collection's hand cursor.
const QCursor& handCursor();

} // namespace shell
