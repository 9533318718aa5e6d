#include "wurfkaskade/ui/iniSpiel.h"

#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/frmDigital.h"
#include "shell/ui/frmHintergrund.h"
#include "wurfkaskade/ui/frmSpielFeld.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace wurfkaskade {

namespace {

void zentrieren(QWidget* fenster)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = fenster->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    fenster->move(frame.topLeft());
}

void ohneSoundkarte(shell::Umgebung& u, frmSpielFeld& spielFeld)
{
    if (u.SoundkarteVorhanden()) {
        return;
    }
    spielFeld.mnuSound[1]->setChecked(false);
    spielFeld.mnuSound[1]->setEnabled(false);
    spielFeld.mnuSound[2]->setEnabled(false);
    u.SoundAn = false;
}

} // namespace

Programm::Programm() = default;
Programm::Programm(Programm&&) noexcept = default;
Programm& Programm::operator=(Programm&&) noexcept = default;
Programm::~Programm() = default;

Programm Main(shell::Umgebung& u, platform::RandomSource& random)
{
    Programm p;
    u.Soundtest();
    // The data folder's messages are placed on the main window, so it loads first;
    // a second instance is refused there before anything is set up, its system box
    // standing on its own rather than on the unshown window.
    p.spielFeld = std::make_unique<frmSpielFeld>(u, random);
    if (!p.spielFeld->Form_Load()) {
        p.spielFeld.reset();
        return p;
    }
    u.setHauptfenster(p.spielFeld.get());
    zentrieren(p.spielFeld.get());
    u.DatenOrdnerEinrichten();
    shell::frmDigital::instance();
    shell::BesteListeVorbereiten(u);

    p.hintergrund = std::make_unique<shell::frmHintergrund>(u);
    u.SpieleSound(shell::Klang::Start);
    p.hintergrund->show();
    p.spielFeld->show();
    ohneSoundkarte(u, *p.spielFeld);
    return p;
}

} // namespace wurfkaskade
