/*
 * Provides helpers that colour a widget's palette, place a picture label or a one-coloured frame
 * by twips, and draw a filled, antialiased circle that lets clicks pass through.
 */
#include "shell/ui/Flaechen.h"

#include "shell/ui/Twips.h"

#include <QPainter>

namespace shell {

void faerben(QWidget* widget, QPalette::ColorRole rolle, const QBrush& farbe)
{
    QPalette pal = widget->palette();
    pal.setBrush(rolle, farbe);
    widget->setPalette(pal);
}

void faerben(QWidget* widget, QPalette::ColorRole rolle, const QColor& farbe,
             const QColor& gesperrt)
{
    QPalette pal = widget->palette();
    pal.setColor(rolle, farbe);
    // The second colour is set only for the Disabled group of this one role. The other roles and
    // groups stay as they were.
    pal.setColor(QPalette::Disabled, rolle, gesperrt);
    widget->setPalette(pal);
}

QLabel* bildLabel(QWidget* parent, const QPixmap& bild, int left, int top, const QString& tip)
{
    auto* label = new QLabel(parent);
    label->setPixmap(bild);
    label->move(tw(left), tw(top));
    // The label is sized in logical pixels, so a high-DPI pixmap does not make it larger.
    label->resize(bild.deviceIndependentSize().toSize());
    label->setToolTip(tip);
    return label;
}

QFrame* flaeche(QWidget* parent, int left, int top, int width, int height, const QColor& farbe)
{
    auto* box = new QFrame(parent);
    twPlace(box, left, top, width, height);
    box->setAutoFillBackground(true);
    faerben(box, QPalette::Window, farbe);
    return box;
}

KreisFlaeche::KreisFlaeche(QWidget* parent, const QColor& farbe, const QColor& rand)
    : QWidget(parent), farbe_(farbe), rand_(rand)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KreisFlaeche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A default-constructed rim colour is invalid. The rim then uses the fill darkened by a factor
    // of 160.
    p.setPen(QPen(rand_.isValid() ? rand_ : farbe_.darker(160), 1.0));
    p.setBrush(farbe_);
    // The half-pixel inset keeps the 1-pixel antialiased rim inside the widget's rectangle.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace shell
