#pragma once

#include <QBrush>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace shell {

// Sets one colour (or a tiled picture) of a widget's palette.
void faerben(QWidget* widget, QPalette::ColorRole rolle, const QBrush& farbe);
// The same, with another colour while the widget is disabled.
void faerben(QWidget* widget, QPalette::ColorRole rolle, const QColor& farbe,
             const QColor& gesperrt);

// A picture at a place in twips, as large as the picture, with an optional tool tip.
QLabel* bildLabel(QWidget* parent, const QPixmap& bild, int left, int top, const QString& tip = {});

// A box of one colour at a place in twips.
QFrame* flaeche(QWidget* parent, int left, int top, int width, int height, const QColor& farbe);

// A filled circle that fills the widget, its rim in the given colour (by default a darker
// shade of the fill); clicks pass through it.
class KreisFlaeche : public QWidget {
public:
    KreisFlaeche(QWidget* parent, const QColor& farbe, const QColor& rand = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor farbe_;
    QColor rand_;
};

} // namespace shell
