// The main window's controls at their design places.
#include "gevierttanz/ui/frmGevierttanz.h"

#include "cards/ui/CardCredits.h"
#include "cards/ui/KartenPlatz.h"
#include "cards/ui/PatienceMenues.h"
#include "gevierttanz/rules/Texte.h"
#include "gevierttanz/ui/Texte.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace gevierttanz {

namespace {

using shell::tw;
using shell::twPlace;

} // namespace

frmGevierttanz::frmGevierttanz(shell::Umgebung& u, platform::RandomSource& random)
    : QMainWindow(nullptr, shell::hauptfensterRahmen), u_(u), spiel_(random),
      datei_(u, texte::Datei, cards::StatistikForm::MitKartensatz,
             {texte::LesenFehlerOben, texte::LesenFehlerUnten, texte::SchreibenFehlerOben,
              texte::SchreibenFehlerUnten})
{
    setWindowIcon(QIcon(shell::bild(QStringLiteral(":/gevierttanz/icon.png"))));
    tisch();
    stapelUndAblage();
    tableau();
    anzeigen();
    beschriftungen();
    menues();
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmGevierttanz::Timer1_Timer);
    Timer3 = new QTimer(this);
    connect(Timer3, &QTimer::timeout, this, &frmGevierttanz::StartpfeilBlinken);
    setFixedSize(sizeHint());
}

// Modal windows still open go with the main window; their end must not resume the delay
// of a window that is half destroyed.
frmGevierttanz::~frmGevierttanz()
{
    for (QObject* kind : children()) {
        disconnect(kind, &QObject::destroyed, this, nullptr);
    }
}

void frmGevierttanz::tisch()
{
    shell::tischMitBild(this, 11070, 8565,
                        shell::bild(QStringLiteral(":/gevierttanz/hintergrund.png")));
}

// The stock with the red circle behind it, the waste and the four foundations.
void frmGevierttanz::stapelUndAblage()
{
    QWidget* t = centralWidget();
    Shape1 = new shell::KreisFlaeche(t, QColor(0xFF, 0, 0), QColor(0x80, 0, 0));
    twPlace(Shape1, 1770, 1200, 735, 825);
    imgTalon = cards::kartenPlatz(t, 1560, 930, spiel_.Kartensatz(), QStringLiteral("Talon"));
    connect(imgTalon, &shell::KlickBild::clicked, this, &frmGevierttanz::imgTalon_Click);
    imgDazwischen =
        cards::kartenPlatz(t, 2730, 930, spiel_.Kartensatz(), QStringLiteral("Zwischenablage"));
    connect(imgDazwischen, &shell::KlickBild::clicked, this, &frmGevierttanz::imgDazwischen_Click);
    const QPoint orte[kFundamente] = {{2700, 2760}, {2700, 4470}, {9750, 2700}, {9810, 4500}};
    for (std::size_t s = 0; s < imgAblage.size(); ++s) {
        imgAblage[s] = new QLabel(t);
        imgAblage[s]->move(tw(orte[s].x()), tw(orte[s].y()));
        cards::platzAnpassen(imgAblage[s], spiel_.Kartensatz());
    }
}

// The 20 places stand aside until the start-up lays them out.
void frmGevierttanz::tableau()
{
    QWidget* t = centralWidget();
    for (int i = 0; i < kPlaetze; ++i) {
        auto* platz = cards::kartenPlatz(t, 11500, 0, spiel_.Kartensatz());
        connect(platz, &shell::KlickBild::clicked, this, [this, i] { imgKarte_Click(i); });
        imgKarte[static_cast<std::size_t>(i)] = platz;
    }
}

void frmGevierttanz::PlaetzeAnordnen()
{
    for (int i = 0; i < kPlaetze; ++i) {
        const TwipPunkt ort = platzPosition(i);
        imgKarte[static_cast<std::size_t>(i)]->move(tw(ort.x), tw(ort.y));
    }
}

// The two plates with their digit places.
void frmGevierttanz::anzeigen()
{
    QWidget* t = centralWidget();
    const QString talon = QStringLiteral("Anzahl der Karten im Talon");
    const QString ablage = QStringLiteral("Anzahl der Karten in der Zwischenablage");
    Image1 = shell::bildLabel(t, shell::bild("gevierttanz", QStringLiteral("talon_tafel.png")),
                              1500, 7080, talon);
    Image2 = shell::bildLabel(t, shell::bild("gevierttanz", QStringLiteral("ablage_tafel.png")),
                              1500, 7830, ablage);
    struct Stelle {
        int left, top;
        const QString& tip;
    };
    const Stelle stellen[] = {
        {3840, 7950, ablage}, {3630, 7950, ablage}, {3810, 7200, talon}, {3600, 7200, talon}};
    for (std::size_t i = 0; i < imgDiggi.size(); ++i) {
        imgDiggi[i] = new QLabel(t);
        twPlace(imgDiggi[i], stellen[i].left, stellen[i].top, 210, 420);
        imgDiggi[i]->setToolTip(stellen[i].tip);
    }
}

// The title, blue over a yellow copy 30 twips above and left of it. Its column beside
// the tableau is narrow: the font fits the name into it.
void frmGevierttanz::titel()
{
    QWidget* t = centralWidget();
    const QString titel = QStringLiteral("Gevierttanz");
    // Whole pixel sizes from 29 down: three quarters of a point a step.
    constexpr qreal schritt = 0.75;
    qreal punkte = 29 * schritt;
    while (punkte > 10 * schritt &&
           QFontMetrics(shell::arial(punkte, true)).horizontalAdvance(titel) > tw(1140)) {
        punkte -= schritt;
    }
    Label1[0] = shell::klickDurchlaessig(
        shell::farbText(t, shell::arial(punkte, true), QStringLiteral("#FFC800")));
    twPlace(Label1[0], 9705, 300, 1230, 555);
    Label1[1] = shell::klickDurchlaessig(
        shell::farbText(t, shell::arial(punkte, true), QStringLiteral("#0000FF")));
    twPlace(Label1[1], 9735, 330, 1230, 555);
    for (QLabel* l : Label1) {
        l->setText(titel);
    }
}

// Title, card-picture note, start prompt and arrow, the labels over the painted buttons
// and the start button beside the table.
void frmGevierttanz::beschriftungen()
{
    QWidget* t = centralWidget();
    titel();
    Label2 = shell::klickDurchlaessig(
        shell::farbText(t, shell::arial(9, true), QStringLiteral("#0000FF")));
    twPlace(Label2, 4590, 7350, 6045, 795);
    Label2->setWordWrap(true);
    Label2->setText(cards::cardCreditLine());
    lblStart = shell::klickDurchlaessig(
        shell::farbText(t, shell::arial(9.75, true), QStringLiteral("#FF0000")));
    twPlace(lblStart, 1050, 5040, 1605, 555);
    lblStart->setWordWrap(true);
    lblStart->setText(QStringLiteral("Hier Klicken um zu beginnen !"));
    imgStart = new QLabel(t);
    twPlace(imgStart, 1290, 4080, 495, 360);
    cards::patienceKlickLabels(t, {lblSpielanleitung, {450, 1350}, [this] { mnuInfo_Click(1); }},
                               {lblNeu, {420, 3630}, [this] { cmdStart_Click(); }},
                               {lblEnde, {450, 5520}, [this] { lblEnde_Click(); }});
    cmdStart = new shell::ZugriffsKnopf(QString::fromUtf8(texte::SpielBeginnen), t);
    twPlace(cmdStart, 11500, 2000, 1485, 825);
    cmdStart->setFocusPolicy(Qt::NoFocus);
    connect(cmdStart, &QPushButton::clicked, this, &frmGevierttanz::cmdStart_Click);
}

} // namespace gevierttanz
