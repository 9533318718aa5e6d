#pragma once

#include "shell/Dialoge.h"

#include <QDialog>

class QLabel;

namespace shell {

class KlickBild;
class Umgebung;

// Common ground of frmMsgOk and frmMsgJa: a borderless window with a painted
// background, an upper and a lower text and the title line, dragged by its
// background or title, with the manual on F1.
class MeldungsFenster : public QDialog {
    Q_OBJECT
public:
    QLabel* lblMeldung = nullptr; // upper text
    QLabel* lblTitel = nullptr;   // lower text
    QLabel* lblName = nullptr;    // title line

    void setTexte(const Meldung& m);
    // Moves the window as the placement asks, relative to the main window.
    void platzieren(const Platzierung& platz);

protected:
    MeldungsFenster(Umgebung& u, bool frage, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Keys other than F1; true when handled.
    virtual bool taste(int key) = 0;

    KlickBild* schliessSymbol(int left, int top);
    // The white box that holds the two texts.
    QWidget* weissesFeld(int left, int top, int width, int height);
    // A text label: blue upper or magenta lower text, Arial 9.75 bold, centred.
    static QLabel* textLabel(QWidget* parent, const QString& colour);
    KlickBild* knopf(int left, int top, int width, int height, const QString& tip);

    Umgebung& u_;

private:
    bool frage_;
};

// Text of the windows: CR LF becomes a line break.
QString anzeigeText(const std::string& text);

} // namespace shell
