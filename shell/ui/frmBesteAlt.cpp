/*
 * Shows the five best players in the older window: each row is a plate picture with a name label,
 * a right-aligned score label on top of it, and a marker left of the plate. The constructor reads
 * the list when either of its two lists is empty, then builds the rows and buttons. Each show runs
 * Form_Activate, which fills the rows and switches between entry mode (entry box, marker, blank
 * name at the entry row) and the clear buttons. The typed name is taken at most once, guarded by
 * uebernommen_, by OK or by a close that was not an accept.
 */
#include "shell/ui/frmBesteAlt.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace shell {

namespace {

QLabel* text(QWidget* parent, const QString& s, const QFont& font, const QString& colour)
{
    // farbText sets the font, colour and left, vertically centred alignment; only the text is
    // added here.
    QLabel* label = farbText(parent, font, colour, Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(s);
    return label;
}

// A row on its plate: the name from the left, the score right-aligned at the right.
constexpr int kNameLinks = 40;
// Both row labels span from x 40 to this right edge, 10 pixels inside the plate, which ends at 30
// + 290 = 320; kLuecke is the gap kept between a name and its score.
constexpr int kPunkteRechts = 310;
constexpr int kLuecke = 8;
// Below this size a name is no longer read; a longer stored name may be cut there.
constexpr int kKleinsteSchrift = 6;

bool passt(const QString& text, const QFont& font, const QSize& platz)
{
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    // Measured inside the given place with the label's own flags, so a text holding a line break
    // is measured as two lines.
    const QRect r = QFontMetrics(font).boundingRect(QRect(QPoint(), platz), flags, text);
    return r.width() <= platz.width() && r.height() <= platz.height();
}

// Where a name breaks into two lines of about the same width: after `i` characters, the
// blank there dropped; 0 where it cannot break (between words only, when asked so).
int teilStelle(const QString& name, const QFontMetrics& fm, bool zwischenWoertern)
{
    int stelle = 0;
    // Cost is the width of the wider half; the lowest wins, and because the test is strict the
    // first of equal splits is kept.
    int kosten = std::numeric_limits<int>::max();
    for (int i = 1; i < name.size(); ++i) {
        const QString links = name.left(i).trimmed();
        const QString rechts = name.mid(i).trimmed();
        // When i falls on a blank, left(i) ends before it and mid(i) starts with it, so trimming
        // drops it. For "Anna Maria", i = 4 and i = 5 cost the same, and 4 is kept.
        const bool leer = name[i] == QLatin1Char(' ');
        // A low surrogate is skipped so a surrogate pair is never cut; one-character names and,
        // between words, names without an inner blank return 0.
        if (name[i].isLowSurrogate() || links.isEmpty() || rechts.isEmpty() ||
            (zwischenWoertern && !leer)) {
            continue;
        }
        const int breite = std::max(fm.horizontalAdvance(links), fm.horizontalAdvance(rechts));
        if (breite < kosten) {
            kosten = breite;
            stelle = i;
        }
    }
    return stelle;
}

// The lines in the largest size up to Arial 12 bold in which they fit the place.
QFont groessteSchrift(const QString& zeilen, const QSize& platz)
{
    QFont font = arial(12, true);
    // Steps down one pixel at a time and stops at kKleinsteSchrift even if the lines still do not
    // fit.
    while (font.pixelSize() > kKleinsteSchrift && !passt(zeilen, font, platz)) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// The name whole in its label: one line in Arial 12 bold where it fits, else two lines as
// large as they fit, broken between words unless that costs more than a pixel of size.
void nameZeigen(QLabel* label, const QString& name)
{
    const QFont zwoelf = arial(12, true);
    QString zeilen = name;
    QFont font = zwoelf;
    const auto teilen = [&name](int i) {
        return name.left(i).trimmed() + QLatin1Char('\n') + name.mid(i).trimmed();
    };
    // A name is split only when a break exists and the whole name overflows at 12 bold; break
    // places are always measured at 12 bold, even though the font may end up smaller.
    if (const int stelle = teilStelle(name, QFontMetrics(zwoelf), false);
        stelle > 0 && !passt(name, zwoelf, label->size())) {
        zeilen = teilen(stelle);
        font = groessteSchrift(zeilen, label->size());
        if (const int leer = teilStelle(name, QFontMetrics(zwoelf), true); leer > 0) {
            const QFont woerter = groessteSchrift(teilen(leer), label->size());
            // Example: a free break fits at 11 pixels and the break between words at 10; since 10
            // + 1 >= 11, the words win. At 9 pixels they would lose.
            if (woerter.pixelSize() + 1 >= font.pixelSize()) {
                zeilen = teilen(leer);
                font = woerter;
            }
        }
    }
    label->setFont(font);
    label->setText(zeilen);
}

} // namespace

frmBesteAlt::frmBesteAlt(Umgebung& u, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      u_(u)
{
    // Either list being empty is enough to read the whole list again.
    if (u_.beste.lstName.empty() || u_.beste.lstPunkte.empty()) {
        BesteListeEinlesen(u_); // this older window reads whenever a list is empty
    }
    setWindowTitle(QStringLiteral("Beste Spieler"));
    setFixedSize(350, 419); // 5250 x 6285 twips
    auto* hintergrund = new QLabel(this);
    hintergrund->setPixmap(shell::bild(QStringLiteral(":/shell/beste_alt.png")));
    // Larger than the fixed 350 x 419 window, so only the picture's upper left part shows.
    hintergrund->setGeometry(0, 0, 1000, 800);
    auto* kopf = text(this, QStringLiteral("Namen und Punke der besten Spieler"), arial(12, true),
                      QStringLiteral("#FFD820"));
    kopf->setGeometry(10, 8, 330, 24);
    kopf->setAlignment(Qt::AlignCenter);
    for (int r = 0; r < 5; ++r) {
        zeile(r);
    }
    lblNamenEingeben = text(this, QStringLiteral("Geben Sie Ihren Namen ein:"), arial(10.5, true),
                            QStringLiteral("white"));
    lblNamenEingeben->setGeometry(30, 284, 290, 20);
    txtEingabe = new QLineEdit(this);
    txtEingabe->setFont(arial(14.25, true));
    txtEingabe->setGeometry(30, 306, 290, 32);
    txtEingabe->setMaxLength(static_cast<int>(BesteListe::kMaxNameLength));
    // Each picture button and text button share one place; knopf makes a picture button when given
    // a picture name, else a text button. Both of a pair go to the same slot.
    imgLoeschen = knopf(QStringLiteral("beste_alt_loeschen.png"), {}, 30, 360);
    cmdLoeschen = knopf({}, QStringLiteral("Einträge löschen"), 30, 360);
    imgEnde = knopf(QStringLiteral("beste_alt_ende.png"), {}, 180, 360);
    cmdOK = knopf({}, QStringLiteral("Fenster schließen"), 180, 360);
    for (KlickBild* k : {imgLoeschen, cmdLoeschen}) {
        connect(k, &KlickBild::clicked, this, &frmBesteAlt::cmdLoeschen_Click);
    }
    for (KlickBild* k : {imgEnde, cmdOK}) {
        connect(k, &KlickBild::clicked, this, &frmBesteAlt::cmdOK_Click);
    }
}

void frmBesteAlt::zeile(int r)
{
    const auto i = static_cast<std::size_t>(r);
    // Row tops run from 40 to 232 for r = 4; that plate ends at 272, above the entry prompt at
    // 284.
    const int top = 40 + 48 * r;
    Image1[i] = new QLabel(this);
    Image1[i]->setPixmap(shell::bild(QStringLiteral(":/shell/beste_alt_platte.png")));
    Image1[i]->setGeometry(30, top, 290, 40);
    lblName[i] = text(this, {}, arial(12, true), QStringLiteral("white"));
    // The name label starts at the full width; zeileZeigen narrows it to leave room for the score.
    lblName[i]->setGeometry(kNameLinks, top + 2, kPunkteRechts - kNameLinks, 36);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(21);
    lblName[i + 5] = text(this, {}, tahoma, QStringLiteral("#FFFF00"));
    lblName[i + 5]->setGeometry(kNameLinks, top + 6, kPunkteRechts - kNameLinks, 28);
    lblName[i + 5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgEintrag[i] = new QLabel(this);
    imgEintrag[i]->setPixmap(shell::bild(QStringLiteral(":/shell/beste_alt_marke.png")));
    imgEintrag[i]->setGeometry(5, top + 9, 22, 22);
}

KlickBild* frmBesteAlt::knopf(const QString& bild, const QString& beschriftung, int left, int top)
{
    auto* k = new KlickBild(this);
    k->setGeometry(left, top, 140, 32);
    k->setCursor(handCursor());
    if (!bild.isEmpty()) {
        // Picture names are relative to the :/shell/ resources.
        k->setPixmap(shell::bild(QStringLiteral(":/shell/") + bild));
    } else {
        k->setText(beschriftung);
        k->setAlignment(Qt::AlignCenter);
        k->setFont(arial(9.75, true));
        k->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    }
    return k;
}

void frmBesteAlt::Form_Activate()
{
    for (std::size_t i = 0; i < 5; ++i) {
        // Every marker is hidden first, so a marker from an earlier entry does not remain.
        imgEintrag[i]->hide();
        zeileZeigen(i, QString::fromStdString(eintragAn(u_.beste.lstName, i)),
                    QString::fromStdString(BesteListe::anzeige(eintragAn(u_.beste.lstPunkte, i))));
    }
    // Entry mode needs BesteEintragen and a place from 0 to 4; otherwise the clear buttons show
    // and the entry box is hidden.
    const bool eintrag = u_.BesteEintragen && u_.BestePlatz >= 0 && u_.BestePlatz < 5;
    lblNamenEingeben->setVisible(eintrag);
    txtEingabe->setVisible(eintrag);
    for (KlickBild* k : {cmdLoeschen, imgLoeschen}) {
        k->setVisible(!eintrag);
    }
    if (eintrag) {
        const auto platz = static_cast<std::size_t>(u_.BestePlatz);
        imgEintrag[platz]->show();
        // The entry row shows only its score and marker while the name is typed.
        lblName[platz]->clear();
        txtEingabe->clear();
        txtEingabe->setFocus();
    }
}

// The name takes the plate's width left of its score.
void frmBesteAlt::zeileZeigen(std::size_t i, const QString& name, const QString& punkte)
{
    QLabel* score = lblName[i + 5];
    score->setText(punkte);
    // Example: a score 60 pixels wide gives rechts = 310 - 60 - 8 = 242 and a name width of 202;
    // an empty score leaves the full 270.
    const int rechts =
        punkte.isEmpty() ? kPunkteRechts
                         : kPunkteRechts - score->fontMetrics().horizontalAdvance(punkte) - kLuecke;
    // The resize must come first, because nameZeigen fits the name to the label's current size.
    lblName[i]->resize(rechts - kNameLinks, lblName[i]->height());
    nameZeigen(lblName[i], name);
}

void frmBesteAlt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs on every show, so rows and mode reflect the list and the entry state at that time.
    Form_Activate();
}

void frmBesteAlt::NeueDatenEinlesen()
{
    // Set before anything else, so a later OK click or close does not take the name a second time.
    uebernommen_ = true;
    std::vector<std::string> namen = u_.beste.lstName;
    // Padded with empty names to kPlaetze, so the entry place has a slot even when the stored list
    // is shorter.
    namen.resize(BesteListe::kPlaetze);
    namen.at(static_cast<std::size_t>(u_.BestePlatz)) = txtEingabe->text().toStdString();
    BesteFensterUebernehmen(u_, namen);
    accept();
}

void frmBesteAlt::cmdOK_Click()
{
    // In entry mode the first click takes the name and closes; otherwise it only closes.
    if (u_.BesteEintragen && !uebernommen_) {
        NeueDatenEinlesen();
        return;
    }
    accept();
}

void frmBesteAlt::cmdLoeschen_Click()
{
    if (!u_.BesteEintragen) {
        // Clearing happens only outside entry mode; in entry mode the window only closes.
        BesteLeeren(u_, LeerenFrage::Immer);
    }
    accept();
}

void frmBesteAlt::handbuch()
{
    // Only a failed opening gets the sound and message; any other result returns quietly.
    if (u_.HandbuchOeffnen(u_.profil().handbuchBeste) != Umgebung::Handbuch::Fehlgeschlagen) {
        return;
    }
    u_.SpieleSound(3);
    u_.Meldung("\r\nAuf Ihrem Computer ist kein Programm zum Lesen von Dateien im PDF-Format "
               "installiert.",
               "Entsprechende Programme, auch kostenlos, finden Sie im Internet und "
               "einschlägigen Computerzeitungen.",
               Platzierung::versatz(100, 100));
}

void frmBesteAlt::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        handbuch();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Swallowed so that QDialog's own Escape handling, which rejects, cannot close the window.
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmBesteAlt::closeEvent(QCloseEvent* event)
{
    // A title-bar close in entry mode still takes whatever is typed, even an empty name.
    if (result() != QDialog::Accepted && u_.BesteEintragen && !uebernommen_) {
        NeueDatenEinlesen();
    }
    QDialog::closeEvent(event);
}

} // namespace shell
