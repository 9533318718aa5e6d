/*
 * Builds the won/lost statistics window over a background picture: a title, count labels, the
 * StatistikBild bar chart, picture buttons for reset and OK, and two command buttons out of view,
 * placed slightly differently for the two variants. The counts are read through the held reference
 * on every paint, so the window always shows the counter's current values. The chart reports
 * through its gemalt hook whether it drew anything, and the window then hides the reset control.
 * Reset asks a yes/no question and calls the supplied callback only on answer 1; every path then
 * closes the window, which deletes itself.
 */
#include "cards/ui/frmStatistik.h"

#include "cards/ui/Texte.h"

#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace cards {

namespace {

using shell::tw;
using shell::twPlace;

// A bold Arial label of 16 pixels (12 points) in its colour, at a place in twips.
QLabel* textLabel(QWidget* parent, const QString& text, const char* farbe, int left, int top,
                  int width, int height)
{
    QLabel* label = shell::farbText(parent, shell::arial(12, true), QLatin1String(farbe),
                                    Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(text);
    twPlace(label, left, top, width, height);
    return label;
}

} // namespace

StatistikBild::StatistikBild(const StatistikZaehler& zaehler, QWidget* parent)
    : QWidget(parent), zaehler_(zaehler)
{
    setAutoFillBackground(true);
    // With auto-fill, the pale yellow Window colour is painted even when no bars are drawn.
    shell::faerben(this, QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
}

void StatistikBild::paintEvent(QPaintEvent*)
{
    // gemalt is told before the early return, so the window learns of empty statistics even though
    // nothing is painted.
    const auto balken = balkenAnteile(zaehler_);
    if (gemalt) {
        gemalt(balken.has_value());
    }
    if (!balken) {
        return;
    }
    QPainter p(this);
    // The box's own scale: 3 units wide from -0.5, 1.2 units high from 1.1 down.
    p.scale(width() / 3.0, -height() / 1.2);
    p.translate(0.5, -1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0xC0, 0x00));
    p.drawRect(QRectF(0, 0, 1, balken->gewonnen));
    p.setBrush(QColor(0xFF, 0x00, 0x00));
    p.drawRect(QRectF(1, 0, 1, balken->verloren));
}

frmStatistik::frmStatistik(shell::Umgebung& u, const StatistikZaehler& zaehler,
                           std::function<void()> zuruecksetzen, QWidget* parent,
                           StatistikVariante variante)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      u_(u), zaehler_(zaehler), zuruecksetzen_(std::move(zuruecksetzen)), variante_(variante)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Statistik"));
    const bool gevierttanz = variante_ == StatistikVariante::Gevierttanz;
    // The foundation variant is 90 twips wider.
    setFixedSize(tw(gevierttanz ? 5130 : 5040), tw(3300));
    shell::bildLabel(this, shell::bild("cards", QStringLiteral("statistik/hintergrund.png")), 0, 0);
    beschriftungen();
    knoepfe();
}

void frmStatistik::beschriftungen()
{
    Bezeichnung1 = textLabel(this, QStringLiteral("Statistik der bisherigen Spiele"), "#0000FF",
                             1350, 90, 3525, 315);
    Label[0] = textLabel(this, QStringLiteral("Gewonnen"), "#000000", 1320, 540, 1305, 315);
    Label[2] = textLabel(this, QStringLiteral("Verloren"), "#000000", 1410, 990, 1065, 315);
    LabelAnzahl[0] = textLabel(this, QStringLiteral("000"), "#00C000", 2730, 570, 615, 255);
    LabelAnzahl[1] = textLabel(this, QStringLiteral("000"), "#FF0000", 2730, 990, 495, 315);
    for (QLabel* anzahl : LabelAnzahl) {
        anzahl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The placed width becomes the minimum, so adjustSize in paintEvent never shrinks a count
        // below it.
        anzahl->setMinimumWidth(anzahl->width());
    }
    Bild = new StatistikBild(zaehler_, this);
    twPlace(Bild, 3570, 510, 1305, 2235);
    // Bild_Paint runs on each paint of the chart.
    Bild->gemalt = [this](bool gezeichnet) { Bild_Paint(gezeichnet); };
}

void frmStatistik::knoepfe()
{
    const bool gevierttanz = variante_ == StatistikVariante::Gevierttanz;
    lblClear = new shell::KlickBild(this);
    lblClear->setPixmap(shell::bild("cards", QStringLiteral("statistik/loeschen.png")));
    // Both picture buttons stand a little differently in the two variants.
    twPlace(lblClear, gevierttanz ? 900 : 930, 2010, 2205, 525);
    lblClear->setCursor(shell::handCursor());
    lblClear->setToolTip(QStringLiteral("Einträge zurücksetzen"));
    connect(lblClear, &shell::KlickBild::clicked, this, &frmStatistik::lblClear_Click);
    lblOk = new shell::KlickBild(this);
    lblOk->setPixmap(shell::bild("cards", QStringLiteral("statistik/ok.png")));
    twPlace(lblOk, gevierttanz ? 1050 : 1020, gevierttanz ? 2730 : 2700, 2145, 495);
    lblOk->setCursor(shell::handCursor());
    lblOk->setToolTip(QStringLiteral("Fenster schließen"));
    connect(lblOk, &shell::KlickBild::clicked, this, &frmStatistik::lblOk_Click);

    cmdClear = new shell::ZugriffsKnopf(QStringLiteral("Stastitik &zurücksetzen"), this);
    twPlace(cmdClear, 5430, 240, 2505, 525);
    shell::faerben(cmdClear, QPalette::Button, QColor(0xFF, 0xC0, 0xC0));
    connect(cmdClear, &QPushButton::clicked, this, &frmStatistik::cmdClear_Click);
    ButtonOK = new shell::ZugriffsKnopf(QStringLiteral("&OK"), this);
    twPlace(ButtonOK, 6300, 1560, 1335, 525);
    shell::faerben(ButtonOK, QPalette::Button, QColor(0xC0, 0xFF, 0xC0));
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &frmStatistik::ButtonOK_Click);
}

void frmStatistik::showEvent(QShowEvent* event)
{
    // The base handler runs first; Form_Activate then decides whether lblClear shows.
    QDialog::showEvent(event);
    Form_Activate();
}

void frmStatistik::Form_Activate()
{
    // Each activation starts from visible, so lblClear returns once there are counts again.
    lblClear->show();
    if (zaehler_.AnzahlGewonnen == 0 && zaehler_.AnzahlVerloren == 0) {
        lblClear->hide();
    }
}

void frmStatistik::paintEvent(QPaintEvent* event)
{
    // The texts are set on every paint of the dialog, so a change in the counter appears on the
    // next repaint.
    LabelAnzahl[0]->setText(QString::number(zaehler_.AnzahlGewonnen));
    LabelAnzahl[1]->setText(QString::number(zaehler_.AnzahlVerloren));
    for (QLabel* anzahl : LabelAnzahl) {
        anzahl->adjustSize();
    }
    QDialog::paintEvent(event);
}

// Without games the reset is hidden: the picture button here, the foundation
// patience's command button there.
void frmStatistik::Bild_Paint(bool gezeichnet)
{
    // Only hides; showing lblClear again is left to Form_Activate.
    if (gezeichnet) {
        return;
    }
    if (variante_ == StatistikVariante::Gevierttanz) {
        cmdClear->hide();
    } else {
        lblClear->hide();
    }
}

void frmStatistik::lblClear_Click()
{
    // With no games there is nothing to reset, so the window closes without asking.
    if (zaehler_.AnzahlGewonnen == 0 && zaehler_.AnzahlVerloren == 0) {
        close();
        return;
    }
    u_.SpieleSound(shell::Klang::Frage);
    // The counts are reset only on answer 1 and only when a callback was given; any other answer
    // simply closes the window.
    if (u_.Frage(texte::LoeschenOben, texte::LoeschenUnten) == 1 && zuruecksetzen_) {
        zuruecksetzen_();
    }
    close();
}

void frmStatistik::cmdClear_Click()
{
    lblClear_Click();
}

void frmStatistik::lblOk_Click()
{
    close();
}

void frmStatistik::ButtonOK_Click()
{
    lblOk_Click();
}

void frmStatistik::keyPressEvent(QKeyEvent* event)
{
    // Escape and F1 are handled here; every other key goes to QDialog, so Enter still reaches the
    // default ButtonOK.
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (event->key() == Qt::Key_F1) {
        u_.HandbuchOeffnen(texte::StatistikHandbuch);
    } else {
        QDialog::keyPressEvent(event);
    }
}

} // namespace cards
