// The main window's controls at their design places (twips, 15 to a pixel).
#include "tupfenfeld/ui/frmTupfen.h"

#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Twips.h"
#include "tupfenfeld/ui/frmBilder.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace tupfenfeld {

namespace {

using shell::tw;
using shell::twPlace;

QPixmap bild(const char* name)
{
    return shell::bild(QStringLiteral(":/tupfenfeld/") + QLatin1String(name));
}

QLabel* textLabel(QWidget* parent, const QFont& font, const QColor& farbe)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    faerben(label, farbe);
    return label;
}

QLabel* bildLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setPixmap(bild(name));
    label->move(tw(left), tw(top));
    label->resize(label->pixmap().size());
    return label;
}

shell::KlickBild* knopf(QWidget* parent, int left, int top, int width, int height,
                        const QString& tip)
{
    auto* k = new shell::KlickBild(parent);
    twPlace(k, left, top, width, height);
    k->setToolTip(tip);
    return k;
}

} // namespace

void faerben(QLabel* label, const QColor& farbe)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, farbe);
    label->setPalette(pal);
}

Zeigebild::Zeigebild(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
}

void Zeigebild::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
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
    setWindowIcon(QIcon(bild("icon.png")));
    aufbauen();
    menues();
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmTupfen::Timer1_Timer);
    setFixedSize(sizeHint());
}

frmTupfen::~frmTupfen() = default;

void frmTupfen::aufbauen()
{
    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(tw(11325), tw(6945));
    setCentralWidget(flaeche);
    auto* hintergrund = new QLabel(flaeche);
    hintergrund->setPixmap(bild("hintergrund.png"));
    hintergrund->setGeometry(flaeche->rect());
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
    Label1[1] = textLabel(centralWidget(), shell::arial(14.25, true), Blau);
    twPlace(Label1[1], 1320, 330, 1815, 345);
    Label1[0] = textLabel(centralWidget(), shell::arial(14.25, true), QColor(0xFF, 0xFF, 0x00));
    twPlace(Label1[0], 1290, 330, 1815, 345);
    for (QLabel* l : Label1) {
        l->setText(QString::fromUtf8("Tupfenfeld"));
    }
}

// The plates of the three displays, their digit places from the right end leftwards.
void frmTupfen::anzeigen()
{
    QWidget* t = centralWidget();
    Image3 = bildLabel(t, "punkte.png", 150, 2940);
    Image6 = bildLabel(t, "levelpunkte.png", 120, 3660);
    Image4 = bildLabel(t, "level.png", 90, 4380);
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
    lblHilfe = knopf(t, 240, 1230, 1440, 630, QStringLiteral("Beschreibung der Auswahl"));
    lblHilfe->setPixmap(b.cmdHilfeAuswahl);
    lblHilfe->setGedrueckt(b.cmdHilfeGruen);
    connect(lblHilfe, &shell::KlickBild::clicked, this, &frmTupfen::lblHilfe_Click);
    lblInfo = knopf(t, 270, 1920, 1440, 630, QStringLiteral("Allgemeine Informationen"));
    lblInfo->setPixmap(b.cmdBeschreibungenAuswahl);
    lblInfo->setGedrueckt(b.cmdBeschreibungenFruen);
    connect(lblInfo, &shell::KlickBild::clicked, this, &frmTupfen::lblInfo_Click);

    Image1 = bildLabel(t, "knoepfe.png", 60, 5190);
    lblNeu = shell::bildKnopf(t, 210, 5220, 2835, 615, {}, QStringLiteral("Neues Spiel beginnen"));
    connect(lblNeu, &shell::KlickBild::clicked, this, &frmTupfen::lblNeu_Click);
    lblEnde = shell::bildKnopf(t, 180, 5970, 1965, 615, {}, QStringLiteral("Spiel beenden"));
    connect(lblEnde, &shell::KlickBild::clicked, this, &frmTupfen::lblEnde_Click);
    imgStart = new QLabel(t);
    twPlace(imgStart, 3150, 5310, 495, 360);
    imgStart->setPixmap(frmBilder::instance().imgPfeil[1]);
}

// The field's background and its design cell; the start-up grows the other cells.
void frmTupfen::feld()
{
    Picture1 = new Zeigebild(centralWidget());
    twPlace(Picture1, 3750, 150, 6945, 5055);
    Picture1->setPixmap(bild("spielfeld.png"));
    Picture1->bewegt = [this] { Picture1_MouseMove(); };
    auto* vorlage = new Zeigebild(Picture1);
    twPlace(vorlage, 420, 570, 495, 495);
    imgFeld.push_back(vorlage);
}

void frmTupfen::zeilen()
{
    lblSumme = textLabel(centralWidget(), shell::arial(9.75, true), Blau);
    twPlace(lblSumme, 3660, 5280, 3795, 465);
    lblSumme->setAlignment(Qt::AlignCenter);
    lblMeldung = textLabel(centralWidget(), shell::arial(9, true), QColor(0x00, 0x00, 0xFF));
    twPlace(lblMeldung, 3240, 5910, 4035, 705);
    lblMeldung->setAlignment(Qt::AlignCenter);
}

// The choice at a level end: next level or repeat, each with its arrow.
void frmTupfen::wahl()
{
    QWidget* t = centralWidget();
    imgNaechsterLevel = shell::bildKnopf(t, 7590, 5250, 2865, 630, bild("naechster_level.png"),
                                         QStringLiteral("Nächsten Level beginnen"));
    connect(imgNaechsterLevel, &shell::KlickBild::clicked, this,
            &frmTupfen::imgNaechsterLevel_Click);
    imgWiederholen = shell::bildKnopf(t, 7590, 5940, 2865, 630, bild("wiederholen.png"),
                                      QStringLiteral("Alten Bildanordnung wiederholen"));
    connect(imgWiederholen, &shell::KlickBild::clicked, this, &frmTupfen::imgWiederholen_Click);
    imgNext = new QLabel(t);
    twPlace(imgNext, 10590, 5310, 495, 360);
    imgNochEinmal = new QLabel(t);
    twPlace(imgNochEinmal, 10620, 6030, 495, 360);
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
    const Knopf knoepfe[] = {
        {11580, 2010, 1635, "Spiel &beginnen", "Klicken Sie hier, um ein Spiel zu beginnen"},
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
        connect(cmdSchalt[i], &QPushButton::clicked, this,
                [this, index] { cmdSchalt_Click(index); });
    }
    setTabOrder(cmdSchalt[0], cmdSchalt[1]);
    setTabOrder(cmdSchalt[1], cmdSchalt[2]);
    setTabOrder(cmdSchalt[2], cmdSchalt[3]);
}

} // namespace tupfenfeld
