/*
 * Builds a fixed-size key-help dialog painted with a background picture. The constructor sets up
 * the window, then zeilen lays out one key picture and one yellow caption per key, row by row, and
 * puts a red hint beside the last row. schliessenKnopf then places a clickable close picture in
 * the top-right corner. Because that picture is positioned from width(), the fixed size must be
 * set before schliessenKnopf runs.
 */
#include "knusperjagd/ui/frmTasten.h"

#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"

#include <QLabel>

namespace knusperjagd {

frmTasten::frmTasten(shell::Umgebung&, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tastenbelegung in knusper-jagd"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(shell::tw(8625), shell::tw(4740));
    shell::faerben(this, QPalette::Window, shell::bild("knusperjagd", "hintergrund.png"));
    // The palette brush from faerben is only painted when the widget fills its own background.
    setAutoFillBackground(true);

    zeilen();
    schliessenKnopf();
}

// The keys' pictures with what they do; the hint in red beside the last one.
void frmTasten::zeilen()
{
    struct Zeile {
        const char* bild;
        const char* text;
    };
    const Zeile zeilen[] = {
        {"taste_oben.png", "Begegt die Spielfigur nach oben"},
        {"taste_rechts.png", "Begegt die Spielfigur nach rechts"},
        {"taste_links.png", "Begegt die Spielfigur nach links"},
        {"taste_esc.png", "Beendet das Spiel"},
        {"taste_f1.png", "Spielanleitung"},
        {"taste_p.png", "Spielpause bzw. weiterspielen"},
    };
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(14);
    schrift.setBold(true);
    const Qt::Alignment links = Qt::AlignLeft | Qt::AlignVCenter;
    // Each row is 40 pixels high but placed 36 pixels below the previous one, so neighbouring rows
    // overlap by 4 pixels.
    int y = 94; // below the title of the background picture
    for (const Zeile& z : zeilen) {
        auto* bild = new QLabel(this);
        bild->setPixmap(shell::bild("knusperjagd", QLatin1String(z.bild)));
        bild->setGeometry(20, y, 44, 40);
        QLabel* text = shell::farbText(this, schrift, QStringLiteral("#FFE680"), links);
        text->setText(QString::fromUtf8(z.text));
        text->setGeometry(74, y, 230, 40);
        y += 36;
    }
    QFont klein = schrift;
    klein.setPixelSize(13);
    lblNurBereit = shell::farbText(this, klein, QStringLiteral("#FF3030"), links);
    // After the loop y has moved one step past the last row, so y - 36 is that row's top. With six
    // rows, y ends at 310 and the hint sits at 274, beside the pause key.
    lblNurBereit->setGeometry(300, y - 36, 270, 40);
    lblNurBereit->setText(QStringLiteral("Nur wenn »Mach Dich bereit« blinkt"));
}

void frmTasten::schliessenKnopf()
{
    imgSchliessen = new shell::KlickBild(this);
    imgSchliessen->setPixmap(shell::bild(QStringLiteral(":/shell/close.png")));
    imgSchliessen->setToolTip(QStringLiteral("schließen"));
    imgSchliessen->setCursor(shell::handCursor());
    imgSchliessen->adjustSize();
    // This keeps an 8-pixel margin from the right and top edges whatever the picture's size.
    imgSchliessen->move(width() - imgSchliessen->width() - 8, 8);
    // A click closes the dialog with accept.
    connect(imgSchliessen, &shell::KlickBild::clicked, this, &QDialog::accept);
}

} // namespace knusperjagd
