#include "shell/ui/frmBesteAlt.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace shell {

namespace {

QLabel* text(QWidget* parent, const QString& s, const QFont& font, const QString& colour)
{
    QLabel* label = farbText(parent, font, colour, Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(s);
    return label;
}

} // namespace

frmBesteAlt::frmBesteAlt(Umgebung& u, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      u_(u)
{
    if (u_.beste.lstName.empty() || u_.beste.lstPunkte.empty()) {
        BesteListeEinlesen(u_); // this older window reads whenever a list is empty
    }
    setWindowTitle(QStringLiteral("Beste Spieler"));
    setFixedSize(350, 419); // 5250 x 6285 twips
    auto* hintergrund = new QLabel(this);
    hintergrund->setPixmap(shell::bild(QStringLiteral(":/shell/beste_alt.png")));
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
    const int top = 40 + 48 * r;
    Image1[i] = new QLabel(this);
    Image1[i]->setPixmap(shell::bild(QStringLiteral(":/shell/beste_alt_platte.png")));
    Image1[i]->setGeometry(30, top, 290, 40);
    lblName[i] = text(this, {}, arial(12, true), QStringLiteral("white"));
    lblName[i]->setGeometry(42, top + 8, 160, 24);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(21);
    lblName[i + 5] = text(this, {}, tahoma, QStringLiteral("#FFFF00"));
    lblName[i + 5]->setGeometry(200, top + 6, 110, 28);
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
        imgEintrag[i]->hide();
        lblName[i]->setText(QString::fromStdString(eintragAn(u_.beste.lstName, i)));
        lblName[i + 5]->setText(QString::fromStdString(eintragAn(u_.beste.lstPunkte, i)));
    }
    const bool eintrag = u_.BesteEintragen && u_.BestePlatz >= 0 && u_.BestePlatz < 5;
    lblNamenEingeben->setVisible(eintrag);
    txtEingabe->setVisible(eintrag);
    for (KlickBild* k : {cmdLoeschen, imgLoeschen}) {
        k->setVisible(!eintrag);
    }
    if (eintrag) {
        const auto platz = static_cast<std::size_t>(u_.BestePlatz);
        imgEintrag[platz]->show();
        lblName[platz]->clear();
        txtEingabe->clear();
        txtEingabe->setFocus();
    }
}

void frmBesteAlt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmBesteAlt::NeueDatenEinlesen()
{
    uebernommen_ = true;
    std::vector<std::string> namen = u_.beste.lstName;
    namen.resize(BesteListe::kPlaetze);
    namen.at(static_cast<std::size_t>(u_.BestePlatz)) = txtEingabe->text().toStdString();
    BesteFensterUebernehmen(u_, namen);
    accept();
}

void frmBesteAlt::cmdOK_Click()
{
    if (u_.BesteEintragen && !uebernommen_) {
        NeueDatenEinlesen();
        return;
    }
    accept();
}

void frmBesteAlt::cmdLoeschen_Click()
{
    if (!u_.BesteEintragen) {
        BesteLeeren(u_, LeerenFrage::Immer);
    }
    accept();
}

void frmBesteAlt::handbuch()
{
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
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmBesteAlt::closeEvent(QCloseEvent* event)
{
    if (result() != QDialog::Accepted && u_.BesteEintragen && !uebernommen_) {
        NeueDatenEinlesen();
    }
    QDialog::closeEvent(event);
}

} // namespace shell
