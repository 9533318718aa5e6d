#pragma once

#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QPoint>
#include <QPushButton>
#include <QRect>

#include <functional>

class QMouseEvent;

namespace shell {

class Umgebung;

// A label or picture that answers a left click, the collection's picture buttons.
// Optional pressed look: another pixmap while a mouse button is held on it.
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

// The frame of every game's main window: a title bar with only its close box, fixed size.
inline constexpr Qt::WindowFlags hauptfensterRahmen =
    Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
    Qt::WindowCloseButtonHint;

// The main window's caption: the game's title and its version ("1.2.3").
void titelMitVersion(QMainWindow* fenster, const char* titel, const Umgebung& u);

// The central table of a main window, its size in twips, with the picture from its top
// left corner.
QWidget* tischMitBild(QMainWindow* fenster, int breite, int hoehe, const QPixmap& bild);

// The collection's hand cursor.
const QCursor& handCursor();

// A font of the size in points that the windows give, at 96 dots per inch.
QFont schrift(qreal punkte, bool fett, const QString& familie = QStringLiteral("Arial"));
inline QFont arial(qreal punkte, bool fett)
{
    return schrift(punkte, fett);
}

// A label without a background of its own, its text in the colour ("#0000FF").
QLabel* farbText(QWidget* parent, const QFont& font, const QString& farbe,
                 Qt::Alignment ausrichtung = Qt::AlignCenter);
// The same, centred and word-wrapped, at a place in twips (left, top, width, height).
QLabel* farbText(QWidget* parent, const QFont& font, const QString& farbe, const QRect& twips);

// The widget lets mouse clicks through to what lies below it; returns the widget.
template <class W> W* klickDurchlaessig(W* widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

// A picture button with the hand cursor, at a place in twips; its pressed look
// shows while the left button is held, where it has one.
KlickBild* bildKnopf(QWidget* parent, int left, int top, int width, int height, const QPixmap& bild,
                     const QString& tip, const QPixmap& gedrueckt = {});

} // namespace shell
