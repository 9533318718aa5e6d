// The main window's controls at their design places.
#include "stapelwacht/ui/frmSpielfeld.h"

#include "cards/ui/PatienceMenues.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Fenstertasten.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"
#include "stapelwacht/ui/Texte.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace stapelwacht {

namespace {

using shell::arial;
using shell::twPlace;

} // namespace

// Builds the table in a fixed order, since Qt draws later siblings over earlier ones: the
// background and lines first, then the displays, the 28 places, the labels, the next-round offer,
// the buttons and the menus. Both arrow timers are created stopped, and the window is fixed at its
// size hint.
frmSpielfeld::frmSpielfeld(shell::Umgebung& u, platform::RandomSource& random)
    : QMainWindow(nullptr, shell::hauptfensterRahmen), u_(u), spiel_(random)
{
    setWindowIcon(QIcon(shell::bild("stapelwacht", QStringLiteral("icon.png"))));
    tisch();
    anzeigen();
    karten();
    beschriftungen();
    naechsteRunde();
    knoepfe();
    menues();
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmSpielfeld::Timer1_Timer);
    Timer2 = new QTimer(this);
    connect(Timer2, &QTimer::timeout, this, &frmSpielfeld::Timer2_Timer);
    setFixedSize(sizeHint());
    shell::escZumFenster(*this);
}

frmSpielfeld::~frmSpielfeld() = default;

// The background picture from the top left corner and the decoration lines.
void frmSpielfeld::tisch()
{
    // 13155 by 6210 twips, which at 15 twips a pixel is 877 by 414 pixels.
    QWidget* flaecheTisch = shell::tischMitBild(
        this, 13155, 6210, shell::bild("stapelwacht", QStringLiteral("hintergrund.png")));
    const QColor linie(0x6e, 0x52, 0x18);
    // Line1 runs down from the corner 5580, 3810, 15 twips wide and 1410 long (5220 - 3810); Line2
    // runs right from the same corner, 6870 long (12450 - 5580).
    Line1 = shell::flaeche(flaecheTisch, 5580, 3810, 15, 5220 - 3810, linie);
    Line2 = shell::flaeche(flaecheTisch, 5580, 3810, 12450 - 5580, 15, linie);
}

// The frames of the four displays with their digit places.
void frmSpielfeld::anzeigen()
{
    QWidget* t = centralWidget();
    const QString runde = QStringLiteral("Aktuelle Spielrunde");
    const QString maxRunden = QStringLiteral("Anzahl der max. Spielrunden");
    const QString talon = QStringLiteral("Anzahl der Karten im Talon");
    const QString punkte = QStringLiteral("Gesamtpunktzahl");
    Image3 = shell::bildLabel(t, shell::bild("stapelwacht", QStringLiteral("runde.png")), 5730,
                              3930, runde);
    Image4 = shell::bildLabel(t, shell::bild("stapelwacht", QStringLiteral("max_runden.png")), 5760,
                              4620, maxRunden);
    Image2 = shell::bildLabel(t, shell::bild("stapelwacht", QStringLiteral("talon.png")), 9390,
                              3900, talon);
    Image1 = shell::bildLabel(t, shell::bild("stapelwacht", QStringLiteral("punkte.png")), 9390,
                              4620, punkte);

    struct Stelle {
        int links, oben;
        // Refers to the four local strings above, which outlive both arrays.
        const QString& tip;
    };
    // Units come first in each pair, and the tens digit sits one digit width of 210 twips to the
    // left, as 8040 and 7830 show.
    const Stelle diggi[] = {{8040, 4050, runde},     {7830, 4050, runde},  {8100, 4740, maxRunden},
                            {7890, 4740, maxRunden}, {11730, 4020, talon}, {11520, 4020, talon}};
    // Units at 11850, each higher digit 210 twips further left; only the units digit sits 30 twips
    // lower.
    const Stelle stellen[] = {{11850, 4740, punkte}, {11580, 4710, punkte}, {11370, 4710, punkte},
                              {11160, 4710, punkte}, {10950, 4710, punkte}, {10740, 4710, punkte}};
    // Both arrays have six entries, so one loop builds the counters and the score.
    for (std::size_t i = 0; i < 6; ++i) {
        imgDiggi[i] = new QLabel(t);
        twPlace(imgDiggi[i], diggi[i].links, diggi[i].oben, 210, 420);
        imgDiggi[i]->setToolTip(diggi[i].tip);
        imgPunkte[i] = new QLabel(t);
        twPlace(imgPunkte[i], stellen[i].links, stellen[i].oben, 210, 420);
        imgPunkte[i]->setToolTip(stellen[i].tip);
    }
}

// The 28 places in index order, so that each row lies over the row above; then the
// talon, the open pile and the hidden card-number labels.
void frmSpielfeld::karten()
{
    QWidget* t = centralWidget();
    // Every place starts at 0, 0; kartenZeigen and KartenPlaetzeAnordnen move it. Creating the
    // places in index order puts each later row over the earlier one.
    for (int i = 0; i < PlatzAnzahl; ++i) {
        auto* platz = new shell::KlickBild(t);
        twPlace(platz, 0, 0, 1065, 1425);
        connect(platz, &shell::KlickBild::clicked, this, [this, i] { imgKarte_Click(i); });
        imgKarte[static_cast<std::size_t>(i)] = platz;
    }
    imgTalon = new shell::KlickBild(t);
    twPlace(imgTalon, 3270, 3870, 1065, 1425);
    connect(imgTalon, &shell::KlickBild::clicked, this, &frmSpielfeld::imgTalon_Click);
    imgFrei = new shell::KlickBild(t);
    twPlace(imgFrei, 4380, 3870, 1065, 1425);
    connect(imgFrei, &shell::KlickBild::clicked, this, &frmSpielfeld::imgFrei_Click);
    // All PlatzAnzahl + 1 labels share one hidden spot; the last holds the open card's number.
    for (QLabel*& label : lblKarte) {
        label = new QLabel(t);
        twPlace(label, 14490, 360, 225, 255);
        label->hide();
    }
}

// The labels over the painted buttons, the start arrow and its prompt, the credit.
void frmSpielfeld::beschriftungen()
{
    QWidget* t = centralWidget();
    cards::patienceKlickLabels(
        t, {lblSpielanleitung, {480, 1350}, [this] { lblSpielanleitung_Click(); }},
        {lblNeu, {480, 3690}, [this] { lblNeu_Click(); }},
        {lblEnde, {480, 5520}, [this] { lblEnde_Click(); }});
    imgStart = new QLabel(t);
    twPlace(imgStart, 1470, 4050, 480, 480);
    lblStart = shell::farbText(t, arial(9.75, true), QStringLiteral("#FF0000"));
    twPlace(lblStart, 1560, 4590, 1605, 555);
    lblStart->setText(QString::fromUtf8(texte::HierKlicken));
    // Lets the prompt break onto a second line inside its 1605 by 555 twip box.
    lblStart->setWordWrap(true);
    Label3 = shell::farbText(t, shell::schrift(8.25, true, QStringLiteral("MS Sans Serif")),
                             QStringLiteral("#0000FF"));
    twPlace(Label3, 1530, 5760, 6885, 375);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// The offer of the next round: its button, the arrow and the two message labels.
void frmSpielfeld::naechsteRunde()
{
    QWidget* t = centralWidget();
    // zustandZeigen shows this button only between rounds; its click starts a new round through
    // cmdNeu_Click.
    imgNaechsterLevel = shell::bildKnopf(
        t, 3210, 5490, 2865, 630, shell::bild("stapelwacht", QStringLiteral("naechster_level.png")),
        QStringLiteral("Nächste Spielrunde beginnen"));
    connect(imgNaechsterLevel, &shell::KlickBild::clicked, this,
            &frmSpielfeld::imgNaechsterLevel_Click);
    // Gets no picture here; ZeigeNextLevel sets the arrow frames while Timer2 runs.
    imgNextLevel = new QLabel(t);
    twPlace(imgNextLevel, 6150, 5610, 735, 525);
    // lblInfo1 in blue and lblInfo2 in red take their texts from the rules in zustandZeigen.
    lblInfo1 = shell::farbText(t, arial(12, true), QStringLiteral("#0000FF"));
    twPlace(lblInfo1, 6960, 5490, 2895, 675);
    lblInfo2 = shell::farbText(t, arial(12, true), QStringLiteral("#FF0000"));
    twPlace(lblInfo2, 9150, 5460, 3075, 765);
}

void frmSpielfeld::knoepfe()
{
    QWidget* t = centralWidget();
    // The first label comes from the rules; zustandZeigen refreshes it after every command.
    cmdNeu = new QPushButton(QString::fromUtf8(spiel_.cmdNeuText()), t);
    // At x 15000, past the table's 13155-twip width, so the button lies outside the visible table.
    twPlace(cmdNeu, 15000, 2310, 1605, 1005);
    cmdNeu->setStyleSheet(QStringLiteral("background: #C0FFC0;"));
    connect(cmdNeu, &QPushButton::clicked, this, &frmSpielfeld::cmdNeu_Click);
    shpNeu = shell::flaeche(t, 15060, 3600, 1635, 945, QColor(0x00, 0x80, 0x00));
    cmdEnde = new QPushButton(QStringLiteral("B&eenden"), t);
    twPlace(cmdEnde, 15180, 210, 1245, 945);
    cmdEnde->setStyleSheet(QStringLiteral("background: #FFC080;"));
    connect(cmdEnde, &QPushButton::clicked, this, &frmSpielfeld::cmdEnde_Click);
    Shape1 = shell::flaeche(t, 15120, 1230, 1245, 1005, QColor(0xFF, 0x00, 0x00));
    // With NoFocus neither button takes the keyboard focus when clicked.
    for (QPushButton* knopf : {cmdNeu, cmdEnde}) {
        knopf->setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace stapelwacht
