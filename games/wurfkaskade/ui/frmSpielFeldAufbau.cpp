// The controls of the main window, their places and the menus.
#include "wurfkaskade/ui/frmSpielFeld.h"

#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Menues.h"
#include "shell/ui/Twips.h"
#include "shell/ui/Ziffernanzeige.h"
#include "wurfkaskade/ui/Rahmen.h"
#include "wurfkaskade/ui/frmBilder.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace wurfkaskade {

namespace {

// Size of the drawing surface in the units twPlace and tw take; all places below use the same
// units and are relative to their parent.
constexpr int Breite = 6915;
constexpr int Hoehe = 8745;

// An empty label placed on its parent; used for pictures set later and for digit cells.
QLabel* bild(QWidget* parent, int links, int oben, int breite, int hoehe)
{
    auto* label = new QLabel(parent);
    shell::twPlace(label, links, oben, breite, hoehe);
    return label;
}

QLabel* bild(QWidget* parent, int links, int oben, int breite, int hoehe, const QString& datei)
{
    QLabel* label = bild(parent, links, oben, breite, hoehe);
    label->setPixmap(shell::bild("wurfkaskade", datei));
    return label;
}

// The tip comes as UTF-8 and is converted for bildKnopf; gedrueckt defaults to an empty pixmap.
shell::KlickBild* knopf(QWidget* parent, int links, int oben, int breite, int hoehe,
                        const QPixmap& knopfBild, const char* tip, const QPixmap& gedrueckt = {})
{
    return shell::bildKnopf(parent, links, oben, breite, hoehe, knopfBild, QString::fromUtf8(tip),
                            gedrueckt);
}

// A coloured, word-wrapped label centred at its top; farbe is a colour name such as "#008000".
QLabel* text(QWidget* parent, int links, int oben, int breite, int hoehe, const QFont& font,
             const char* farbe)
{
    QLabel* label =
        shell::farbText(parent, font, QLatin1String(farbe), Qt::AlignHCenter | Qt::AlignTop);
    shell::twPlace(label, links, oben, breite, hoehe);
    label->setWordWrap(true);
    return label;
}

// A Rahmen with the given caption colour, placed like the other controls and given a 14.25 point
// Arial font; that font sets the caption height Rahmen paints with.
QGroupBox* rahmen(QWidget* parent, const char* titel, QColor farbe, int links, int oben, int breite,
                  int hoehe)
{
    auto* frame = new Rahmen(QString::fromUtf8(titel), farbe, parent);
    shell::twPlace(frame, links, oben, breite, hoehe);
    frame->setFont(shell::arial(14.25, true));
    return frame;
}

} // namespace

void frmSpielFeld::aufbauen()
{
    auto* flaeche = new QWidget(this);
    // The surface is fixed at the converted size and filled grey behind the background picture.
    flaeche->setFixedSize(shell::tw(Breite), shell::tw(Hoehe));
    flaeche->setAutoFillBackground(true);
    shell::faerben(flaeche, QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setCentralWidget(flaeche);
    // The background picture is made first, so every later child stacks above it.
    bild(flaeche, 0, 0, Breite, Hoehe, QStringLiteral("hintergrund.png"));

    // These builders read centralWidget(), so they must run after setCentralWidget.
    wuerfelAufbauen();
    anzeigenAufbauen();
    leisteAufbauen();
    menuesAufbauen();

    // The timers are made only after the controls; timStopp fires once per spin, while the other
    // two repeat.
    timDrehen = new QTimer(this);
    timStopp = new QTimer(this);
    timStopp->setSingleShot(true);
    timStarten = new QTimer(this);
    // Connecting comes last because it needs every control and timer to exist.
    verbinden();
}

void frmSpielFeld::wuerfelAufbauen()
{
    QWidget* flaeche = centralWidget();
    // The two frames stand side by side; the die positions below are relative to each frame.
    Frame1 = rahmen(flaeche, "Frei", QColor(0x00, 0x80, 0x00), 3690, 450, 1455, 5715);
    Frame2 = rahmen(flaeche, "Halten", QColor(0xC0, 0x00, 0x00), 5190, 450, 1455, 5745);
    // Per die its left and top inside Frame1; halten does the same for Frame2.
    static constexpr std::array<std::array<int, 2>, WuerfelAnzahl> frei{
        {{210, 510}, {210, 1530}, {180, 2550}, {180, 3540}, {180, 4560}}};
    static constexpr std::array<std::array<int, 2>, WuerfelAnzahl> halten{
        {{270, 420}, {240, 1440}, {270, 2460}, {240, 3600}, {210, 4620}}};
    // Every die starts as the blank die with no tip until the first redraw.
    const QPixmap& leer = frmBilder::instance().imgWurf[0];
    for (std::size_t i = 0; i < WuerfelAnzahl; ++i) {
        imgWurf[i] = knopf(Frame1, frei[i][0], frei[i][1], 1035, 990, leer, "");
        imgHalten[i] = knopf(Frame2, halten[i][0], halten[i][1], 1035, 990, leer, "");
        imgWurf[i]->setCursor(Qt::ArrowCursor);
        imgHalten[i]->setCursor(Qt::ArrowCursor);
    }
}

void frmSpielFeld::anzeigenAufbauen()
{
    QWidget* flaeche = centralWidget();
    const frmBilder& bilder = frmBilder::instance();
    lblAuswahl = text(flaeche, 1410, 300, 2205, 1065, shell::arial(9.75, true), "#008000");
    imgAuswahl = bild(flaeche, 3120, 1890, 495, 360);
    lblWurf = text(flaeche, 1410, 3240, 2175, 1125, shell::arial(11.25, true), "#0000FF");
    // Both pictures come from the HilfeBilder base; the second is passed as gedrueckt.
    lblHilfe = knopf(flaeche, 240, 1230, 1440, 630, bilder.cmdHilfeAuswahl, "Spielanleitung",
                     bilder.cmdHilfeGruen);
    lblInfo1 = knopf(flaeche, 210, 1950, 1440, 630, bilder.cmdBeschreibungenAuswahl,
                     "Allgemeine Informationen", bilder.cmdBeschreibungenFruen);

    // Every digit cell starts blank until zeigeSpiel fills it.
    const QPixmap& leer = shell::ziffernBild(shell::kLeer);
    Image5 = bild(flaeche, 240, 4500, 2865, 630, QStringLiteral("punkte.png"));
    // Lefts fall by 210, the width of one cell, so index 0 is the rightmost digit: cells run from
    // 1860 to 2910 with no gap.
    static constexpr std::array<int, 5> ergibt{2700, 2490, 2280, 2070, 1860};
    for (std::size_t i = 0; i < imgErgibt.size(); ++i) {
        imgErgibt[i] = bild(flaeche, ergibt[i], 4590, 210, 420);
        imgErgibt[i]->setPixmap(leer);
    }
    Image6 = bild(flaeche, 270, 5220, 2865, 630, QStringLiteral("levelpunkte.png"));
    // Four interim-score cells, again rightmost first: 2130 to 2970.
    static constexpr std::array<int, 4> diggi{2760, 2550, 2340, 2130};
    for (std::size_t i = 0; i < imgDiggi.size(); ++i) {
        imgDiggi[i] = bild(flaeche, diggi[i], 5340, 210, 420);
        imgDiggi[i]->setPixmap(leer);
    }
    Image4 = bild(flaeche, 330, 5910, 2865, 630, QStringLiteral("level.png"));
    // Two cells for the tries, 2520 to 2940, index 0 on the right.
    static constexpr std::array<int, 2> versuche{2730, 2520};
    for (std::size_t i = 0; i < imgVersuche.size(); ++i) {
        imgVersuche[i] = bild(flaeche, versuche[i], 6030, 210, 420);
        imgVersuche[i]->setPixmap(leer);
    }
}

void frmSpielFeld::leisteAufbauen()
{
    QWidget* flaeche = centralWidget();
    // The strip starts 240 left of the surface and is 8655 wide, so it overhangs both sides of the
    // 6915-wide surface; its top 6540 plus 3345 passes the height 8745, so its lower part is cut
    // off. Its children are placed relative to the strip.
    Picture2 = bild(flaeche, -240, 6540, 8655, 3345, QStringLiteral("leiste.png"));
    auto knopfBild = [](const char* datei) {
        return shell::bild("wurfkaskade", QString::fromLatin1(datei));
    };
    lblInfo = text(Picture2, 1530, 180, 5355, 345, shell::arial(9.75, true), "#000000");
    lblInfo->setAlignment(Qt::AlignCenter);
    lblStart =
        knopf(Picture2, 270, 600, 2985, 630, knopfBild("neues_spiel.png"), "Neues Spiel beginnen");
    imgStart = bild(Picture2, 3300, 750, 495, 360);
    // The start arrow begins with picture 0 until zeigeStartpfeil sets the rules' picture.
    imgStart->setPixmap(frmBilder::instance().imgPfeilLinks[0]);
    imgWurfeln = bild(Picture2, 3540, 750, 495, 360);
    cmdWurf = knopf(Picture2, 4080, 600, 2865, 630, knopfBild("wuerfeln.png"),
                    "Hier klicken um zu würfeln");
    lblEnde = knopf(Picture2, 300, 1410, 2115, 630, knopfBild("beenden.png"), "Spiel beenden");
    imgUebernehmen = bild(Picture2, 3510, 1530, 495, 360);
    cmdGenug =
        knopf(Picture2, 4080, 1410, 2865, 630, knopfBild("uebernehmen.png"), "Nächste Spielrunde");

    // cmdNeu is a child of the surface, not the strip; its place at 6660, 7140 lies over the
    // strip, and raise() keeps it on top.
    cmdNeu = new QPushButton(QStringLiteral("&Neue Spielrunde"), flaeche);
    shell::twPlace(cmdNeu, 6660, 7140, 1335, 915);
    cmdNeu->setIcon(QIcon(shell::bild("wurfkaskade", QStringLiteral("icon.png"))));
    cmdNeu->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));
    cmdNeu->setFocusPolicy(Qt::NoFocus);
    cmdNeu->raise();
}

void frmSpielFeld::menuesAufbauen()
{
    QMenu* spiel = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 16));
    // Entries fill mnuSpiel from index 1, so the empty entry takes 2 and the indices match
    // mnuSpiel_Click: 1 new round, 3 quit.
    shell::eintraege(spiel,
                     {{QStringLiteral("&Neue Spielrunde"), QKeySequence(Qt::CTRL | Qt::Key_N)},
                      {},
                      {QStringLiteral("B&eenden"), QKeySequence(Qt::CTRL | Qt::Key_E)}},
                     mnuSpiel, [this](int i) { mnuSpiel_Click(i); });

    QMenu* optionen = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Optionen"), 13));
    // soundMenue fills mnuSound[1] and mnuSound[2]; the returned submenu is kept for the
    // sound-card check at start.
    mnuSoundMenue = shell::soundMenue(optionen, u_, mnuSound[1], mnuSound[2]);

    QMenu* info = menuBar()->addMenu(QStringLiteral("&Informationen"));
    // Indices again start at 1 and match mnuInfo_Click: 1 manual, 2 about, 4 best list.
    shell::eintraege(info,
                     {{QStringLiteral("Spielanleitung"), Qt::Key_F1},
                      {QStringLiteral("zu dieser Anwendung...")},
                      {},
                      {QStringLiteral("Beste Spieler...")}},
                     mnuInfo, [this](int i) { mnuInfo_Click(i); });
}

void frmSpielFeld::verbinden()
{
    for (int i = 0; i < WuerfelAnzahl; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Each lambda captures its own i, so the click handler learns which die was hit.
        connect(imgWurf[index], &shell::KlickBild::clicked, this, [this, i] { imgWurf_Click(i); });
        connect(imgHalten[index], &shell::KlickBild::clicked, this,
                [this, i] { imgHalten_Click(i); });
    }
    connect(lblStart, &shell::KlickBild::clicked, this, &frmSpielFeld::lblStart_Click);
    connect(cmdNeu, &QPushButton::clicked, this, &frmSpielFeld::cmdNeu_Click);
    connect(lblEnde, &shell::KlickBild::clicked, this, &frmSpielFeld::lblEnde_Click);
    connect(lblHilfe, &shell::KlickBild::clicked, this, &frmSpielFeld::lblHilfe_Click);
    connect(lblInfo1, &shell::KlickBild::clicked, this, &frmSpielFeld::lblInfo1_Click);
    connect(cmdWurf, &shell::KlickBild::clicked, this, &frmSpielFeld::cmdWurf_Click);
    connect(cmdGenug, &shell::KlickBild::clicked, this, &frmSpielFeld::cmdGenug_Click);
    connect(timDrehen, &QTimer::timeout, this, &frmSpielFeld::timDrehen_Timer);
    connect(timStopp, &QTimer::timeout, this, &frmSpielFeld::timStopp_Timer);
    connect(timStarten, &QTimer::timeout, this, &frmSpielFeld::timStarten_Timer);
}

} // namespace wurfkaskade
