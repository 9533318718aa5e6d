// The main window's controls at their design places, and how it shows the rules' state.
#include "ziffernhof/ui/frmZiffernhof.h"

#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace ziffernhof {

namespace {

using shell::tw;
using shell::twPlace;

// Maps each cell fill to its colour; any value outside the listed fills falls back to white.
QColor farbe(Fuellung f)
{
    switch (f) {
    case Fuellung::Weiss:
        return {0xFF, 0xFF, 0xFF};
    case Fuellung::Grau:
        return {0xE0, 0xE0, 0xE0};
    case Fuellung::Gelb:
        return {0xFF, 0xFF, 0xC0};
    case Fuellung::Gruen:
        return {0x80, 0xFF, 0x80};
    case Fuellung::Rot:
        return {0xFF, 0x80, 0x80};
    }
    return Qt::white;
}

} // namespace

// Lays out a fixed window on a picture of 8835 by 4875 twips; the size is fixed only after every
// control and menu exists, so the size hint covers them all.
frmZiffernhof::frmZiffernhof(shell::Umgebung& u, platform::RandomSource& zufall,
                             const platform::Clock& uhr)
    : QMainWindow(nullptr, shell::hauptfensterRahmen), u_(u), spiel_(zufall, uhr)
{
    setWindowIcon(QIcon(shell::bild("ziffernhof", QStringLiteral("icon.png"))));
    QWidget* flaeche =
        shell::tischMitBild(this, 8835, 4875, shell::bild("ziffernhof", "hintergrund.png"));
    // The blue shadow (i = 1) is made first, so the yellow title made after it stacks above; the
    // shadow sits 30 twips left of and below the title.
    for (int i : {1, 0}) {
        QLabel* titel =
            shell::farbText(flaeche, shell::arial(20.25, true),
                            i == 0 ? QStringLiteral("#FFFF80") : QStringLiteral("#0000FF"),
                            Qt::AlignLeft | Qt::AlignVCenter);
        titel->setText(QStringLiteral("Ziffernhof"));
        titel->adjustSize();
        Label3[static_cast<std::size_t>(i)] = titel;
    }
    Label3[0]->move(tw(3390), tw(240));
    Label3[1]->move(tw(3360), tw(270));
    brett();
    knoepfe();
    anzahlen();
    menues();
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmZiffernhof::Timer1_Timer);
    setFixedSize(sizeHint());
}

frmZiffernhof::~frmZiffernhof() = default;

// The board and its sixteen cells, each a label on its rectangle.
void frmZiffernhof::brett()
{
    picZahlen = new QLabel(centralWidget());
    twPlace(picZahlen, 3450, 1260, 2715, 2745);
    picZahlen->setPixmap(shell::bild("ziffernhof", QStringLiteral("brett.png")));
    // Twip offsets of the cells inside the board picture. FeldLage gives 1-based rows and columns,
    // hence the - 1; for example row 2, column 3 puts the cell at 1380, 690, and every cell is 645
    // twips square.
    const std::array<int, 4> spalten{30, 660, 1380, 2010};
    const std::array<int, 4> reihen{60, 690, 1410, 2040};
    for (int i = 0; i < FeldAnzahl; ++i) {
        int reihe = 0;
        int spalte = 0;
        FeldLage(i, reihe, spalte);
        const auto index = static_cast<std::size_t>(i);
        shpZahl[index] =
            shell::flaeche(picZahlen, spalten[static_cast<std::size_t>(spalte - 1)],
                           reihen[static_cast<std::size_t>(reihe - 1)], 645, 645, Qt::white);
        shpZahl[index]->setFrameStyle(QFrame::Box | QFrame::Plain);
        shell::faerben(shpZahl[index], QPalette::WindowText, QColor(0x50, 0x38, 0x20));
        // The digit label fills its frame, so a click anywhere in the cell reaches lblZahl_Click
        // with that cell's index.
        lblZahl[index] = new shell::KlickBild(shpZahl[index]);
        lblZahl[index]->setGeometry(shpZahl[index]->rect());
        lblZahl[index]->setFont(shell::arial(26.25, true));
        lblZahl[index]->setAlignment(Qt::AlignCenter);
        shell::faerben(lblZahl[index], QPalette::WindowText, QColor(0x10, 0x10, 0x40),
                       QColor(0x50, 0x50, 0x60));
        connect(lblZahl[index], &shell::KlickBild::clicked, this, [this, i] { lblZahl_Click(i); });
    }
}

// The labels over the four painted buttons, the start arrow and the status line.
void frmZiffernhof::knoepfe()
{
    QWidget* f = centralWidget();
    // Each button is a transparent clickable area in twips over the painted background, carrying
    // only a tooltip.
    lblProbe = shell::bildKnopf(f, 210, 1440, 2865, 585, {},
                                QStringLiteral("Prüfen ob alles richtig eingegen wurde"));
    connect(lblProbe, &shell::KlickBild::clicked, this, &frmZiffernhof::lblProbe_Click);
    lblErgibt = shell::bildKnopf(f, 330, 2220, 2805, 525, {},
                                 QStringLiteral("Die gesuchte Lösung anzeigen"));
    connect(lblErgibt, &shell::KlickBild::clicked, this, &frmZiffernhof::lblErgibt_Click);
    lblNeu =
        shell::bildKnopf(f, 390, 3000, 2745, 525, {}, QStringLiteral("Ein neues Spiel beginnen"));
    connect(lblNeu, &shell::KlickBild::clicked, this, &frmZiffernhof::lblNeu_Click);
    lblEnde =
        shell::bildKnopf(f, 270, 3720, 1935, 555, {}, QStringLiteral("Beenden von Ziffernhof"));
    connect(lblEnde, &shell::KlickBild::clicked, this, &frmZiffernhof::lblEnde_Click);
    imgBeginnen = new QLabel(f);
    twPlace(imgBeginnen, 2400, 3750, 360, 495);
    lblMeldungen = shell::farbText(f, shell::arial(9.75, true), QStringLiteral("#0000C0"));
    twPlace(lblMeldungen, 2790, 4140, 5145, 675);
}

// The five count pictures and, at the same places, the pictures of the chosen count.
void frmZiffernhof::anzahlen()
{
    QWidget* f = centralWidget();
    // Picture i stands for i + 4 cells; for example i = 2 loads zahl_6.png and wahl_6.png, with
    // the tooltip "6 von 16 Zahlen".
    for (int i = 0; i < 5; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const QString n = QString::number(i + 4);
        imgZahl[index] = new shell::KlickBild(f);
        imgZahl[index]->setPixmap(
            shell::bild("ziffernhof", QStringLiteral("zahl_") + n + QStringLiteral(".png")));
        imgZahl[index]->resize(tw(2175), tw(480));
        imgZahl[index]->setCursor(shell::handCursor());
        imgZahl[index]->setToolTip(n + QStringLiteral(" von 16 Zahlen"));
        connect(imgZahl[index], &shell::KlickBild::clicked, this, [this, i] { imgZahl_Click(i); });
        imgZahlWahl[index] = new QLabel(f);
        imgZahlWahl[index]->setPixmap(
            shell::bild("ziffernhof", QStringLiteral("wahl_") + n + QStringLiteral(".png")));
        imgZahlWahl[index]->resize(tw(2175), tw(480));
        if (i < 4) {
            imgZahlWahl[index]->setToolTip(
                QStringLiteral("Gewählte Anzahl der zu ratender Zahlen"));
        }
    }
    imgZahl[0]->move(tw(6360), tw(1050));
}

// Shows the rules' state: cells, colours, status line, menus, count and arrow.
void frmZiffernhof::zeigen()
{
    felderZeigen();
    lblMeldungen->setText(QString::fromStdString(spiel_.lblMeldungen()));
    mnuSpiel[2]->setEnabled(spiel_.PruefenMenue());
    mnuSpiel[3]->setEnabled(spiel_.LoesungMenue());
    // Index of the chosen count; for example 7 open gives 3, which hides count picture 3, shows
    // its chosen picture and checks option 3.
    const int gewaehlt = spiel_.AnzahlOffen() - 4;
    for (int i = 0; i < 5; ++i) {
        const auto index = static_cast<std::size_t>(i);
        imgZahl[index]->setVisible(i != gewaehlt);
        imgZahlWahl[index]->setVisible(i == gewaehlt);
        mnuOption[index]->setChecked(i == gewaehlt);
    }
    startpfeilZeigen();
}

void frmZiffernhof::felderZeigen()
{
    for (std::size_t i = 0; i < lblZahl.size(); ++i) {
        const Feld& feld = spiel_.Felder()[i];
        // A digit of 0 leaves the cell blank.
        lblZahl[i]->setText(feld.ziffer == 0 ? QString() : QString::number(feld.ziffer));
        // A disabled cell gets no clicks, which is how solved and shown boards refuse input.
        lblZahl[i]->setEnabled(feld.aktiv);
        shell::faerben(shpZahl[i], QPalette::Window, farbe(feld.fuellung));
    }
}

// The arrow blinks every 400 ms while no puzzle is played; stopped, it is hidden.
void frmZiffernhof::startpfeilZeigen()
{
    // Stopping clears the picture rather than hiding the label, and start is only called when the
    // timer is idle, so repeated calls don't restart the 400 ms period.
    if (!spiel_.StartpfeilBlinkt()) {
        Timer1->stop();
        imgBeginnen->clear();
    } else if (!Timer1->isActive()) {
        Timer1->start(StartpfeilTakt);
    }
}

void frmZiffernhof::StartBlinkt()
{
    // The step alternates 0 and 1, starting from 0, so the first tick shows pfeil1.png and the
    // next pfeil0.png.
    blinkSchritt_ = blinkSchritt_ == 1 ? 0 : blinkSchritt_ + 1;
    imgBeginnen->setPixmap(shell::bild("ziffernhof", QStringLiteral("pfeil") +
                                                         QString::number(blinkSchritt_) +
                                                         QStringLiteral(".png")));
}

} // namespace ziffernhof
