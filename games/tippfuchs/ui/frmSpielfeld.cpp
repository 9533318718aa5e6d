// The main window's controls at their design places.
#include "tippfuchs/ui/frmSpielfeld.h"

#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Flaechen.h"
#include "shell/ui/Twips.h"
#include "shell/ui/Ziffernanzeige.h"
#include "tippfuchs/ui/Texte.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tippfuchs {

namespace {

using shell::tw;
using shell::twPlace;

// Digit places of 210 x 420 twips, one at each left, all at one top.
template <std::size_t N>
void stellen(QWidget* parent, std::array<QLabel*, N>& ziel, const std::array<int, N>& links,
             int top)
{
    // Index i goes to links[i]. Callers pass lefts in falling order, so index 0 is always the
    // rightmost place.
    for (std::size_t i = 0; i < N; ++i) {
        ziel[i] = new QLabel(parent);
        twPlace(ziel[i], links[i], top, 210, 420);
    }
}

} // namespace

// Builds a fixed 7470 x 5820 twip area with a light red fill and the background picture, then adds
// the sections in order. Later-made widgets stack above earlier ones. The window takes its fixed
// size from the finished contents, so that step must come last.
frmSpielfeld::frmSpielfeld(shell::Umgebung& u, platform::RandomSource& zufall)
    : QMainWindow(nullptr, shell::hauptfensterRahmen), u_(u), spiel_(zufall)
{
    setWindowIcon(QIcon(shell::bild("tippfuchs", "icon.png")));
    auto* flaecheFenster = new QWidget(this);
    flaecheFenster->setFixedSize(tw(7470), tw(5820));
    flaecheFenster->setAutoFillBackground(true);
    shell::faerben(flaecheFenster, QPalette::Window, QColor(0xFF, 0xC0, 0xC0));
    setCentralWidget(flaecheFenster);
    shell::bildLabel(flaecheFenster, shell::bild("tippfuchs", "hintergrund.png"), 0, 0);
    linkeSeite();
    eingabe();
    tastenfeld();
    reihen();
    knoepfe();
    menues();
    setFixedSize(sizeHint());
}

frmSpielfeld::~frmSpielfeld() = default;

// Title, picture buttons, the answer and the tries.
void frmSpielfeld::linkeSeite()
{
    QWidget* f = centralWidget();
    // The blue title is made first and placed 30 twips left of and 30 twips below the yellow one,
    // so the yellow title lies on top and the blue one shows as its shadow.
    Label1[1] = shell::farbText(f, shell::arial(15.75, true), QStringLiteral("#0000FF"),
                                {1350, 480, 2025, 405});
    Label1[0] = shell::farbText(f, shell::arial(15.75, true), QStringLiteral("#FFFF00"),
                                {1380, 450, 1965, 405});
    for (QLabel* titel : Label1) {
        titel->setText(QStringLiteral("Tippfuchs"));
    }
    // Each picture button is 1440 x 630 twips at left 210, shows the green picture while pressed
    // and carries a tooltip.
    const auto knopf = [f](int top, const char* datei, const char* gedrueckt, const char* tip) {
        return shell::bildKnopf(f, 210, top, 1440, 630, shell::bild("tippfuchs", datei),
                                QString::fromUtf8(tip), shell::bild("tippfuchs", gedrueckt));
    };
    lblHilfe = knopf(1380, "hilfe.png", "hilfe_gruen.png", "Spielanleitung");
    connect(lblHilfe, &shell::KlickBild::clicked, this, &frmSpielfeld::lblHilfe_Click);
    lblInfo = knopf(2070, "info.png", "info_gruen.png", "Allgemeine Informationen");
    connect(lblInfo, &shell::KlickBild::clicked, this, &frmSpielfeld::lblInfo_Click);

    lblMeldung = shell::farbText(f, shell::arial(9.75, true), QStringLiteral("#0000FF"),
                                 {1680, 1620, 1515, 1155});
    // Both arrows share one place; zeigen shows one of them or neither, depending on the game
    // state.
    imgGross = shell::bildLabel(f, shell::bild("tippfuchs", "gross.png"), 1950, 2430);
    imgKlein = shell::bildLabel(f, shell::bild("tippfuchs", "klein.png"), 1950, 2430);
    lblKlein = shell::farbText(f, shell::arial(9.75, true), QStringLiteral("#FF0000"),
                               {1410, 3210, 1785, 675});

    Image2 = shell::bildLabel(f, shell::bild("tippfuchs", "versuche.png"), 120, 4320);
    // There are four try places, rightmost first. zeigen writes the count into the first three and
    // keeps the fourth blank, and the fourth is also hidden here.
    stellen<4>(f, imgVersuch, {2520, 2310, 2100, 1890}, 4440);
    imgVersuch[3]->hide();
    imgEnde = shell::bildLabel(f, shell::bild("tippfuchs", "beenden.png"), 180, 5100);
    // An empty click area is placed over the end picture. It is made after the picture so it lies
    // above it and takes the clicks, and both share cursor and tooltip so they act as one button.
    lblEnde = new shell::KlickBild(f);
    twPlace(lblEnde, 300, 5100, 1935, 615);
    for (QWidget* w : {static_cast<QWidget*>(imgEnde), static_cast<QWidget*>(lblEnde)}) {
        w->setCursor(shell::handCursor());
        w->setToolTip(QStringLiteral("Spiel beenden"));
    }
    connect(lblEnde, &shell::KlickBild::clicked, this, &frmSpielfeld::lblEnde_Click);
}

// The three large entry places with their arrows and the hidden digit labels.
void frmSpielfeld::eingabe()
{
    QWidget* f = centralWidget();
    // Index 0 is the rightmost entry place and index 2 the leftmost. The arrow over a place marks
    // where the next digit goes, starting at index 2.
    const std::array<int, 3> links{4440, 3960, 3480};
    const std::array<int, 3> pfeilLinks{4530, 4050, 3540};
    for (std::size_t i = 0; i < 3; ++i) {
        imgDiggi[i] = new QLabel(f);
        twPlace(imgDiggi[i], links[i], 780, 480, 825);
        imgDiggi[i]->setScaledContents(true);
        imgPfeil[i] =
            shell::bildLabel(f, shell::bild("tippfuchs", "pfeil.png"), pfeilLinks[i], 390);
        // Labels 0 to 2 stay hidden and zeigen fills their texts. Indices 3 and 4 are made in
        // reihen as the visible row captions, and zeigen never overwrites those two.
        lblEingabe[i] = new QLabel(f);
        lblEingabe[i]->hide();
    }
}

// The frame "Eingabehilfe" with its keys, and the submit button below it.
void frmSpielfeld::tastenfeld()
{
    QWidget* f = centralWidget();
    Frame1 = new QGroupBox(QStringLiteral("Eingabehilfe"), f);
    twPlace(Frame1, 3150, 1710, 2115, 3015);
    Frame1->setFont(shell::arial(12, true));
    for (int i = 0; i <= 9; ++i) {
        auto* taste = new QPushButton(QString::number(i), Frame1);
        // Keys 1 to 9 lie three to a row, with 0 alone in a fourth row. For example, key 5 is
        // column 1, row 1, at 750, 990 twips; key 0 is at 90, 2280 because of the extra 30 twips;
        // key 9 is moved from 1410 to 1440.
        const int spalte = i == 0 ? 0 : (i - 1) % 3;
        const int zeile = i == 0 ? 3 : (i - 1) / 3;
        const int left = spalte == 2 && zeile == 2 ? 1440 : 90 + 660 * spalte;
        twPlace(taste, left, 360 + 630 * zeile + (zeile == 3 ? 30 : 0), 615, 585);
        taste->setFont(shell::arial(18, true));
        taste->setCursor(shell::handCursor());
        // i is captured by value, so each key reports its own digit.
        connect(taste, &QPushButton::clicked, this, [this, i] { cmdZahl_Click(i); });
        cmdZahl[static_cast<std::size_t>(i)] = taste;
    }
    cmdKorrektur = new QPushButton(QStringLiteral("Korrektur"), Frame1);
    twPlace(cmdKorrektur, 810, 2280, 1245, 615);
    cmdKorrektur->setFont(shell::arial(9.75, true));
    cmdKorrektur->setCursor(shell::handCursor());
    cmdKorrektur->setToolTip(QStringLiteral("Eingabe korregieren"));
    connect(cmdKorrektur, &QPushButton::clicked, this, &frmSpielfeld::cmdKorrektur_Click);

    // The coloured area is made first and sits slightly right of and below the submit button, so
    // only its edge shows; tastenZeigen colours it.
    picGesucht = shell::flaeche(f, 3150, 4980, 2145, 525, QColor(0xFF, 0x00, 0x00));
    cmdGesucht = new QPushButton(QStringLiteral("Gesucht Zahl ?"), f);
    twPlace(cmdGesucht, 3120, 4920, 2145, 525);
    cmdGesucht->setFont(shell::arial(9.75, true));
    cmdGesucht->setCursor(shell::handCursor());
    cmdGesucht->setToolTip(QStringLiteral("Ist das die gesuchte Zahl?"));
    connect(cmdGesucht, &QPushButton::clicked, this, &frmSpielfeld::cmdGesucht_Click);
}

// The last too-big guess above the last too-small one.
void frmSpielfeld::reihen()
{
    QWidget* f = centralWidget();
    Image4 = shell::bildLabel(f, shell::bild("tippfuchs", "kleiner.png"), 5430, 1710);
    // The upper row needs four places because it starts at 1000, while the lower row, which starts
    // at 0, has three.
    stellen<4>(f, imgKleiner, {7020, 6780, 6540, 6300}, 1830);
    lblEingabe[4] = shell::farbText(f, shell::arial(9.75, true), QStringLiteral("#008000"),
                                    {5700, 2400, 1485, 525});
    lblEingabe[4]->setText(QString::fromUtf8(texte::ZahlIstKleiner));
    lblEingabe[3] = shell::farbText(f, shell::arial(9.75, true), QStringLiteral("#C00000"),
                                    {5730, 3420, 1485, 525});
    lblEingabe[3]->setText(QString::fromUtf8(texte::ZahlIstGroesser));
    Image5 = shell::bildLabel(f, shell::bild("tippfuchs", "groesser.png"), 5400, 4050);
    stellen<3>(f, imgGroesser, {6960, 6690, 6420}, 4170);
}

void frmSpielfeld::knoepfe()
{
    QWidget* f = centralWidget();
    // The & in each caption gives the access keys Alt+N and Alt+E; the tests show that a hidden
    // cmdNeu takes no Alt+N.
    cmdNeu = new shell::ZugriffsKnopf(QIcon(shell::bild("tippfuchs", "icon.png")),
                                      QStringLiteral("&Neues Spiel"), f);
    twPlace(cmdNeu, 7890, 5310, 1365, 885);
    shell::faerben(cmdNeu, QPalette::Button, QColor(0xC0, 0xFF, 0xC0));
    connect(cmdNeu, &QPushButton::clicked, this, &frmSpielfeld::cmdNeu_Click);
    // zeigen shows and hides shpNeu together with cmdNeu.
    shpNeu = shell::flaeche(f, 11040, 3570, 1305, 885, QColor(0x00, 0x80, 0x00));
    cmdEnde = new shell::ZugriffsKnopf(QIcon(shell::bild("tippfuchs", "icon.png")),
                                       QStringLiteral("B&eenden"), f);
    twPlace(cmdEnde, 10980, 300, 1335, 945);
    shell::faerben(cmdEnde, QPalette::Button, QColor(0xFF, 0xC0, 0xC0));
    connect(cmdEnde, &QPushButton::clicked, this, &frmSpielfeld::cmdEnde_Click);
}

// Shows the rules' state: digits, texts, arrows and the keys' colours.
void frmSpielfeld::zeigen()
{
    using shell::Ziffernfarbe;
    // Call this after each change to spiel_. Every control is set only from the game's Anzeige, so
    // without the call a control keeps its old state.
    const Anzeige& a = spiel_.anzeige();
    for (std::size_t i = 0; i < 3; ++i) {
        imgPfeil[i]->setVisible(a.imgPfeil[i]);
        lblEingabe[i]->setText(QString::fromStdString(a.lblEingabe[i]));
    }
    shell::zeigeZiffern(imgDiggi, {a.imgDiggi.begin(), a.imgDiggi.end()});
    // Only the first three try places get the number; the fourth is always set blank.
    shell::zeigeZahl(std::span(imgVersuch).first<3>(), a.imgVersuch, AnzeigeRegel);
    imgVersuch[3]->setPixmap(shell::ziffernBild(Leer));
    // Both range rows are drawn in red digits.
    shell::zeigeZahl(imgKleiner, a.imgKleiner, AnzeigeRegel, Ziffernfarbe::Rot);
    shell::zeigeZahl(imgGroesser, a.imgGroesser, AnzeigeRegel, Ziffernfarbe::Rot);
    lblMeldung->setText(QString::fromStdString(a.lblMeldung));
    lblKlein->setText(QString::fromStdString(a.lblKlein));
    imgGross->setVisible(a.imgGross);
    imgKlein->setVisible(a.imgKlein);
    cmdNeu->setVisible(a.cmdNeu);
    shpNeu->setVisible(a.cmdNeu);
    tastenZeigen();
}

// A key that is on is light green, one that is off light red; the edge of the submit
// button shows green or red.
void frmSpielfeld::tastenZeigen()
{
    const Anzeige& a = spiel_.anzeige();
    // Enabling and colouring always happen together, so a key that is off never looks on; key 0,
    // for example, is off before the first digit.
    const auto schalten = [](QPushButton* taste, bool an) {
        taste->setEnabled(an);
        shell::faerben(taste, QPalette::Button, an ? TasteAn : TasteAus);
    };
    // The state holds one entry per key, with the entry for digit i at index i.
    for (std::size_t i = 0; i < cmdZahl.size(); ++i) {
        schalten(cmdZahl[i], a.cmdZahl[i]);
    }
    schalten(cmdKorrektur, a.cmdKorrektur);
    schalten(cmdGesucht, a.cmdGesucht);
    // The edge is green while submit is on and red while it is off: red at start, green once a
    // digit is typed.
    shell::faerben(picGesucht, QPalette::Window,
                   a.cmdGesucht ? QColor(0x00, 0x80, 0x00) : QColor(0xFF, 0, 0));
}

} // namespace tippfuchs
