/*
 * Builds the card-picture chooser: a background, three sample fans, three options (a plain and a
 * marked picture per set), take and cancel picture buttons, and two command buttons out of view.
 * The constructor creates the widgets, then Form_Load reads the set in use from the target into
 * wahl_ and lines the options up. Each show marks wahl_, and a click on an option marks it and
 * stores it. Taking calls KartenbilderSetzen only when wahl_ differs from the set in use, then
 * closes; cancelling only closes. The picture buttons forward to the command-button handlers, so
 * both paths behave the same.
 */
#include "cards/ui/frmKartenWahl.h"

#include "cards/ui/CardCredits.h"
#include "cards/ui/CardPictureStore.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <vector>

namespace cards {

namespace {

using shell::arial;
using shell::tw;
using shell::twPlace;

// Distance from the box centre down to the pivot of the fan; each card's centre lies this far
// above the pivot, so turning spreads the cards along an arc.
constexpr qreal kFaecherRadius = 150;

// Where card i of a fan lies: turned about a point below the box's centre.
QTransform faecherLage(QSize box, std::size_t i, std::size_t anzahl, qreal winkel)
{
    // The middle index. For 4 cards mitte is 1.5, so cards 0 to 3 turn by -1.5, -0.5, 0.5 and 1.5
    // times winkel, which is -13.5, -4.5, 4.5 and 13.5 degrees at 9 degrees a card.
    const qreal mitte = (static_cast<qreal>(anzahl) - 1) / 2;
    QTransform lage;
    // Translate comes before rotate, so the rotation turns about the pivot below the centre and
    // not about the box's corner.
    lage.translate(box.width() / 2.0, box.height() / 2.0 + kFaecherRadius);
    lage.rotate((static_cast<qreal>(i) - mitte) * winkel);
    return lage;
}

// The widest fan, up to 9 degrees a card, that stays inside the box.
qreal faecherWinkel(QSize box, const std::vector<QPixmap>& karten)
{
    // A 3-pixel margin on every side that no turned card may cross.
    const QRectF innen = QRectF(QPointF(0, 0), box).adjusted(3, 3, -3, -3);
    // Tries 9, 8.5, ... down to 1.5 degrees and returns the first angle at which every card fits;
    // 1 itself is never tested.
    for (qreal winkel = 9; winkel > 1; winkel -= 0.5) {
        bool passt = true;
        for (std::size_t i = 0; i < karten.size() && passt; ++i) {
            const QSizeF g = karten[i].size();
            // The card in pivot coordinates, at the same spot facher draws it: centred across the
            // pivot, its centre kFaecherRadius above it.
            const QRectF karte(-g.width() / 2, -kFaecherRadius - g.height() / 2, g.width(),
                               g.height());
            // mapRect gives the axis-aligned bounds of the turned card, so the test is a little
            // stricter than the card's own corners.
            passt = innen.contains(faecherLage(box, i, karten.size(), winkel).mapRect(karte));
        }
        if (passt) {
            return winkel;
        }
    }
    // When no tested angle fits, 1 degree is used anyway, and the outer cards may then reach past
    // the box's edge.
    return 1;
}

// The cards of a sample spread as a fan on the box's ground, each card at its own size.
QPixmap facher(QSize box, const QColor& ground, const std::vector<QPixmap>& karten)
{
    // A new pixmap's content is undefined, so it is filled with the ground before the cards are
    // drawn.
    QPixmap bild(box);
    bild.fill(ground);
    QPainter p(&bild);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const qreal winkel = faecherWinkel(box, karten);
    // Cards are drawn in list order, so each card overlaps the one before it and the last card
    // lies on top.
    for (std::size_t i = 0; i < karten.size(); ++i) {
        const QPixmap& karte = karten[i];
        p.setTransform(faecherLage(box, i, karten.size(), winkel));
        p.drawPixmap(QPointF(-karte.width() / 2.0, -kFaecherRadius - karte.height() / 2.0), karte);
    }
    return bild;
}

// The fan is rendered after twPlace, because only then does the label know its size in pixels.
QLabel* musterBox(QWidget* parent, int left, int top, int width, int height, const QColor& ground,
                  const std::vector<QPixmap>& karten)
{
    auto* box = new QLabel(parent);
    twPlace(box, left, top, width, height);
    box->setPixmap(facher(box->size(), ground, karten));
    return box;
}

} // namespace

// The order of steps matters: Form_Load moves the option widgets that options() creates and writes
// to Label3, so it runs last.
frmKartenWahl::frmKartenWahl(shell::Umgebung& u, KartenbilderZiel& ziel, QWidget* parent,
                             std::optional<KartenWahlHinweise> hinweise)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      u_(u), ziel_(ziel)
{
    // Every close() in the handlers deletes the dialog, so a caller must not use its pointer once
    // the window is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Kartenbilder wählen"));
    setFixedSize(tw(8745), tw(5655));
    // Created first, so the widgets created later stack above the background.
    auto* hintergrund = new QLabel(this);
    hintergrund->setPixmap(shell::bild(QStringLiteral(":/cards/chooser/hintergrund.png")));
    hintergrund->setGeometry(0, 0, 650, 450);

    Label1 = shell::farbText(this, arial(15.75, true), QStringLiteral("#0000FF"), Qt::AlignCenter);
    Label1->setText(QStringLiteral("Wählen Sie die Kartenbilder"));
    twPlace(Label1, 1410, 120, 7065, 495);

    samples();
    options(hinweise);
    buttons(hinweise);
    Label3 = shell::farbText(this, arial(8.25, true), QStringLiteral("#000000"), Qt::AlignCenter);
    twPlace(Label3, 1320, 5010, 7245, 555);
    Form_Load();
}

void frmKartenWahl::samples()
{
    // Each fan takes four pictures from its own set; sets 2 and 3 show their back among them.
    const CardPictureStore& satz1 = cardPictureStore(1);
    const CardPictureStore& satz2 = cardPictureStore(2);
    const CardPictureStore& satz3 = cardPictureStore(3);
    Picture1 =
        musterBox(this, 1530, 630, 2055, 2955, QColor(255, 255, 192),
                  {satz1.imgKarte(13), satz1.imgKarte(26), satz1.imgKarte(39), satz1.imgKarte(52)});
    Picture2 =
        musterBox(this, 3690, 630, 2355, 2955, QColor(192, 255, 192),
                  {satz2.imgKarte(12), satz2.imgKarte(25), satz2.imgKarte(38), satz2.imgBack()});
    Picture4 =
        musterBox(this, 6120, 630, 2415, 2955, QColor(192, 255, 255),
                  {satz3.imgBack(), satz3.imgKarte(10), satz3.imgKarte(24), satz3.imgKarte(51)});
}

void frmKartenWahl::options(const std::optional<KartenWahlHinweise>& hinweise)
{
    // Slot 0 is unused, so lefts is indexed by set number 1 to 3, like the option arrays.
    const int lefts[] = {0, 1470, 3810, 6240};
    for (int i = 1; i <= 3; ++i) {
        auto* aus = new shell::KlickBild(this);
        aus->setPixmap(shell::bild(QStringLiteral(":/cards/chooser/opt_%1.png").arg(i)));
        twPlace(aus, lefts[i], 3660, 2175, 480);
        // i is captured by value, so each option passes its own set number.
        connect(aus, &shell::KlickBild::clicked, this, [this, i] { optWahl_Click(i); });
        auto* an = new shell::KlickBild(this);
        an->setPixmap(shell::bild(QStringLiteral(":/cards/chooser/opt_aktiv_%1.png").arg(i)));
        // The marked picture takes the plain one's size; Form_Load puts it exactly over the plain
        // one.
        an->resize(aus->size());
        an->hide();
        // Without hints, neither picture gets a tool tip and the plain one keeps the normal
        // cursor.
        if (hinweise) {
            aus->setCursor(shell::handCursor());
            aus->setToolTip(QString::fromUtf8(hinweise->optWahl));
            an->setToolTip(QString::fromUtf8(hinweise->optWahlaktiv));
        }
        // Slot 0 of both arrays stays null.
        optWahl[static_cast<std::size_t>(i)] = aus;
        optWahlaktiv[static_cast<std::size_t>(i)] = an;
    }
}

void frmKartenWahl::buttons(const std::optional<KartenWahlHinweise>& hinweise)
{
    // Image5 only shows the take picture and has no click handler; lblOk, created after it and so
    // stacked above, is 30 twips further up and left and larger on every side, so it catches the
    // clicks.
    Image5 = new shell::KlickBild(this);
    Image5->setPixmap(shell::bild(QStringLiteral(":/cards/chooser/uebernehmen.png")));
    twPlace(Image5, 1920, 4320, 2865, 630);
    lblOk = new shell::KlickBild(this);
    twPlace(lblOk, 1890, 4290, 2955, 675);
    lblOk->setStyleSheet(QStringLiteral("background: transparent;"));
    connect(lblOk, &shell::KlickBild::clicked, this, &frmKartenWahl::lblOk_Click);
    Image6 = new shell::KlickBild(this);
    Image6->setPixmap(shell::bild(QStringLiteral(":/cards/chooser/abbrechen.png")));
    twPlace(Image6, 5100, 4320, 2865, 630);
    connect(Image6, &shell::KlickBild::clicked, this, &frmKartenWahl::Image6_Click);
    if (hinweise) {
        lblOk->setToolTip(QString::fromUtf8(hinweise->lblOk));
        Image6->setToolTip(QString::fromUtf8(hinweise->Image6));
    }

    // Outside the visible part; only their access keys reach them.
    cmdOk = new QPushButton(QStringLiteral("Ü&bernehmen"), this);
    cmdOk->setGeometry(tw(8745) + 20, 40, 90, 30);
    cmdOk->setEnabled(false);
    connect(cmdOk, &QPushButton::clicked, this, &frmKartenWahl::cmdOk_Click);
    cmdEnde = new QPushButton(QStringLiteral("Abbr&echen"), this);
    cmdEnde->setGeometry(tw(8745) + 20, 80, 90, 30);
    connect(cmdEnde, &QPushButton::clicked, this, &frmKartenWahl::cmdEnde_Click);
    for (QPushButton* knopf : {cmdOk, cmdEnde}) {
        // With no focus and no auto-default, neither button becomes the default, so Enter does not
        // trigger them.
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setAutoDefault(false);
    }
}

void frmKartenWahl::Form_Load()
{
    // Replaces the default of 1 with the set in use, so the marked option starts on the current
    // set.
    wahl_ = ziel_.Kartensatz();
    // The credit text uses CRLF line ends; they are turned into \n so the label breaks lines only
    // once.
    Label3->setText(cardCreditShort().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (QWidget* haupt = parentWidget()) {
        // The window opens 500 twips up and left of the main window's outer corner.
        move(haupt->frameGeometry().topLeft() - QPoint(tw(500), tw(500)));
    }
    // Options 2 and 3 keep their x and take option 1's y, so all three stand in one row.
    for (int i = 2; i <= 3; ++i) {
        optWahl[static_cast<std::size_t>(i)]->move(optWahl[static_cast<std::size_t>(i)]->x(),
                                                   optWahl[1]->y());
    }
    // Runs after the row alignment, so each marked picture lands on its plain one's final place.
    for (int i = 1; i <= 3; ++i) {
        optWahlaktiv[static_cast<std::size_t>(i)]->move(
            optWahl[static_cast<std::size_t>(i)]->pos());
    }
}

// Resets all three to plain, then swaps in the marked picture for index; an index outside 1 to 3
// leaves every option plain.
void frmKartenWahl::markieren(int index)
{
    for (int i = 1; i <= 3; ++i) {
        optWahlaktiv[static_cast<std::size_t>(i)]->hide();
        optWahl[static_cast<std::size_t>(i)]->show();
    }
    if (index >= 1 && index <= 3) {
        optWahlaktiv[static_cast<std::size_t>(index)]->show();
        optWahl[static_cast<std::size_t>(index)]->hide();
    }
}

// Wahl holds the set in use until the player clicks an option.
void frmKartenWahl::Form_Activate()
{
    markieren(wahl_);
}

void frmKartenWahl::optWahl_Click(int index)
{
    markieren(index);
    // Stored after marking; since each show marks wahl_ again, the choice survives a hide and
    // show.
    wahl_ = index;
}

void frmKartenWahl::lblOk_Click()
{
    cmdOk_Click();
}

void frmKartenWahl::cmdOk_Click()
{
    // With the same set chosen, the target is not called at all.
    if (wahl_ != ziel_.Kartensatz()) {
        ziel_.KartenbilderSetzen(wahl_);
    }
    // Deletes the dialog, so nothing may touch members after this call.
    close();
}

void frmKartenWahl::Image6_Click()
{
    cmdEnde_Click();
}

void frmKartenWahl::cmdEnde_Click()
{
    close();
}

void frmKartenWahl::showEvent(QShowEvent* event)
{
    // Marking happens before the base handler, so the first paint already shows the chosen option.
    Form_Activate();
    QDialog::showEvent(event);
}

void frmKartenWahl::keyPressEvent(QKeyEvent* event)
{
    // Every key is accepted and QDialog's handler is never called, so Escape does not close this
    // window.
    if (event->key() == Qt::Key_F1) {
        u_.HandbuchOeffnen("Kartenbilder.pdf");
    }
    event->accept();
}

} // namespace cards
