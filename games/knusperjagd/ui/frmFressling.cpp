/*
 * Builds the maze game's main window and turns the keyboard into the key state the game loop
 * reads. The constructor lays out the field, the plates, the buttons and the menus, and creates
 * both timers. It creates the Zeichner last, because the Zeichner paints into the pictures of the
 * two picture boxes. Form_Load then shows the clean maze, picks one-player mode and loads the
 * record from the best list. Each arrow press is entered in the platform's held-key set and also
 * latched in gedrueckt_, so a tap shorter than one loop step still reaches the next tick through
 * tastenLesen.
 */
#include "knusperjagd/ui/frmFressling.h"

#include "knusperjagd/ui/Bildflaeche.h"
#include "knusperjagd/ui/Texte.h"
#include "knusperjagd/ui/Zeichner.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/core/Bestmarke.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace knusperjagd {

using shell::twPlace;

namespace {

// Yellow, non-bold Tahoma text at the given point size, used for the ready, player and score
// labels.
QLabel* gelbesLabel(QWidget* parent, qreal punkte, Qt::Alignment ausrichtung)
{
    return shell::farbText(parent, shell::schrift(punkte, false, QStringLiteral("Tahoma")),
                           QStringLiteral("#FFFF00"), ausrichtung);
}

} // namespace

frmFressling::frmFressling(shell::Umgebung& u, platform::RandomSource& zufall)
    : u_(u), spiel_(zufall)
{
    aufbauen();
    knoepfe();
    menues();
    tmrKeyBoard = new QTimer(this);
    tmrKeyBoard->setInterval(kSchleifenTakt);
    // A precise timer keeps the 10 ms loop step close to its interval; Qt's coarse timers may
    // drift by a few percent.
    tmrKeyBoard->setTimerType(Qt::PreciseTimer);
    connect(tmrKeyBoard, &QTimer::timeout, this, &frmFressling::tmrKeyBoard_Timer);
    tmrReady = new QTimer(this);
    tmrReady->setInterval(kBereitTakt);
    connect(tmrReady, &QTimer::timeout, this, &frmFressling::tmrReady_Timer);
    // Must come after aufbauen(), since the Zeichner holds references to the pictures of pctScreen
    // and pctStats; it converts the maze and the tile sheet to 32-bit RGB itself.
    zeichner_ =
        std::make_unique<Zeichner>(pctScreen->bild(), pctStats->bild(),
                                   shell::bildImage(QStringLiteral(":/knusperjagd/labyrinth.png")),
                                   shell::bildImage(QStringLiteral(":/knusperjagd/tiles.png")));
    // The window takes the size its contents ask for and then keeps it, so it cannot be resized.
    adjustSize();
    setFixedSize(size()); // a fixed single border
}

frmFressling::~frmFressling() = default;

// Black with its background picture; the field and the status bar as picture boxes.
void frmFressling::aufbauen()
{
    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(690, 596);
    shell::faerben(flaeche, QPalette::Window, shell::bild("knusperjagd", "hintergrund.png"));
    flaeche->setAutoFillBackground(true);
    setCentralWidget(flaeche);
    setWindowIcon(QIcon(shell::bild("knusperjagd", QStringLiteral("icon.png"))));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFocusPolicy(Qt::StrongFocus);

    pctScreen = new Bildflaeche(kFeldBreite, kFeldHoehe, flaeche);
    pctScreen->move(shell::tw(3510), shell::tw(90));
    // Stays hidden until Form_Load has painted the clean maze into it, so no empty field is shown.
    pctScreen->hide();
    pctStats = new Bildflaeche(kFeldBreite, 32, flaeche);
    pctStats->move(shell::tw(3510), shell::tw(7530));
    // Children of the field, so they lie over the maze; texteZeigen shows them only during the
    // ready phase.
    lblReady = gelbesLabel(pctScreen, 15.75, Qt::AlignCenter);
    twPlace(lblReady, 2100, 3960, 2535, 495);
    lblPlayer = gelbesLabel(pctScreen, 18, Qt::AlignCenter);
    twPlace(lblPlayer, 2100, 4680, 2535, 495);
    lblZeigeInfo = shell::farbText(flaeche, shell::arial(12, true), QStringLiteral("#0000C0"));
    twPlace(lblZeigeInfo, 3090, 8130, 6705, 765);
    anzeigen();
}

void frmFressling::anzeigen()
{
    QWidget* f = centralWidget();
    Image1 = new QLabel(f);
    Image1->setPixmap(shell::bild("knusperjagd", QStringLiteral("rekord.png")));
    twPlace(Image1, 300, 4800, 2865, 630);
    Image5 = new QLabel(f);
    Image5->setPixmap(shell::bild("knusperjagd", QStringLiteral("punkte.png")));
    twPlace(Image5, 300, 5490, 2865, 630);
    lblHiscore = gelbesLabel(f, 15.75, Qt::AlignRight | Qt::AlignVCenter);
    // Placed at the same twip rows as the plates Image1 and Image5, nudged 4 px left and 7 px down
    // so the number sits inside its plate.
    lblHiscore->setGeometry(shell::tw(1890) - 4, shell::tw(4800) + 7, 78, 28);
    lblScore = gelbesLabel(f, 15.75, Qt::AlignRight | Qt::AlignVCenter);
    lblScore->setGeometry(shell::tw(1890) - 4, shell::tw(5490) + 7, 78, 28);
}

void frmFressling::knoepfe()
{
    QWidget* f = centralWidget();
    // An empty tip string leaves the button without a tooltip.
    auto knopf = [f](const char* bild, const char* tip, int left, int top, int w, int h) {
        auto* k = new shell::KlickBild(f);
        k->setPixmap(shell::bild("knusperjagd", QLatin1String(bild)));
        k->setToolTip(QString::fromUtf8(tip));
        k->setCursor(shell::handCursor());
        twPlace(k, left, top, w, h);
        return k;
    };
    cmdNeuesSpiel = knopf("neues_spiel.png", "Neues Spiel beginnen", 420, 7080, 2865, 630);
    cmdEnde = knopf("beenden.png", "Spiel beenden", 510, 7770, 2115, 630);
    cmdHilfe = knopf("hilfe.png", "Spielanleitung", 270, 1470, 1440, 630);
    cmdInfo = knopf("info.png", "Allgemeine Informationen", 270, 2130, 1440, 630);
    connect(cmdNeuesSpiel, &shell::KlickBild::clicked, this, &frmFressling::cmdNeuesSpiel_Click);
    connect(cmdEnde, &shell::KlickBild::clicked, this, &frmFressling::cmdEnde_Click);
    connect(cmdHilfe, &shell::KlickBild::clicked, this, &frmFressling::cmdHilfe_Click);
    connect(cmdInfo, &shell::KlickBild::clicked, this, &frmFressling::cmdInfo_Click);
    const char* auswahl[2] = {"ein_spieler.png", "zwei_spieler.png"};
    const char* aktiv[2] = {"ein_spieler_aktiv.png", "zwei_spieler_aktiv.png"};
    // At each place the "active" label and the clickable choice lie on top of each other.
    // spielerModus shows only one of the two at each place, so the visible pictures tell the
    // chosen mode.
    for (int i = 0; i < 2; ++i) {
        const int top = i == 0 ? 3360 : 3930;
        imgSpielerAktiv[i] = new QLabel(f);
        imgSpielerAktiv[i]->setPixmap(shell::bild("knusperjagd", QLatin1String(aktiv[i])));
        twPlace(imgSpielerAktiv[i], 1230, top, 2175, 480);
        imgSpielerAuswahl[i] = knopf(auswahl[i], "", 1230, top, 2175, 480);
        // i is captured by value, so each button passes its own mode: 0 for one player, 1 for two.
        connect(imgSpielerAuswahl[i], &shell::KlickBild::clicked, this,
                [this, i] { imgSpielerAuswahl_Click(i); });
    }
}

void frmFressling::Form_Load()
{
    shell::titelMitVersion(this, texte::Titel, u_);
    zeichner_->sauberesFeld();
    pctScreen->update();
    texteZeigen();
    pctScreen->show();
    // Lets the shown field reach the screen before the best list is read below.
    QCoreApplication::processEvents();
    spielerModus(0);
    tmrKeyBoard->stop();
    // The rules take the lowest best-list score as the record shown in lblHiscore.
    spiel_.laden(fuenfterBester());
    lblHiscore->setText(QString::number(spiel_.rekord()));
}

// The lowest score of the best list, as the best-mark test takes it; a list with an open
// place (a score missing or not a whole number) shows 0: any score enters it.
std::int32_t frmFressling::fuenfterBester()
{
    // The list is read only while no scores are loaded; a list read earlier is reused.
    if (u_.beste.lstPunkte.empty()) {
        shell::BesteListeEinlesen(u_);
    }
    return shell::FuenfterBester(u_.beste, 0);
}

void frmFressling::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int pfeil = pfeilIndex(key);
    // Arrow keys are consumed even when auto-repeated, so they never reach QMainWindow. Only the
    // first press is recorded, both as held and as latched for the next tick.
    if (pfeil >= 0) {
        if (!event->isAutoRepeat()) {
            u_.plattform().keys().press(key);
            gedrueckt_[static_cast<std::size_t>(pfeil)] = true;
        }
        return;
    }
    // Auto-repeat of the other keys is dropped, so holding P does not toggle the pause on and off.
    if (event->isAutoRepeat()) {
        return;
    }
    if (key == Qt::Key_Escape) {
        nachBefehl(spiel_.verlassen());
    } else if (key == Qt::Key_S) {
        cmdNeuesSpiel_Click();
    } else if (key == Qt::Key_P) {
        nachBefehl(spiel_.pauseTaste());
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

void frmFressling::keyReleaseEvent(QKeyEvent* event)
{
    // Only the held state is released; the latch in gedrueckt_ stays until tastenLesen reads it. A
    // press and release within one 10 ms step therefore still counts once.
    if (pfeilIndex(event->key()) >= 0 && !event->isAutoRepeat()) {
        u_.plattform().keys().release(event->key());
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

// Keys released while another window had the keyboard would stay held.
void frmFressling::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        u_.plattform().keys().clear();
    }
    QMainWindow::changeEvent(event);
}

int frmFressling::pfeilIndex(int key)
{
    // The order up, down, left, right matches gedrueckt_ and the fields of Tasten built in
    // tastenLesen.
    switch (key) {
    case Qt::Key_Up:
        return 0;
    case Qt::Key_Down:
        return 1;
    case Qt::Key_Left:
        return 2;
    case Qt::Key_Right:
        return 3;
    default:
        return -1;
    }
}

// A key counts when it is held now or was pressed since the last reading.
Tasten frmFressling::tastenLesen()
{
    const platform::KeysHeld& k = u_.plattform().keys();
    Tasten t{k.isDown(Qt::Key_Up) || gedrueckt_[0], k.isDown(Qt::Key_Down) || gedrueckt_[1],
             k.isDown(Qt::Key_Left) || gedrueckt_[2], k.isDown(Qt::Key_Right) || gedrueckt_[3]};
    // Clearing after the read makes a latched tap count for one tick only; a key still held keeps
    // counting through isDown.
    gedrueckt_.fill(false);
    return t;
}

} // namespace knusperjagd
