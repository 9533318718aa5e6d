#include "shell/ui/FensterDialoge.h"

#include "shell/Bestenliste.h"
#include "shell/Hauptfenster.h"
#include "shell/Umgebung.h"
#include "shell/ui/Twips.h"
#include "shell/ui/frmBeste.h"
#include "shell/ui/frmBesteAlt.h"
#include "shell/ui/frmMsgJa.h"
#include "shell/ui/frmMsgOk.h"

#include <QFileDialog>
#include <QMessageBox>

namespace shell {

namespace {

QWidget* hauptfenster(Umgebung& u)
{
    return u.hauptfenster() != nullptr ? u.hauptfenster()->fenster() : nullptr;
}

// Before the game's window is up (a start-up message, a refused second start) a box has
// no window to stand on: it stays on top, so that the full-screen background of a
// program started at the same moment cannot hide it.
void obenHalten(Umgebung& u, QWidget& box)
{
    const QWidget* main = hauptfenster(u);
    if (main == nullptr || !main->isVisible()) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
}

} // namespace

FensterDialoge::~FensterDialoge()
{
    delete beste_.data();
}

void FensterDialoge::meldung(Umgebung& u, const Meldung& m)
{
    auto* fenster = new frmMsgOk(u, hauptfenster(u));
    fenster->setTexte(m);
    fenster->platzieren(m.platz);
    obenHalten(u, *fenster);
    fenster->exec();
    fenster->deleteLater();
}

int FensterDialoge::frage(Umgebung& u, const Meldung& m)
{
    auto* fenster = new frmMsgJa(u, hauptfenster(u));
    fenster->setTexte(m);
    fenster->platzieren(m.platz);
    fenster->exec();
    const int antwort = fenster->antwort();
    fenster->deleteLater();
    return antwort;
}

void FensterDialoge::beste(Umgebung& u, const Platzierung& platz)
{
    if (u.profil().alteFenster) {
        auto* fenster = new frmBesteAlt(u, hauptfenster(u));
        if (QWidget* main = hauptfenster(u)) {
            const QRect m = main->frameGeometry();
            fenster->move(m.left() + tw(platz.dxTwips), m.top() + tw(platz.dyTwips));
        }
        fenster->exec();
        fenster->deleteLater();
        return;
    }
    if (beste_.isNull()) {
        beste_ = new frmBeste(u, hauptfenster(u));
    }
    if (QWidget* main = hauptfenster(u)) {
        const QRect m = main->frameGeometry();
        beste_->move(m.left() + tw(platz.dxTwips), m.top() + tw(platz.dyTwips));
    }
    beste_->exec();
    if (beste_->schliessfeldBenutzt()) {
        // Closed by the close box: the window unloads and nothing is taken, so the
        // list goes back to what the file holds.
        beste_->deleteLater();
        beste_ = nullptr;
        BesteListeEinlesen(u);
    }
}

std::string FensterDialoge::dateiOeffnen(Umgebung& u, const DateiDialog& d)
{
    const QString name = QFileDialog::getOpenFileName(
        hauptfenster(u), QString::fromStdString(d.titel), QString::fromStdString(d.ordner),
        QString::fromStdString(d.filter));
    return name.toStdString();
}

std::string FensterDialoge::dateiSpeichern(Umgebung& u, const DateiDialog& d)
{
    QFileDialog dialog(hauptfenster(u), QString::fromStdString(d.titel),
                       QString::fromStdString(d.ordner), QString::fromStdString(d.filter));
    // The extension is added before the dialog asks whether to replace a file, so it
    // asks about the file that will be written.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromStdString(d.endung));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

void FensterDialoge::systemMeldung(Umgebung& u, const std::string& titel, const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(titel),
                    QString::fromStdString(text), QMessageBox::Ok, hauptfenster(u));
    obenHalten(u, box);
    box.exec();
}

} // namespace shell
