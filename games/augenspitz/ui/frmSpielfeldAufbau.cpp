// The controls of the main window at their design places, and the menus.
#include "augenspitz/ui/frmSpielfeld.h"

#include "augenspitz/rules/Texte.h"
#include "augenspitz/ui/frmBilder.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Menues.h"
#include "shell/ui/Twips.h"
#include "shell/ui/frmDigital.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

namespace augenspitz {

namespace {

using shell::arial;
using shell::twPlace;

// Size of the central area in twips; shell::tw converts twips to pixels.
constexpr int Breite = 10350;
constexpr int Hoehe = 6840;
// Side of every die picture in twips.
constexpr int WuerfelTwips = 900;
// Top of the computer players' rows in Picture1, twips.
constexpr std::array<int, 3> ZeilenOben{210, 2160, 4110};

// The widget's own back colour, filled behind its children.
void faerben(QWidget* widget, const QColor& farbe)
{
    // Without autoFillBackground the palette's window colour would not be painted behind the
    // children.
    widget->setAutoFillBackground(true);
    shell::faerben(widget, QPalette::Window, farbe);
}

// An empty label at a place in twips, for a picture.
QLabel* bildPlatz(QWidget* parent, int left, int top, int width, int height)
{
    // The parent owns the label.
    auto* label = new QLabel(parent);
    twPlace(label, left, top, width, height);
    return label;
}

QLabel* text(QWidget* parent, int left, int top, int width, int height, const QFont& font,
             const char* colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel* label = shell::farbText(parent, font, QLatin1String(colour), align);
    twPlace(label, left, top, width, height);
    return label;
}

shell::KlickBild* knopf(QWidget* parent, int left, int top, int width, int height,
                        const QString& datei, const char* tip, const QPixmap& gedrueckt = {})
{
    // Pictures are loaded from the augenspitz set; a button without a pressed picture gets an
    // empty pixmap.
    return shell::bildKnopf(parent, left, top, width, height, shell::bild("augenspitz", datei),
                            QString::fromUtf8(tip), gedrueckt);
}

// A plate "Guthaben" with the two digit places of a credit in its window.
void guthaben(QWidget* parent, int left, int top, bool klein, QLabel*& einer, QLabel*& zehner)
{
    // The small plate is 1500 by 480 twips and the large one 2250 by 510.
    QLabel* platte = bildPlatz(parent, left, top, klein ? 1500 : 2250, klein ? 480 : 510);
    platte->setPixmap(shell::bild("augenspitz", klein ? QStringLiteral("guthaben_klein.png")
                                                      : QStringLiteral("guthaben.png")));
    platte->setToolTip(QStringLiteral("Guthaben"));
    // Example: the user's large plate at 300, 4410 puts tens at 1935 and units at 2175, both at
    // top 4455. A small plate at 3210 puts tens at 4125 and units at 4365, 30 below its top.
    const int zehnerLinks = left + (klein ? 915 : 1635);
    const int oben = top + (klein ? 30 : 45);
    // zehner and einer are references into imgDiggi, so the labels are stored in the window's
    // array.
    zehner = bildPlatz(parent, zehnerLinks, oben, 210, 420);
    einer = bildPlatz(parent, zehnerLinks + 240, oben, 210, 420);
}

} // namespace

void frmSpielfeld::aufbauen()
{
    // The fixed size of the central area is what the constructor's sizeHint then fixes for the
    // window.
    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(shell::tw(Breite), shell::tw(Hoehe));
    setCentralWidget(flaeche);
    faerben(flaeche, QColor(238, 227, 196));
    // Bowl and band are placed without a stored pointer; the central area owns them.
    bildPlatz(flaeche, 135, 1815, 4740, 1725)
        ->setPixmap(shell::bild("augenspitz", QStringLiteral("schale.png")));
    bildPlatz(flaeche, 135, 6255, 10080, 480)
        ->setPixmap(shell::bild("augenspitz", QStringLiteral("band.png")));
    text(flaeche, 300, 1560, 1200, 240, arial(9, true), "#463418")->setText(QStringLiteral("Wurf"));
    text(flaeche, 1650, 1560, 3000, 240, arial(9, true), "#463418")
        ->setText(QStringLiteral("Deine Zahl"));

    // The pale title is created first, 30 twips right and down. The blue one created after it is
    // stacked above it, so the pale copy shows as a shadow.
    Label1[1] = text(flaeche, 330, 150, 4800, 750, arial(26, true), "#FFFFC0");
    Label1[0] = text(flaeche, 300, 120, 4800, 750, arial(26, true), "#0000C0");
    for (QLabel* titel : Label1) {
        titel->setText(QStringLiteral("Augenspitz"));
    }
    Line1 = new QFrame(flaeche);
    twPlace(Line1, 5280, 120, 30, 6000);
    faerben(Line1, Qt::blue);
    // The sub-builders use centralWidget, which is set above.
    spielerAufbauen();
    computerAufbauen();
    knoepfeAufbauen();
    menuesAufbauen();

    // The timers come after the controls; verbinden needs every pointer set, so it runs last.
    timDrehen = new QTimer(this);
    timZeit = new QTimer(this);
    timComputerDrehe = new QTimer(this);
    timComputerStopp = new QTimer(this);
    timStart = new QTimer(this);
    verbinden();
}

void frmSpielfeld::spielerAufbauen()
{
    QWidget* flaeche = centralWidget();
    // imgWurf[1..3] are units, tens and hundreds of the user's number, with units at the far
    // right.
    constexpr std::array<int, 4> links{300, 3750, 2700, 1650}; // die, units, tens, hundreds
    for (std::size_t i = 0; i < links.size(); ++i) {
        imgWurf[i] = bildPlatz(flaeche, links[i], 1950, WuerfelTwips, WuerfelTwips);
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        // Each choice button stands under the number place with the same index: 1 under units, 3
        // under hundreds.
        imgAuswahl[i] =
            knopf(flaeche, links[i], 2940, WuerfelTwips, 390, "auswahl.png", "Anzahl wählen");
    }
    imgAuswahlTreffen = bildPlatz(flaeche, 1080, 2955, 495, 360);
    imgWuerfeln = knopf(flaeche, 1650, 3660, 3000, 540, "wuerfeln.png", "Würfeln");
    // It shares imgWuerfeln's place; zeigen sets each button's visibility from the rules.
    imgNaechsterLevel =
        knopf(flaeche, 1650, 3660, 3000, 540, "naechster_level.png", "Nächsten Level spielen");
    imgNeuerWurf = bildPlatz(flaeche, 1080, 3750, 495, 360);
    // The user's credit fills imgDiggi 0 (units) and 1 (tens).
    guthaben(flaeche, 300, 4410, false, imgDiggi[0], imgDiggi[1]);
    lblInfo = text(flaeche, 300, 5850, 4950, 330, arial(9.75, true), "#A00000");
    // lblGewonnen spans the band under both halves, centred.
    lblGewonnen = text(flaeche, 300, 6315, 9750, 390, arial(12, true), "#0000C0", Qt::AlignCenter);
}

void frmSpielfeld::computerAufbauen()
{
    // Picture1 covers the right half from 5400 twips; row tops in ZeilenOben are relative to it.
    Picture1 = new QWidget(centralWidget());
    twPlace(Picture1, 5400, 0, 4950, 6180);
    faerben(Picture1, QColor(226, 222, 208));
    const QPixmap schale = shell::bild("augenspitz", QStringLiteral("schale_computer.png"));
    // One bowl per row, 345 twips below the row's top.
    for (int oben : ZeilenOben) {
        bildPlatz(Picture1, 75, oben + 345, 4770, 1125)->setPixmap(schale);
    }
    // Pointers to members let one loop fill all three computer players.
    const std::array<std::array<QLabel*, 3>*, 3> plaetze{&imgHelga, &imgKonrad, &imgMarlene};
    const std::array<QLabel**, 3> wurfTexte{&lblHelga, &lblKonrad, &lblMarlene};
    for (std::size_t k = 0; k < 3; ++k) {
        const int oben = ZeilenOben[k];
        Label2[k] = text(Picture1, 240, oben, 2250, 330, arial(12, true), "#000080");
        // SpielerNamen is indexed from 1, so computer row k takes name k + 1.
        const std::string_view name = texte::SpielerNamen[k + 1];
        Label2[k]->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        // Row k's credit goes into imgDiggi 2k+2 (units) and 2k+3 (tens): row 0 into 2 and 3, row
        // 2 into 6 and 7.
        guthaben(Picture1, 3210, oben - 45, true, imgDiggi[2 * k + 2], imgDiggi[2 * k + 3]);
        // Design places; ComputerWuerfelAnordnen lays them out.
        imgWurf[k + 4] =
            bildPlatz(Picture1, k == 0 ? 240 : 0, oben + 450, WuerfelTwips, WuerfelTwips);
        for (std::size_t i = 0; i < 3; ++i) {
            (*plaetze[k])[i] = bildPlatz(Picture1, k == 0 && i == 2 ? 1500 : 0, oben + 450,
                                         WuerfelTwips, WuerfelTwips);
        }
        // The frame is placed at 0, 0 and moved around the hundreds die by
        // ComputerWuerfelAnordnen.
        Shape1[k] = new QFrame(Picture1);
        twPlace(Shape1[k], 0, 0, 3140, 1000);
        Shape1[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        Shape1[k]->setLineWidth(2);
        // A QFrame draws its line in the WindowText colour, so blue goes there.
        shell::faerben(Shape1[k], QPalette::WindowText, Qt::blue);
        *wurfTexte[k] = text(Picture1, 1500, oben + 1470, 3300, 300, arial(9.75, true), "#202020");
    }
}

void frmSpielfeld::knoepfeAufbauen()
{
    QWidget* flaeche = centralWidget();
    const frmBilder& bilder = frmBilder::instance();
    lblHilfe =
        knopf(flaeche, 300, 990, 1440, 540, "hilfe.png", "Spielanleitung", bilder.cmdHilfeGruen);
    lblAllgemein = knopf(flaeche, 1860, 990, 1440, 540, "info.png", "Allgemeine Informationen",
                         bilder.cmdallgemeinGruen);
    imgEnde = knopf(flaeche, 3420, 990, 1650, 540, "beenden.png", "Spiel beenden");
    imgBeste = knopf(flaeche, 2700, 4410, 1950, 510, "beste.png", "Beste Spieler");
    imgNeu = knopf(flaeche, 300, 5130, 2250, 540, "neues_spiel.png", "Neues Spiel beginnen");
    imgStart = bildPlatz(flaeche, 2640, 5220, 495, 360);
}

void frmSpielfeld::menuesAufbauen()
{
    QMenu* spiel = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 15));
    // The entries land in mnuSpiel 1..3, with the empty entry as separator; Ctrl+E reaches
    // mnuSpiel_Click(3).
    shell::eintraege(spiel,
                     {{QStringLiteral("&Neues Spiel")},
                      {},
                      {QStringLiteral("b&eenden"), QKeySequence(Qt::CTRL | Qt::Key_E)}},
                     mnuSpiel, [this](int i) { mnuSpiel_Click(i); });

    QMenu* optionen = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 15));
    // The sound menu fills mnuSoundan 1 and 2.
    shell::soundMenue(optionen, u_, mnuSoundan[1], mnuSoundan[2]);

    QMenu* info = menuBar()->addMenu(QStringLiteral("&Informationen"));
    // F1 reaches mnuInfo_Click(1) and opens the manual.
    shell::eintraege(info,
                     {{QStringLiteral("&Spielanleitung"), Qt::Key_F1},
                      {QStringLiteral("zur Anwendung...")},
                      {},
                      {QStringLiteral("&Beste Spieler...")}},
                     mnuInfo, [this](int i) { mnuInfo_Click(i); });
}

void frmSpielfeld::verbinden()
{
    for (int i = 1; i <= 3; ++i) {
        // i is captured by value, so each button passes its own index 1..3.
        connect(imgAuswahl[static_cast<std::size_t>(i)], &shell::KlickBild::clicked, this,
                [this, i] { imgAuswahl_Click(i); });
    }
    connect(imgWuerfeln, &shell::KlickBild::clicked, this, &frmSpielfeld::imgWuerfeln_Click);
    connect(imgNaechsterLevel, &shell::KlickBild::clicked, this,
            &frmSpielfeld::imgNaechsterLevel_Click);
    connect(imgNeu, &shell::KlickBild::clicked, this, &frmSpielfeld::imgNeu_Click);
    connect(imgEnde, &shell::KlickBild::clicked, this, &frmSpielfeld::imgEnde_Click);
    connect(imgBeste, &shell::KlickBild::clicked, this, &frmSpielfeld::imgBeste_Click);
    connect(lblHilfe, &shell::KlickBild::clicked, this, &frmSpielfeld::lblHilfe_Click);
    connect(lblAllgemein, &shell::KlickBild::clicked, this, &frmSpielfeld::lblAllgemein_Click);
    connect(timDrehen, &QTimer::timeout, this, &frmSpielfeld::timDrehen_Timer);
    connect(timZeit, &QTimer::timeout, this, &frmSpielfeld::timZeit_Timer);
    connect(timComputerDrehe, &QTimer::timeout, this, &frmSpielfeld::timComputerDrehe_Timer);
    connect(timComputerStopp, &QTimer::timeout, this, &frmSpielfeld::timComputerStopp_Timer);
    // The start timer's ticks blink the arrow; all other timers drive the dice.
    connect(timStart, &QTimer::timeout, this, &frmSpielfeld::StartpfeilBlinken);
}

// The spinning dice share one left edge; each player's hundreds die stands at the top
// of its spinning die, its tens and units 1050 twips further right each.
void frmSpielfeld::ComputerWuerfelAnordnen()
{
    // Spinning dice 5 and 6 take die 4's left edge and keep their own tops.
    imgWurf[5]->move(imgWurf[4]->x(), imgWurf[5]->y());
    imgWurf[6]->move(imgWurf[4]->x(), imgWurf[6]->y());
    // Helga's hundreds place holds the one design left edge for every player's hundreds.
    const int hundertLinks = imgHelga[2]->x();
    for (int c = 1; c <= 3; ++c) {
        const auto& plaetze = computerPlaetze(c);
        QLabel* dreh = imgWurf[static_cast<std::size_t>(c + 3)];
        plaetze[2]->move(hundertLinks, dreh->y());
        // The loop runs i = 1 then 0: tens, then units, each 1050 twips right of the next higher
        // place.
        for (std::size_t i = 2; i-- > 0;) {
            plaetze[i]->move(plaetze[i + 1]->x() + shell::tw(1050), plaetze[i + 1]->y());
        }
        // Spinning dice stay hidden until zeigeWuerfel shows them while the rules report the
        // player spinning.
        dreh->hide();
        // The frame sits 70 twips left of and 50 twips above the hundreds die.
        Shape1[static_cast<std::size_t>(c - 1)]->move(plaetze[2]->x() + shell::tw(-70),
                                                      plaetze[2]->y() + shell::tw(-50));
    }
}

const std::array<QLabel*, 3>& frmSpielfeld::computerPlaetze(int c) const
{
    // Any c other than 1 or 2 gets Marlene's places.
    return c == 1 ? imgHelga : c == 2 ? imgKonrad : imgMarlene;
}

} // namespace augenspitz
