#pragma once

#include <QGroupBox>

namespace wurfkaskade {

// A frame with its caption on the top edge, filled with its back colour.
class Rahmen : public QGroupBox {
public:
    Rahmen(const QString& titel, const QColor& textFarbe, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor textFarbe_;
};

} // namespace wurfkaskade
