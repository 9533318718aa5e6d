// The main window's controls at their design places; the board is grown from its
// template cell and hint slot.
#include "funkelgrund/ui/frmSpielfeld.h"

#include "funkelgrund/ui/frmBilder.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"
#include "shell/ui/Ziffernanzeige.h"

#include <QMouseEvent>
#include <QTimer>

namespace funkelgrund {

namespace {

using shell::twPlace;

// Design places of the board's templates (twips inside Picture1).
constexpr int kZelleLinks = 2370;
// All board places are in twips inside Picture1, and a cell's side is also the step from one line
// to the next.
constexpr int kZelleOben = 2370;
constexpr int kZelle = 705;
// Column hint slots stack upwards from top 1800 in steps of 420, and row hint slots run leftwards
// from 1800 in steps of 350.
constexpr int kSpaltenSlotLinks = 2520;
constexpr int kSpaltenSlotOben = 1800;
constexpr int kSpaltenSlotAbstand = 420;
constexpr int kZeilenSlotLinks = 1800;
constexpr int kZeilenSlotOben = 2460;
constexpr int kZeilenSlotAbstand = 350;

shell::KlickBild* knopf(QWidget* parent, const QString& datei, int left, int top, int width,
                        int height, const char* tip)
{
    return shell::bildKnopf(parent, left, top, width, height,
                            shell::bild("funkelgrund", datei + QStringLiteral(".png")),
                            tip != nullptr ? QString::fromUtf8(tip) : QString());
}

// Fills ziel from index von onwards, one 210 by 420 twip label per left edge, listed from the ones
// digit leftwards.
template <std::size_t N>
void stellen(QWidget* parent, std::array<QLabel*, N>& ziel, std::size_t von,
             std::initializer_list<int> linksVonEiner, int top)
{
    std::size_t i = von;
    for (int left : linksVonEiner) {
        ziel[i] = new QLabel(parent);
        twPlace(ziel[i], left, top, 210, 420);
        ++i;
    }
}

} // namespace

void FeldBild::mousePressEvent(QMouseEvent* event)
{
    // Cells react on the press, not the release; any button other than the left one is passed as
    // false.
    emit gedrueckt(event->button() == Qt::LeftButton);
    // Accepted so the press does not also reach Picture1.
    event->accept();
}

frmSpielfeld::frmSpielfeld(shell::Umgebung& u, platform::RandomSource& zufall)
    : QMainWindow(nullptr, shell::hauptfensterRahmen), u_(u), spiel_(zufall)
{
    setWindowIcon(QIcon(shell::bild("funkelgrund", QStringLiteral("icon.png"))));
    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(shell::tw(13170), shell::tw(10935));
    setCentralWidget(flaeche);
    auto* hintergrund = new QLabel(flaeche);
    hintergrund->setGeometry(flaeche->rect());
    hintergrund->setPixmap(shell::bild("funkelgrund", QStringLiteral("hintergrund.png")));
    // The board and controls are built before the timers, because the timer lambdas use imgWeiter
    // and imgZeigeStart.
    brett();
    linkeSeite();
    untenLeiste();
    menues();
    timNaechsterLevel = new QTimer(this);
    // A tick changes nothing but its arrow.
    connect(timNaechsterLevel, &QTimer::timeout, this, [this] {
        // Only the rules' blink phase and the one arrow change on each tick, so the board is not
        // redrawn by it.
        spiel_.NaechsterLevelBlinkt();
        const auto phase = static_cast<std::size_t>(spiel_.anzeige().imgWeiter);
        imgWeiter->setPixmap(frmBilder::instance().imgPfeil[phase]);
    });
    timStart = new QTimer(this);
    connect(timStart, &QTimer::timeout, this, [this] {
        // The same pattern for the upright start arrow, which ticks every 300 ms while the rules
        // set timStart.
        spiel_.ZeigeStart();
        const auto phase = static_cast<std::size_t>(spiel_.anzeige().imgZeigeStart);
        imgZeigeStart->setPixmap(frmBilder::instance().imgPfeilhoch[phase]);
    });
    // Runs last, so the size hint covers the central area and the menus built before it.
    setFixedSize(sizeHint());
}

frmSpielfeld::~frmSpielfeld() = default;

// The 100 cells edge to edge and the five hint slots of every line, nearest the board
// first.
void frmSpielfeld::brett()
{
    Picture1 = new QWidget(centralWidget());
    twPlace(Picture1, 3330, 210, 9645, 9705);
    const frmBilder& b = frmBilder::instance();
    // Cell i fills row (i − 1) / kSeite and column (i − 1) % kSeite, so cells sit edge to edge 705
    // twips apart.
    for (int i = 1; i <= kZellen; ++i) {
        const int zeile = (i - 1) / kSeite;
        const int spalte = (i - 1) % kSeite;
        auto* zelle = new FeldBild(Picture1);
        twPlace(zelle, kZelleLinks + spalte * kZelle, kZelleOben + zeile * kZelle, kZelle, kZelle);
        zelle->setPixmap(b.imgPlatte[1]);
        connect(zelle, &FeldBild::gedrueckt, this,
                [this, i](bool links) { imgDia_MouseDown(i, links); });
        imgDia[static_cast<std::size_t>(i)] = zelle;
    }
    // twPlace takes twips, so the tile's pixel size times 15 (twips per pixel at 96 dpi) keeps the
    // slot at the picture's own size.
    const int breite = b.imgZahl[0].width() * 15;
    const int hoehe = b.imgZahl[0].height() * 15;
    for (int linie = 0; linie < kSeite; ++linie) {
        for (int s = 0; s < kSlots; ++s) {
            auto* spalte = new QLabel(Picture1);
            twPlace(spalte, kSpaltenSlotLinks + linie * kZelle,
                    kSpaltenSlotOben - s * kSpaltenSlotAbstand, breite, hoehe);
            imgDiggi[static_cast<std::size_t>(linie * kSlots + s + 1)] = spalte;
            auto* zeile = new QLabel(Picture1);
            twPlace(zeile, kZeilenSlotLinks - s * kZeilenSlotAbstand,
                    kZeilenSlotOben + linie * kZelle, breite, hoehe);
            imgDiggi[static_cast<std::size_t>(50 + linie * kSlots + s + 1)] = zeile;
        }
    }
}

// Icons, help and info, the counters and the buttons of the left column.
void frmSpielfeld::linkeSeite()
{
    QWidget* f = centralWidget();
    imgOeffnen = knopf(f, "oeffnen", 1590, 300, 480, 480, "Vorhandene Spieledatei laden");
    connect(imgOeffnen, &shell::KlickBild::clicked, this, &frmSpielfeld::SpielstandLadenKlick);
    imgSpeichern = knopf(f, "speichern", 2160, 300, 480, 480, "Aktuellen Spielstand speichern");
    connect(imgSpeichern, &shell::KlickBild::clicked, this,
            &frmSpielfeld::SpielstandSpeichernKlick);
    const frmBilder& b = frmBilder::instance();
    lblAnleitung = knopf(f, "hilfe", 240, 1470, 1440, 630, "Spielanleitung");
    // Both help buttons get their pressed look from the shared HilfeBilder store.
    lblAnleitung->setGedrueckt(b.cmdHilfeGruen);
    connect(lblAnleitung, &shell::KlickBild::clicked, this, &frmSpielfeld::lblAnleitung_Click);
    lblInfo = knopf(f, "info", 240, 2160, 1440, 630, "Information zum Spiel");
    lblInfo->setGedrueckt(b.cmdBeschreibungenFruen);
    connect(lblInfo, &shell::KlickBild::clicked, this, &frmSpielfeld::lblInfo_Click);

    // Points have five digits with the ones at 2700, and the level bonus has three.
    stellen(f, imgPunkte, 0, {2700, 2490, 2280, 2070, 1860}, 3450);
    stellen(f, imglevel, 0, {2700, 2490, 2280}, 4140);
    // imgAuswertung holds three two-digit pairs with the ones first: 0–1 the level, 2–3 the
    // remaining diamonds, 4–5 the misses.
    stellen(f, imgAuswertung, 4, {2670, 2460}, 4830);
    stellen(f, imgAuswertung, 2, {2640, 2430}, 5580);
    stellen(f, imgAuswertung, 0, {2670, 2460}, 6300);

    imgEinstellungen =
        knopf(f, "einstellungen", 330, 6930, 2865, 630, "Einstellungen des Spieles ändern");
    connect(imgEinstellungen, &shell::KlickBild::clicked, this,
            &frmSpielfeld::imgEinstellungen_Click);
    imgNeuesSpiel = knopf(f, "neues_spiel", 360, 8460, 2865, 630, "Neues Spiel starten");
    // The new game button starts hidden.
    imgNeuesSpiel->hide();
    connect(imgNeuesSpiel, &shell::KlickBild::clicked, this, &frmSpielfeld::imgNeuesSpiel_Click);
    imgEnde = knopf(f, "beenden", 420, 9210, 2040, 630, "Spiel beenden");
    connect(imgEnde, &shell::KlickBild::clicked, this, &frmSpielfeld::imgEnde_Click);
    imgZeigeStart = new QLabel(f);
    twPlace(imgZeigeStart, 2730, 9300, 360, 495);
}

// The buttons of the level cycle, the status text and the mode pictures.
void frmSpielfeld::untenLeiste()
{
    QWidget* f = centralWidget();
    // The retry and next-level buttons share almost one place; zeigen shows whichever the rules
    // set.
    cmdWiederholen = knopf(f, "wiederholen", 1200, 10050, 2865, 630, nullptr);
    connect(cmdWiederholen, &shell::KlickBild::clicked, this, &frmSpielfeld::cmdWiederholen_Click);
    imgNextLevel = knopf(f, "naechster_level", 1230, 10050, 2865, 630, "Start des nächsten Levels");
    connect(imgNextLevel, &shell::KlickBild::clicked, this, &frmSpielfeld::imgNextLevel_Click);
    imgWeiter = new QLabel(f);
    twPlace(imgWeiter, 4140, 10170, 495, 360);
    lblModus = new QLabel(f);
    twPlace(lblModus, 4260, 9960, 6615, 855);
    lblModus->setFont(shell::arial(11.25, true));
    lblModus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblModus->setWordWrap(true);
    // Index 0 is padding, so both mode arrays are indexed by mode 1 to 3, as in frmOptionen.
    const int links[] = {0, 4800, 7140, 9450};
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("modus%1").arg(i);
        imgModus[static_cast<std::size_t>(i)] =
            knopf(f, name, links[i], 10380, 2175, 480, "Spielmodus wählen");
        connect(imgModus[static_cast<std::size_t>(i)], &shell::KlickBild::clicked, this,
                [this, i] { imgModus_Click(i); });
        auto* wahl = new QLabel(f);
        twPlace(wahl, links[i], 10380, 2175, 480);
        wahl->setPixmap(shell::bild("funkelgrund", name + QStringLiteral("_wahl.png")));
        wahl->setToolTip(QStringLiteral("Aktueller Spielmodus"));
        imgModusWahl[static_cast<std::size_t>(i)] = wahl;
    }
    imgBester =
        knopf(f, "bester", 10140, 9960, 2865, 630, "Eintrag in die Liste der besten Spieler");
    connect(imgBester, &shell::KlickBild::clicked, this, &frmSpielfeld::imgBester_Click);
}

// Shows the rules' state: the cells, the hints, the counters, the buttons and arrows.
void frmSpielfeld::zeigen()
{
    const frmBilder& b = frmBilder::instance();
    const Anzeige& a = spiel_.anzeige();
    for (int i = 1; i <= kZellen; ++i) {
        FeldBild* zelle = imgDia[static_cast<std::size_t>(i)];
        const QPixmap& soll = b.zelle(spiel_.bild(i));
        // cacheKey compares pixmaps cheaply, so unchanged cells and slots are not set again on
        // every redraw.
        if (zelle->pixmap().cacheKey() != soll.cacheKey()) {
            zelle->setPixmap(soll);
        }
        // The rules' hint array starts at 0 while the slot widgets start at 1; the same loop index
        // runs over all slots, whose indexes also run from 1 to kZellen.
        const int zahl = a.imgDiggi[static_cast<std::size_t>(i - 1)];
        QLabel* slot = imgDiggi[static_cast<std::size_t>(i)];
        // kVerborgen hides the slot; any other value picks the hint tile with that index.
        slot->setVisible(zahl != kVerborgen);
        if (zahl != kVerborgen &&
            slot->pixmap().cacheKey() != b.imgZahl[static_cast<std::size_t>(zahl)].cacheKey()) {
            slot->setPixmap(b.imgZahl[static_cast<std::size_t>(zahl)]);
        }
    }
    zaehlerZeigen();
    shell::faerben(lblModus, QPalette::WindowText,
                   a.lblModusBlau ? QColor(0, 0, 0xFF) : QColor(0, 0, 0xC0));
    // The rules' texts use \r\n; QLabel breaks lines at \n.
    lblModus->setText(
        QString::fromStdString(a.lblModus).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (std::size_t i = 1; i <= 3; ++i) {
        // The mode pictures show only when the rules allow it, and then the current mode shows its
        // selected form.
        const bool gewaehlt = static_cast<int>(i) == spiel_.Spielmodus();
        imgModus[i]->setVisible(a.imgModus && !gewaehlt);
        imgModusWahl[i]->setVisible(a.imgModus && gewaehlt);
    }
    imgNextLevel->setVisible(a.imgNextLevel);
    cmdWiederholen->setVisible(a.cmdWiederholen);
    imgSpeichern->setVisible(a.speichern);
    mnuSpiel[3]->setEnabled(a.speichern);
    imgBester->setVisible(a.imgBester);
    imgWeiter->setPixmap(b.imgPfeil[static_cast<std::size_t>(a.imgWeiter)]);
    imgZeigeStart->setPixmap(b.imgPfeilhoch[static_cast<std::size_t>(a.imgZeigeStart)]);
    timerFolgen(timNaechsterLevel, a.timNaechsterLevel);
    // The start arrow ticks every 300 ms while the rules ask for it; 0 stops the timer.
    timerFolgen(timStart, a.timStart ? 300 : 0);
}

void frmSpielfeld::zaehlerZeigen()
{
    using shell::Ziffernfarbe;
    const Anzeige& a = spiel_.anzeige();
    constexpr shell::ZiffernRegel eineStelle{1, shell::ZiffernRegel::Ueberlauf::Leer};
    // With no points from the rules, the counter gets nullopt, and so does a level bonus of 0.
    const auto punkte = a.imgPunkte ? std::optional<long long>(*a.imgPunkte) : std::nullopt;
    shell::zeigeZahl(imgPunkte, punkte, eineStelle);
    const auto bonus = a.imglevel != 0 ? std::optional<long long>(a.imglevel) : std::nullopt;
    shell::zeigeZahl(imglevel, bonus, eineStelle,
                     a.imglevelRot ? Ziffernfarbe::Rot : Ziffernfarbe::Schwarz);
    const auto paar = [this](std::size_t einer) {
        // Each pair is a two-label view into imgAuswertung, starting at its ones digit.
        return std::span<QLabel* const>(imgAuswertung.data() + einer, 2);
    };
    shell::zeigeZahl(paar(0), spiel_.AktuellerLevel(), eineStelle);
    shell::zeigeZahl(paar(2), spiel_.RestDiamanten(), eineStelle);
    // Misses are drawn in red.
    shell::zeigeZahl(paar(4), spiel_.Fehlgriffe(), eineStelle, Ziffernfarbe::Rot);
}

void frmSpielfeld::timerFolgen(QTimer* timer, int interval)
{
    // An interval of 0 stops the timer. A running timer with an unchanged interval is left alone,
    // so each redraw does not restart its blink phase.
    if (interval == 0) {
        timer->stop();
    } else if (!timer->isActive() || timer->interval() != interval) {
        timer->start(interval);
    }
}

} // namespace funkelgrund
