/*
 * Provides the frameless modal base for the OK and yes/no message boxes. It picks its background
 * picture by frage and can be dragged by that background and by the name label. setTexte fills the
 * two texts, and platzieren places the box against the main window, centred or by a twips offset.
 * The title line is set on every show. F1 opens the profile's manual page, and other keys go to
 * taste. Helpers create the close icon, white field, text labels and click areas in twips.
 */
#include "shell/ui/MeldungsFenster.h"

#include "shell/Hauptfenster.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>

namespace shell {

QString anzeigeText(const std::string& text)
{
    QString s = QString::fromStdString(text);
    // Windows line ends become single newlines before display.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

MeldungsFenster::MeldungsFenster(Umgebung& u, bool frage, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), u_(u), frage_(frage)
{
    setModal(true);
    auto* hintergrund = new QLabel(this);
    hintergrund->setPixmap(shell::bild(frage ? QStringLiteral(":/shell/msgja.png")
                                             : QStringLiteral(":/shell/msgok.png")));
    // The background is placed at a fixed 392 by 237 pixels, not in twips.
    hintergrund->setGeometry(0, 0, 392, 237);
    // The dialog is the QObject parent, so the drag filter is deleted with it.
    auto* ziehen = new FensterZiehen(this);
    ziehen->watch(hintergrund);

    lblName = farbText(this, font(), QStringLiteral("#E0E0E0")); // each window sets its font
    ziehen->watch(lblName);
}

void MeldungsFenster::setTexte(const Meldung& m)
{
    lblMeldung->setText(anzeigeText(m.oben));
    lblTitel->setText(anzeigeText(m.unten));
}

void MeldungsFenster::platzieren(const Platzierung& platz)
{
    QWidget* main = u_.hauptfenster() != nullptr ? u_.hauptfenster()->fenster() : nullptr;
    // Without a main window the box stays wherever Qt puts it.
    if (main == nullptr) {
        return;
    }
    const QRect m = main->frameGeometry();
    if (platz.art == Platzierung::Art::Zentriert) {
        // Example: a frame 800 wide at left 100 and a 392-wide box give 100 + 408/2 = 304.
        move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
    } else {
        move(m.left() + tw(platz.dxTwips), m.top() + tw(platz.dyTwips));
    }
}

void MeldungsFenster::showEvent(QShowEvent* event)
{
    // Filled on every show, so the line follows the profile as it is at that moment.
    lblName->setText(QString::fromStdString(u_.profil().titelZeile(frage_)));
    QDialog::showEvent(event);
}

void MeldungsFenster::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        u_.HandbuchOeffnen(frage_ ? u_.profil().handbuchJa : u_.profil().handbuchOk);
        return;
    }
    taste(event->key());
    // QDialog's own key handling is skipped, so Esc does not reject and Enter presses no default
    // button.
    event->accept(); // Enter and other keys do nothing
}

KlickBild* MeldungsFenster::schliessSymbol(int left, int top)
{
    auto* bild = new KlickBild(this);
    bild->setPixmap(shell::bild(QStringLiteral(":/shell/close.png")));
    // The close picture is stretched to fill the 315-twip square.
    bild->setScaledContents(true);
    twPlace(bild, left, top, 315, 315);
    bild->setCursor(handCursor());
    bild->setToolTip(QString::fromStdString(u_.profil().schliessenTip));
    return bild;
}

QWidget* MeldungsFenster::weissesFeld(int left, int top, int width, int height)
{
    auto* feld = new QWidget(this);
    twPlace(feld, left, top, width, height);
    feld->setAutoFillBackground(true);
    feld->setStyleSheet(QStringLiteral("background: white;"));
    return feld;
}

// The upper and lower texts lie on the white field.
QLabel* MeldungsFenster::textLabel(QWidget* parent, const QString& colour)
{
    QLabel* label = farbText(parent, arial(9.75, true), colour, Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

KlickBild* MeldungsFenster::knopf(int left, int top, int width, int height, const QString& tip)
{
    auto* label = new KlickBild(this);
    twPlace(label, left, top, width, height);
    label->setCursor(handCursor());
    label->setToolTip(tip);
    return label;
}

} // namespace shell
