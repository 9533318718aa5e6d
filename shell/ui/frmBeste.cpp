/*
 * The best-players window: five names with their scores drawn as digit pictures, a close button
 * and a clear button. It is filled anew on each show, when the box of a new entry may also be
 * opened for typing, and the five names go back through BesteFensterUebernehmen on close.
 * Positions are in twips, turned into pixels by tw.
 */
#include "shell/ui/frmBeste.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Twips.h"
#include "shell/ui/Ziffernanzeige.h"
#include "shell/ui/frmDigital.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

namespace {

QLabel* kopf(QWidget* parent, const QString& text, int left, int top)
{
    QLabel* label = farbText(parent, schrift(12, true, QStringLiteral("MS Sans Serif")),
                             QStringLiteral("#0000FF"), Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(text);
    label->move(tw(left), tw(top));
    label->adjustSize();
    return label;
}

void linie(QWidget* parent, int x1, int y1, int x2, int y2)
{
    auto* line = new QFrame(parent);
    line->setStyleSheet(QStringLiteral("background: #404040;"));
    // At least one pixel thick, so a line with equal ends still shows: (1290, 600) to (5040, 600)
    // is 250 by 1 pixels.
    line->setGeometry(tw(x1), tw(y1), std::max(1, tw(x2 - x1)), std::max(1, tw(y2 - y1)));
}

} // namespace

frmBeste::frmBeste(Umgebung& u, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      u_(u)
{
    setWindowTitle(QStringLiteral("Beste Spieler "));
    setWindowIcon(QIcon(shell::bild(QStringLiteral(":/shell/icon.png"))));
    // tw(4845) is 323 pixels high; the 650 by 450 background is clipped by the window.
    setFixedSize(tw(u.profil().besteBreiteTwips), tw(4845));
    auto* hintergrund = new QLabel(this);
    hintergrund->setPixmap(shell::bild(QStringLiteral(":/shell/beste.png")));
    hintergrund->setGeometry(0, 0, 650, 450);
    kopfzeilen();
    for (int i = 0; i < 10; ++i) {
        txtSpieler[static_cast<std::size_t>(i)] = namensFeld(i);
    }
    for (auto& bild : imgDiggi) {
        bild = new QLabel(this);
        // Each digit picture is 14 by 28 pixels, scaled to fit.
        bild->resize(tw(210), tw(420));
        bild->setScaledContents(true);
    }
    // knoepfe and layoutRegel place widgets by width(), so they must come after setFixedSize.
    knoepfe();
    layoutRegel();
    BesteListeLaden(u_);
}

// The two picture buttons and the keyboard-only button beside the client area.
void frmBeste::knoepfe()
{
    cmdEnde =
        bildKnopf(this, 960, 4230, 2145, 495, shell::bild(QStringLiteral(":/shell/beste_ende.png")),
                  QStringLiteral("Fenster schließen"));
    connect(cmdEnde, &KlickBild::clicked, this, &frmBeste::cmdEnde_Click);
    lblClear = bildKnopf(this, 930, 3570, 2205, 525,
                         shell::bild(QStringLiteral(":/shell/beste_clear.png")),
                         QStringLiteral("Einträge zurücksetzen"));
    connect(lblClear, &KlickBild::clicked, this, &frmBeste::lblClear_Click);
    cmdClear = new QPushButton(QStringLiteral("&Alle Einträge löschen"), this);
    cmdClear->setToolTip(QStringLiteral("Rücksetzen aller Namen und Punkte"));
    cmdClear->setGeometry(width() + 20, 10, 160, 30); // outside the visible area
    cmdClear->setAutoDefault(false);
    // Its access key is Alt+A, from the & in its text.
    cmdClear->setFocusPolicy(Qt::NoFocus); // reached by its access key only
    connect(cmdClear, &QPushButton::clicked, this, &frmBeste::cmdClear_Click);
}

void frmBeste::kopfzeilen()
{
    kopf(this, QStringLiteral("Name des Spielers"), 1110, 180);
    kopf(this, QString::fromStdString(u_.profil().besteTexte.spalte), 3720, 180);
    linie(this, 1290, 600, 5040, 600);
    linie(this, 3600, 120, 3600, 3330);
}

QLineEdit* frmBeste::namensFeld(int index)
{
    auto* box = new QLineEdit(this);
    box->setFont(arial(12, true));
    // layoutRegel moves every box again.
    twPlace(box, index < 5 ? 1300 : 6000, 750, 2205, 405);
    return box;
}

void frmBeste::layoutRegel()
{
    int top = 750;
    for (std::size_t i = 0; i < 5; ++i) {
        txtSpieler[i]->move(tw(1300), tw(top));
        txtSpieler[i + 5]->move(width() + 20, tw(top)); // scores: outside the visible area
        // Rows are 495 twips apart: names at 750, 1245, 1740, 2235 and 2730.
        top += 405 + 90;
    }
    const int stellen = u_.profil().besteStellen;
    for (int r = 0; r < 5; ++r) {
        for (int k = 0; k < 7; ++k) {
            QLabel* bild = imgDiggi[static_cast<std::size_t>(7 * r + k)];
            // Place k = 0 holds the units and each higher place sits 210 twips further left; rows
            // are 510 twips apart from 720. With besteStellen 5, places 5 and 6 stay hidden.
            bild->move(tw(u_.profil().besteEinerLinksTwips - 210 * k), tw(720 + 510 * r));
            bild->setVisible(k < stellen);
        }
    }
}

void frmBeste::punkteZeichnen()
{
    for (std::size_t r = 0; r < 5; ++r) {
        // Row r uses labels 7r to 7r + 6.
        zeigeZiffern(std::span(imgDiggi).subspan(7 * r, 7),
                     ziffernFuer(eintragAn(u_.beste.lstPunkte, r), u_.profil().besteStellen));
    }
}

void frmBeste::Form_Activate()
{
    punkteZeichnen();
    // The clear picture shows only while no name is being entered and nurNiemand() is false.
    lblClear->setVisible(!u_.BesteEintragen && !u_.beste.nurNiemand());
    for (std::size_t i = 0; i < 5; ++i) {
        txtSpieler[i]->setText(QString::fromStdString(eintragAn(u_.beste.lstName, i)));
        txtSpieler[i + 5]->setText(QString::fromStdString(eintragAn(u_.beste.lstPunkte, i)));
    }
    // Every box is first made read-only and unfocusable, so only the box opened below can take
    // input.
    for (QLineEdit* box : txtSpieler) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setMaxLength(32767);  // stored names stay whole
        box->setCursorPosition(0); // no selection, and a long name shows its start
        if (focusWidget() == box) {
            box->clearFocus(); // the box of the last entry keeps it otherwise
        }
    }
    // Only a place from 0 to 4 names a visible name box.
    if (u_.BesteEintragen && u_.BestePlatz >= 0 && u_.BestePlatz < 5) {
        QLineEdit* box = txtSpieler[static_cast<std::size_t>(u_.BestePlatz)];
        box->setMaxLength(static_cast<int>(BesteListe::kMaxNameLength)); // only typing is limited
        box->setReadOnly(false);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setFocus();
        box->selectAll();
    }
}

void frmBeste::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base handler, so the window is filled each time it appears.
    Form_Activate();
}

void frmBeste::cmdEnde_Click()
{
    std::vector<std::string> namen;
    for (std::size_t i = 0; i < 5; ++i) {
        namen.push_back(txtSpieler[i]->text().toStdString());
    }
    // Only the five name boxes are read back; the score boxes are not.
    BesteFensterUebernehmen(u_, namen);
    accept();
}

void frmBeste::lblClear_Click()
{
    // Clearing BesteEintragen first makes cmdClear_Click close the window.
    u_.BesteEintragen = false;
    cmdClear_Click();
}

void frmBeste::cmdClear_Click()
{
    BesteLeeren(u_);
    // While a name is being entered the list is cleared but the window stays open.
    if (!u_.BesteEintragen) {
        accept();
    }
}

void frmBeste::keyPressEvent(QKeyEvent* event)
{
    // With besteOhneTasten set, every key reaching the dialog itself is dropped, F1 included.
    if (u_.profil().besteOhneTasten) {
        return;
    }
    if (event->key() == Qt::Key_F1) {
        u_.HandbuchOeffnen(u_.profil().handbuchBeste, u_.profil().besteHandbuchOhneTest);
        return;
    }
    // QDialog would reject on Escape and press the default button on Return or Enter.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        return; // only the close button and the close box close the window
    }
    QDialog::keyPressEvent(event);
}

void frmBeste::closeEvent(QCloseEvent* event)
{
    // A close that did not come after accept() is recorded in schliessfeld_.
    if (result() != QDialog::Accepted) {
        schliessfeld_ = true;
    }
    QDialog::closeEvent(event);
}

} // namespace shell
