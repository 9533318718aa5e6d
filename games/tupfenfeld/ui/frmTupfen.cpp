// The main window's controls at their design places (twips, 15 to a pixel).
#include "tupfenfeld/ui/frmTupfen.h"

#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"
#include "tupfenfeld/ui/Texte.h"
#include "tupfenfeld/ui/frmBilder.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace tupfenfeld {

using shell::twPlace;

Zeigebild::Zeigebild(QWidget* parent) : QLabel(parent)
{
    // Mouse tracking lets the widget report moves with no button held, which the hover preview
    // needs.
    setMouseTracking(true);
}

void Zeigebild::mouseMoveEvent(QMouseEvent* event)
{
    // Accepting the event stops Qt from passing it on to the parent. Without this, a move over a
    // cell would also reach Picture1, whose handler restores the field.
    event->accept();
    // Either callback may be unset, as gedrueckt is for Picture1, so each one is tested before it
    // is called.
    if (bewegt) {
        bewegt();
    }
}

void Zeigebild::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (gedrueckt) {
        gedrueckt(event->button());
    }
}

frmTupfen::frmTupfen(shell::Umgebung& u, platform::RandomSource& random)
    : QMainWindow(nullptr, shell::hauptfensterRahmen), u_(u), spiel_(random)
{
    setWindowIcon(QIcon(shell::bild("tupfenfeld", "icon.png")));
    // The widgets are built before the menus and the timer, and the fixed size is taken last so
    // that the size hint covers everything.
    aufbauen();
    menues();
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmTupfen::Timer1_Timer);
    setFixedSize(sizeHint());
}

frmTupfen::~frmTupfen() = default;

void frmTupfen::aufbauen()
{
    // The table is 11325 by 6945 twips, which at 15 twips to a pixel is 755 by 463 pixels.
    shell::tischMitBild(this, 11325, 6945, shell::bild("tupfenfeld", "hintergrund.png"));
    titel();
    anzeigen();
    knoepfe();
    feld();
    zeilen();
    wahl();
    tastenKnoepfe();
}

// The title twice, yellow over dark blue a little to its right.
void frmTupfen::titel()
{
    const QFont font = shell::arial(14.25, true);
    const Qt::Alignment links = Qt::AlignLeft | Qt::AlignVCenter;
    // The shadow is created first because later siblings are drawn on top. The yellow label, 30
    // twips (2 pixels) further left, then covers it.
    Label1[1] = shell::farbText(centralWidget(), font, Blau.name(), links);
    twPlace(Label1[1], 1320, 330, 1815, 345);
    Label1[0] = shell::farbText(centralWidget(), font, QStringLiteral("#FFFF00"), links);
    twPlace(Label1[0], 1290, 330, 1815, 345);
    for (QLabel* l : Label1) {
        l->setText(QString::fromUtf8(texte::Ueberschrift));
    }
}

// The plates of the three displays, their digit places from the right end leftwards.
void frmTupfen::anzeigen()
{
    QWidget* t = centralWidget();
    Image3 = shell::bildLabel(t, shell::bild("tupfenfeld", "punkte.png"), 150, 2940);
    Image6 = shell::bildLabel(t, shell::bild("tupfenfeld", "levelpunkte.png"), 120, 3660);
    Image4 = shell::bildLabel(t, shell::bild("tupfenfeld", "level.png"), 90, 4380);
    // Place 0 sits at the right end and each further place is 210 twips (14 pixels) to the left.
    // For the points display that gives 2610, 2400, 2190 and so on.
    const auto stellen = [t](auto& places, int rechts, int top) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            places[i] = new QLabel(t);
            twPlace(places[i], rechts - 210 * static_cast<int>(i), top, 210, 420);
        }
    };
    stellen(imgDiggiPunkte, 2610, 3030);
    stellen(imgDiggiLevelPunkte, 2580, 3750);
    stellen(imgDiggiLevel, 2520, 4500);
}

void frmTupfen::knoepfe()
{
    QWidget* t = centralWidget();
    const frmBilder& b = frmBilder::instance();
    // These two keep the arrow cursor.
    lblHilfe = shell::bildKnopf(t, 240, 1230, 1440, 630, b.cmdHilfeAuswahl,
                                QStringLiteral("Beschreibung der Auswahl"), b.cmdHilfeGruen);
    // The two help pictures take back the pointing-hand cursor that bildKnopf gives them.
    lblHilfe->unsetCursor();
    connect(lblHilfe, &shell::KlickBild::clicked, this, &frmTupfen::lblHilfe_Click);
    lblInfo =
        shell::bildKnopf(t, 270, 1920, 1440, 630, b.cmdBeschreibungenAuswahl,
                         QStringLiteral("Allgemeine Informationen"), b.cmdBeschreibungenFruen);
    lblInfo->unsetCursor();
    connect(lblInfo, &shell::KlickBild::clicked, this, &frmTupfen::lblInfo_Click);

    Image1 = shell::bildLabel(t, shell::bild("tupfenfeld", "knoepfe.png"), 60, 5190);
    // lblNeu and lblEnde get no picture of their own. They are created after the Image1 plate, so
    // they lie over its drawn buttons and take the clicks.
    lblNeu = shell::bildKnopf(t, 210, 5220, 2835, 615, {}, QStringLiteral("Neues Spiel beginnen"));
    connect(lblNeu, &shell::KlickBild::clicked, this, &frmTupfen::lblNeu_Click);
    lblEnde = shell::bildKnopf(t, 180, 5970, 1965, 615, {}, QStringLiteral("Spiel beenden"));
    connect(lblEnde, &shell::KlickBild::clicked, this, &frmTupfen::lblEnde_Click);
    imgStart = new QLabel(t);
    twPlace(imgStart, 3150, 5310, 495, 360);
    // The start arrow begins in phase 1. Timer1 then makes it blink.
    imgStart->setPixmap(frmBilder::instance().imgPfeil[1]);
}

// The field's background and its design cell; the start-up grows the other cells.
void frmTupfen::feld()
{
    // The cells will be children of Picture1, so their twip places are measured from the field's
    // corner and not from the window.
    Picture1 = new Zeigebild(centralWidget());
    twPlace(Picture1, 3750, 150, 6945, 5055);
    Picture1->setPixmap(shell::bild("tupfenfeld", "spielfeld.png"));
    // Only a move is wired here. A move that reaches the background, outside any cell, restores
    // the previewed group and clears the status line.
    Picture1->bewegt = [this] { Picture1_MouseMove(); };
    auto* vorlage = new Zeigebild(Picture1);
    twPlace(vorlage, 420, 570, 495, 495);
    // Index 0 is the design cell. ZellenAnlegen grows cells 1 to 140 from it.
    imgFeld.push_back(vorlage);
}

void frmTupfen::zeilen()
{
    // The status line changes its colour between blue and red.
    lblSumme = new QLabel(centralWidget());
    lblSumme->setFont(shell::arial(9.75, true));
    // The status line starts blue. It turns red when the pointer is over a lone stone.
    shell::faerben(lblSumme, QPalette::WindowText, Blau);
    twPlace(lblSumme, 3660, 5280, 3795, 465);
    lblSumme->setAlignment(Qt::AlignCenter);
    lblMeldung = shell::farbText(centralWidget(), shell::arial(9, true), QStringLiteral("#0000FF"));
    twPlace(lblMeldung, 3240, 5910, 4035, 705);
}

// The choice at a level end: next level or repeat, each with its arrow.
void frmTupfen::wahl()
{
    QWidget* t = centralWidget();
    imgNaechsterLevel =
        shell::bildKnopf(t, 7590, 5250, 2865, 630, shell::bild("tupfenfeld", "naechster_level.png"),
                         QStringLiteral("Nächsten Level beginnen"));
    connect(imgNaechsterLevel, &shell::KlickBild::clicked, this,
            &frmTupfen::imgNaechsterLevel_Click);
    imgWiederholen =
        shell::bildKnopf(t, 7590, 5940, 2865, 630, shell::bild("tupfenfeld", "wiederholen.png"),
                         QStringLiteral("Alten Bildanordnung wiederholen"));
    connect(imgWiederholen, &shell::KlickBild::clicked, this, &frmTupfen::imgWiederholen_Click);
    imgNext = new QLabel(t);
    // imgNext gets no picture here. Form_Load sets the empty arrow phase, and a level end shows
    // imgPfeil[1].
    twPlace(imgNext, 10590, 5310, 495, 360);
    imgNochEinmal = new QLabel(t);
    twPlace(imgNochEinmal, 10620, 6030, 495, 360);
    // imgNochEinmal holds the arrow from the start, but Form_Load hides it until a level end.
    imgNochEinmal->setPixmap(frmBilder::instance().imgPfeil[1]);
}

// Right of the client area, out of the mouse's reach: they answer keys only.
void frmTupfen::tastenKnoepfe()
{
    struct Knopf {
        int left, top, width;
        const char* text;
        const char* tip;
    };
    // Each left edge, from 11400 to 11700 twips, lies past the table's 11325-twip width, so the
    // mouse cannot reach these keys. The start key takes its label and tip from the rules.
    const Knopf knoepfe[] = {
        {11580, 2010, 1635, spiel_.StartknopfText(), spiel_.StartknopfTip()},
        {11400, 1350, 1905, "Spiel &wiederholen",
         "Klicken Sie hier, um das letzte Spiel zu wiederholen"},
        {11640, 810, 1635, "Spiel&anleitung", "Klicken Sie hier, um die Spielanleitung zu lesen"},
        {11700, 270, 1425, "b&eenden", "Klicken Sie hier, um das Spiel zu beenden"}};
    for (std::size_t i = 0; i < cmdSchalt.size(); ++i) {
        cmdSchalt[i] =
            new shell::ZugriffsKnopf(QString::fromUtf8(knoepfe[i].text), centralWidget());
        twPlace(cmdSchalt[i], knoepfe[i].left, knoepfe[i].top, knoepfe[i].width, 435);
        cmdSchalt[i]->setToolTip(QString::fromUtf8(knoepfe[i].tip));
        const int index = static_cast<int>(i);
        // The index is captured by value, so each button calls cmdSchalt_Click with its own
        // number.
        connect(cmdSchalt[i], &QPushButton::clicked, this,
                [this, index] { cmdSchalt_Click(index); });
    }
    // Tab order runs from key 0 to key 3 in array order, not in on-screen order.
    setTabOrder(cmdSchalt[0], cmdSchalt[1]);
    setTabOrder(cmdSchalt[1], cmdSchalt[2]);
    setTabOrder(cmdSchalt[2], cmdSchalt[3]);
}

} // namespace tupfenfeld
