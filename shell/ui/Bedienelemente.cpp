/*
 * Builds the shared pieces of the game windows. These are picture buttons that swap to a pressed
 * pixmap while held and signal a left click released inside them, and a filter that drags a
 * frameless window from the widgets it watches. There is also a push button that clicks at once on
 * its shortcut. Helpers make the hand cursor, fonts sized for 96 dpi, transparent coloured labels
 * placed in twips, the caption with the version, and a fixed-size central table with a background
 * picture.
 */
#include "shell/ui/Bedienelemente.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bild.h"

#include "shell/ui/Twips.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QShortcutEvent>

namespace shell {

KlickBild::KlickBild(QWidget* parent) : QLabel(parent) {}

void KlickBild::setGedrueckt(const QPixmap& pressed)
{
    pressed_ = pressed;
}

// The pressed look follows any mouse button; only the left one clicks.
void KlickBild::mousePressEvent(QMouseEvent* event)
{
    // The swap happens only with a pressed look set and nothing saved yet. A second button held at
    // the same time then cannot save the pressed pixmap as the normal one.
    if (!pressed_.isNull() && normal_.isNull()) {
        normal_ = pixmap();
        setPixmap(pressed_);
    }
    // The press is accepted so it does not travel on to the parent widget.
    event->accept();
}

void KlickBild::mouseReleaseEvent(QMouseEvent* event)
{
    if (!normal_.isNull()) {
        setPixmap(normal_);
        normal_ = {};
    }
    // A release outside the label cancels the click. The pressed look is still undone above.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

// The window is the QObject parent, so the filter is deleted with it.
FensterZiehen::FensterZiehen(QWidget* window) : QObject(window), window_(window) {}

void FensterZiehen::watch(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool FensterZiehen::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            dragging_ = true;
            // grab_ is the cursor's offset from the frame's top-left corner. Example: cursor at
            // (300, 200) and frame at (250, 180) give (50, 20). A move to (310, 205) then places
            // the frame at (260, 185).
            grab_ = e->globalPosition().toPoint() - window_->frameGeometry().topLeft();
            // The press is eaten, so the watched widget never sees it.
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (dragging_) {
            auto* e = static_cast<QMouseEvent*>(event);
            window_->move(e->globalPosition().toPoint() - grab_);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Any button's release ends the drag. The release is not eaten.
        dragging_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool ZugriffsKnopf::event(QEvent* event)
{
    // A shortcut on an enabled button calls click() directly. An ambiguous shortcut is still
    // taken, but does nothing. A disabled button leaves the event to QPushButton.
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        if (!static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            click();
        }
        return true;
    }
    return QPushButton::event(event);
}

const QCursor& handCursor()
{
    // The cursor is built once, on the first call, with its hotspot at (10, 0).
    static const QCursor cursor(shell::bild(QStringLiteral(":/shell/hand.png")), 10, 0);
    return cursor;
}

QFont schrift(qreal punkte, bool fett, const QString& familie)
{
    QFont font(familie);
    // Points convert to pixels at 96 per inch. For example, 9.75 pt times 96/72 gives 13 px.
    font.setPixelSize(qRound(punkte * 96 / 72));
    font.setBold(fett);
    return font;
}

QLabel* farbText(QWidget* parent, const QFont& font, const QString& farbe,
                 Qt::Alignment ausrichtung)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setAlignment(ausrichtung);
    // The colour text goes unchecked into the style sheet, and the background is made transparent.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(farbe));
    return label;
}

QLabel* farbText(QWidget* parent, const QFont& font, const QString& farbe, const QRect& twips)
{
    QLabel* label = farbText(parent, font, farbe);
    // twPlace turns the twips rectangle into the label's geometry. The label keeps the centred
    // default alignment.
    twPlace(label, twips.x(), twips.y(), twips.width(), twips.height());
    label->setWordWrap(true);
    return label;
}

void titelMitVersion(QMainWindow* fenster, const char* titel, const Umgebung& u)
{
    // The version text is appended straight after the title, with no separator added here.
    fenster->setWindowTitle(QString::fromUtf8(titel) +
                            QString::fromStdString(u.profil().version.text()));
}

QWidget* tischMitBild(QMainWindow* fenster, int breite, int hoehe, const QPixmap& bild)
{
    auto* tisch = new QWidget(fenster);
    // The table gets a fixed size from twips. The background label is its first child, so children
    // created later stack above it.
    tisch->setFixedSize(tw(breite), tw(hoehe));
    fenster->setCentralWidget(tisch);
    auto* hintergrund = new QLabel(tisch);
    hintergrund->setPixmap(bild);
    hintergrund->setGeometry(QRect(QPoint(0, 0), bild.size()));
    return tisch;
}

KlickBild* bildKnopf(QWidget* parent, int left, int top, int width, int height, const QPixmap& bild,
                     const QString& tip, const QPixmap& gedrueckt)
{
    auto* knopf = new KlickBild(parent);
    twPlace(knopf, left, top, width, height);
    knopf->setPixmap(bild);
    // A null pressed pixmap leaves the button without a pressed look, because mousePressEvent
    // checks isNull.
    knopf->setGedrueckt(gedrueckt);
    knopf->setCursor(handCursor());
    knopf->setToolTip(tip);
    return knopf;
}

} // namespace shell
