// The main window's controls at their design places.
#include "kartenberg/ui/frmSpiel.h"

#include "cards/ui/KartenPlatz.h"
#include "cards/ui/PatienceMenues.h"

#include "kartenberg/ui/Texte.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Fenstertasten.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kartenberg {

namespace {

using shell::tw;
using shell::twPlace;

} // namespace

// Builds the table step by step and then fixes the window size. tisch() is the only step that gets
// the window itself; every later step builds on centralWidget(). The statistics file receives its
// name, its count form and the four read and write failure texts.
frmSpiel::frmSpiel(shell::Umgebung& u, platform::RandomSource& random)
    : QMainWindow(nullptr, shell::hauptfensterRahmen), u_(u), spiel_(random),
      datei_(u, "kartenberg.txt", cards::StatistikForm::Zaehler,
             {texte::LesenFehlerOben, texte::LesenFehlerUnten, texte::SchreibenFehlerOben,
              texte::SchreibenFehlerUnten})
{
    setWindowIcon(QIcon(shell::bild(QStringLiteral(":/kartenberg/icon.png"))));
    tisch();
    beschriftungen();
    stapelUndAblage();
    dreieck();
    anzeigen();
    knoepfe();
    menues();
    // Each timeout flips the start arrow through Timer1_Timer. The timer is not started here.
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmSpiel::Timer1_Timer);
    // Runs after all controls exist, so the size the layout asks for covers them all, and the user
    // cannot resize the window.
    setFixedSize(sizeHint());
    shell::escZumFenster(*this);
}

frmSpiel::~frmSpiel() = default;

// The table's size is given in the same units as twPlace, so x = 10500 used elsewhere lies beyond
// its 10200 width.
void frmSpiel::tisch()
{
    shell::tischMitBild(this, 10200, 7185,
                        shell::bild(QStringLiteral(":/kartenberg/hintergrund.png")));
}

// Talon with its circles beneath it, the two waste places with their markers, and the
// discard pile in its frame.
void frmSpiel::stapelUndAblage()
{
    QWidget* t = centralWidget();
    // Both circles sit at the same spot. kartenZeigen shows at most one of them, chosen by
    // kreis().
    Shape1[0] = new shell::KreisFlaeche(t, QColor(0x00, 0xFF, 0x00));
    Shape1[1] = new shell::KreisFlaeche(t, QColor(0xFF, 0x00, 0x00));
    for (QWidget* kreis : Shape1) {
        twPlace(kreis, 3510, 5130, 885, 765);
    }
    // Created after the circles, so the talon place lies over them.
    imgStapel = cards::kartenPlatz(t, 3390, 4830, spiel_.Kartensatz(), QStringLiteral("Talon"));
    connect(imgStapel, &shell::KlickBild::clicked, this, &frmSpiel::imgStapel_Click);
    imgOffen1 =
        cards::kartenPlatz(t, 4560, 4830, spiel_.Kartensatz(), QStringLiteral("Zwischenablage"));
    // Both waste places share imgOffen_Click and pass their own place number.
    connect(imgOffen1, &shell::KlickBild::clicked, this, [this] { imgOffen_Click(kOffen1); });
    imgOffen2 =
        cards::kartenPlatz(t, 5700, 4830, spiel_.Kartensatz(), QStringLiteral("Zwischenablage"));
    connect(imgOffen2, &shell::KlickBild::clicked, this, [this] { imgOffen_Click(kOffen2); });
    // One marker picture is loaded once and shared by both waste markers. The markers are created
    // after the places, so they lie over the cards.
    const QPixmap marke = shell::bild(QStringLiteral(":/kartenberg/markiert.png"));
    markoffen1 = new shell::KlickBild(t);
    markoffen1->setPixmap(marke);
    twPlace(markoffen1, 4860, 5220, 480, 480);
    connect(markoffen1, &shell::KlickBild::clicked, this, [this] { imgMarkiert_Click(kOffen1); });
    markoffen2 = new shell::KlickBild(t);
    markoffen2->setPixmap(marke);
    twPlace(markoffen2, 5970, 5280, 480, 480);
    connect(markoffen2, &shell::KlickBild::clicked, this, [this] { imgMarkiert_Click(kOffen2); });

    // The discard pile is a label inside a titled frame at the top right of the table, placed
    // relative to the frame.
    Frame1 = new QGroupBox(QStringLiteral("Ablage"), t);
    Frame1->setFont(shell::arial(9.75, true));
    twPlace(Frame1, 8910, 0, 1275, 2175);
    imgAblage = new QLabel(Frame1);
    imgAblage->move(tw(120), tw(270));
    // Sized to the current card set. platzGroessen repeats this for every card place when the set
    // changes.
    cards::platzAnpassen(imgAblage, spiel_.Kartensatz());
    imgAblage->setToolTip(QStringLiteral("Ablage"));
}

// The 28 places in index order, so that each row lies over the row above, then their
// markers over all of them.
void frmSpiel::dreieck()
{
    QWidget* t = centralWidget();
    // The loop runs from 0 to kDreieckPlaetze, so there are kDreieckPlaetze + 1 places. All start
    // at x = 10500, beyond the table. PlaetzeAnordnen moves places 1 and up into their rows, and
    // place 0 stays off the table.
    for (int i = 0; i <= kDreieckPlaetze; ++i) {
        auto* platz = cards::kartenPlatz(t, 10500, 0, spiel_.Kartensatz());
        // i is captured by value, so each place reports its own index.
        connect(platz, &shell::KlickBild::clicked, this, [this, i] { imgSpiel_Click(i); });
        imgSpiel[static_cast<std::size_t>(i)] = platz;
    }
    const QPixmap marke = shell::bild(QStringLiteral(":/kartenberg/markiert.png"));
    // Runs after all places are created, so every marker lies over every card. The markers stay
    // hidden until markerZeigen shows the selected ones.
    for (int i = 0; i <= kDreieckPlaetze; ++i) {
        auto* marker = new shell::KlickBild(t);
        marker->setPixmap(marke);
        twPlace(marker, 10500, 0, 480, 480);
        marker->hide();
        connect(marker, &shell::KlickBild::clicked, this, [this, i] { imgMarkiert_Click(i); });
        imgMarkiert[static_cast<std::size_t>(i)] = marker;
    }
}

// The three plates with their digit places.
void frmSpiel::anzeigen()
{
    QWidget* t = centralWidget();
    const QString ablage = QStringLiteral("Anzahl der Karten in der Ablage");
    const QString talon = QStringLiteral("Anzahl der Karten im Talon");
    const QString wert = QStringLiteral("Wert der markierten Karte");
    // The plates are created before the digits, so the digits lie over them.
    Image4 = shell::bildLabel(t, shell::bild("kartenberg", QStringLiteral("ablage_tafel.png")),
                              7140, 4590, ablage);
    Image1 = shell::bildLabel(t, shell::bild("kartenberg", QStringLiteral("talon_tafel.png")), 7170,
                              5310, talon);
    Image5 = shell::bildLabel(t, shell::bild("kartenberg", QStringLiteral("wert_tafel.png")), 7200,
                              6000, wert);
    struct Stelle {
        int left, top;
        // A reference to one of the three tool tip strings above, which outlive the loop that uses
        // it.
        const QString& tip;
    };
    // Same order as imgDiggi, units first. In each pair the unit sits to the right, for example
    // 9540 against 9330 for the value.
    const Stelle stellen[] = {{9540, 6120, wert},  {9330, 6120, wert},   {9510, 5430, talon},
                              {9270, 5430, talon}, {9510, 4710, ablage}, {9240, 4710, ablage}};
    for (std::size_t i = 0; i < imgDiggi.size(); ++i) {
        imgDiggi[i] = new QLabel(t);
        twPlace(imgDiggi[i], stellen[i].left, stellen[i].top, 210, 420);
        imgDiggi[i]->setToolTip(stellen[i].tip);
    }
}

void frmSpiel::beschriftungen()
{
    QWidget* t = centralWidget();
    // The two titles share text and size. The yellow one is 30 units further left and is created
    // first, so the blue one lies over it and leaves the yellow edge visible.
    Label1[0] = shell::farbText(t, shell::arial(18, true), QStringLiteral("#FFFF80"));
    twPlace(Label1[0], 1530, 450, 2400, 525);
    Label1[1] = shell::farbText(t, shell::arial(18, true), QStringLiteral("#0000FF"));
    twPlace(Label1[1], 1560, 450, 2400, 525);
    for (QLabel* titel : Label1) {
        titel->setText(QStringLiteral("Kartenberg"));
    }
    // The instructions label opens info entry 1, and the other two labels run the same actions as
    // the new-round and quit buttons.
    cards::patienceKlickLabels(t, {lblSpielanleitung, {450, 1380}, [this] { mnuInfo_Click(1); }},
                               {lblNeu, {450, 3660}, [this] { NeuesSpiel(); }},
                               {lblEnde, {480, 5520}, [this] { cmdEnde_Click(); }});
    // Empty at first. StartpfeilBlinken sets its picture on each tick.
    imgStart = new QLabel(t);
    twPlace(imgStart, 1290, 4080, 480, 480);
    lblStart = shell::farbText(t, shell::arial(9.75, true), QStringLiteral("#FF0000"));
    twPlace(lblStart, 930, 5010, 1605, 555);
    lblStart->setText(QStringLiteral("Hier Klicken um zu beginnen !"));
    // Lets the prompt break over the lines of its box.
    lblStart->setWordWrap(true);
    // Recoloured by the status line's colour: a palette colour, not a style.
    lblMelde = new QLabel(t);
    lblMelde->setFont(shell::arial(11.25, true));
    lblMelde->setAlignment(Qt::AlignCenter);
    twPlace(lblMelde, 1740, 6690, 7275, 315);
}

void frmSpiel::knoepfe()
{
    QWidget* t = centralWidget();
    cmdNeu = new shell::ZugriffsKnopf(QStringLiteral("&Neue Spielrunde"), t);
    // The buttons lie at x of 12270 and above, beyond the 10200 table. kartenZeigen shows or hides
    // cmdNeu together with shpNeu.
    twPlace(cmdNeu, 12330, 3090, 1485, 825);
    shell::faerben(cmdNeu, QPalette::Button, QColor(0xC0, 0xFF, 0xC0));
    connect(cmdNeu, &QPushButton::clicked, this, &frmSpiel::NeuesSpiel);
    shpNeu = shell::flaeche(t, 12570, 3870, 1455, 795, QColor(0x00, 0x80, 0x00));
    cmdEnde = new shell::ZugriffsKnopf(QStringLiteral("B&eenden"), t);
    twPlace(cmdEnde, 12270, 1560, 1455, 885);
    shell::faerben(cmdEnde, QPalette::Button, QColor(0xFF, 0xC0, 0xC0));
    connect(cmdEnde, &QPushButton::clicked, this, &frmSpiel::cmdEnde_Click);
    shpEnde = shell::flaeche(t, 12270, 2550, 1365, 795, QColor(0xFF, 0x00, 0x00));
    for (QPushButton* knopf : {cmdNeu, cmdEnde}) {
        // The buttons never take keyboard focus, so key presses stay with the window.
        knopf->setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace kartenberg
