/*
 * Builds the yes/no question window on MeldungsFenster. Every way out leaves an answer in both the
 * window and Umgebung::MeldungsAntwort: 1 for Ja or J, 2 for Nein or N, and 3 for Escape, the
 * close symbol or a close that is not an accept.
 */
#include "shell/ui/frmMsgJa.h"

#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>

namespace shell {

frmMsgJa::frmMsgJa(Umgebung& u, QWidget* parent) : MeldungsFenster(u, true, parent)
{
    setFixedSize(tw(5880), tw(3540));
    QWidget* picture1 = weissesFeld(60, 750, 5745, 2025);
    lblMeldung = textLabel(picture1, QStringLiteral("#0000FF"));
    twPlace(lblMeldung, 120, 30, 5475, 825);
    lblTitel = textLabel(picture1, QStringLiteral("#FF00FF"));
    // The older profile places the title lower and makes it shorter.
    if (u.profil().alteFenster) {
        twPlace(lblTitel, 60, 1080, 5505, 855);
    } else {
        twPlace(lblTitel, 60, 900, 5505, 1035);
    }

    twPlace(lblName, 930, 180, 3915, 315);
    lblName->setFont(arial(12, true));

    Image1 = schliessSymbol(5460, 60);
    connect(Image1, &KlickBild::clicked, this, &frmMsgJa::Image1_Click);
    lblNein = knopf(480, 2910, 2205, 375, QStringLiteral("Fenster schließen ohne Bestätigung"));
    connect(lblNein, &KlickBild::clicked, this, &frmMsgJa::lblNein_Click);
    lblJa = knopf(3330, 2880, 2175, 435, QStringLiteral("Bestätigen"));
    connect(lblJa, &KlickBild::clicked, this, &frmMsgJa::lblJa_Click);
}

void frmMsgJa::antworten(int antwort)
{
    // Both are written before accept, so whoever waits on the dialog already finds the answer.
    antwort_ = antwort;
    u_.MeldungsAntwort = antwort;
    accept();
}

bool frmMsgJa::taste(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        antworten(3);
        return true;
    case Qt::Key_J:
        antworten(1);
        return true;
    case Qt::Key_N:
        antworten(2);
        return true;
    default:
        // Any other key is left unhandled.
        return false;
    }
}

void frmMsgJa::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager: no answer.
    if (result() != QDialog::Accepted) {
        antwort_ = 3;
        u_.MeldungsAntwort = 3;
    }
    QDialog::closeEvent(event);
}

} // namespace shell
