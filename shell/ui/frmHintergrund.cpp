#include "shell/ui/frmHintergrund.h"

#include "platform/FirstPaint.h"
#include "shell/Hauptfenster.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bild.h"
#include "shell/ui/X11Hintergrund.h"

#include <QApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace shell {

frmHintergrund::frmHintergrund(Umgebung& u)
    : Image1(bildImage(QStringLiteral(":/shell/hintergrund.png"))), u_(u)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint);
    connect(this, &QWindow::activeChanged, this, [this] {
        if (isActive()) {
            Form_Activate();
        }
    });
    Form_Load();
}

void frmHintergrund::Form_Load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    setGeometry(screen != nullptr ? screen->geometry() : QRect(0, 0, 928, 713));
}

void frmHintergrund::Form_Activate()
{
    if (u_.beendet() || u_.hauptfenster() == nullptr) {
        return;
    }
    QWidget* main = u_.hauptfenster()->fenster();
    main->show();
    main->raise();
    main->activateWindow();
}

void frmHintergrund::show()
{
    QWidget* main = u_.hauptfenster() != nullptr ? u_.hauptfenster()->fenster() : nullptr;
    QWindow* fenster = main != nullptr ? main->windowHandle() : nullptr;
    if (main == nullptr || (fenster != nullptr && fenster->isExposed())) {
        zeigen();
        return;
    }
    if (wartet_) {
        return;
    }
    wartet_ = true;
    main->winId(); // the native window, so that its first paint can be watched
    platform::onFirstPaint(main->windowHandle(), {}, [this] { zeigen(); });
}

// The window is made and placed below its siblings before it is mapped, so that the
// main window is not covered and exposed again.
void frmHintergrund::zeigen()
{
    wartet_ = false;
    if (u_.beendet()) {
        return;
    }
    create();
    if (alsX11Hintergrund(*this, Image1)) {
        serverBild_ = size();
    }
    lower();
    QRasterWindow::show();
    // Whatever had the activation before (a start-up message), the game comes to the
    // front, whether or not the window system activates the background; an open modal
    // window stays in front.
    if (QApplication::activeModalWidget() == nullptr) {
        Form_Activate();
    }
}

bool frmHintergrund::serverZeichnet() const
{
    return !serverBild_.isEmpty() && serverBild_ == size();
}

// While the X server paints the window, neither an expose nor a paint event may reach
// the raster window's painting: that would make a full-screen buffer for nothing.
void frmHintergrund::exposeEvent(QExposeEvent* event)
{
    if (serverZeichnet()) {
        event->accept();
        return;
    }
    QRasterWindow::exposeEvent(event);
}

bool frmHintergrund::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && serverZeichnet()) {
        return true;
    }
    return QRasterWindow::event(event);
}

void frmHintergrund::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size()), Image1);
}

void frmHintergrund::resizeEvent(QResizeEvent* event)
{
    if (!serverBild_.isEmpty() && serverBild_ != size()) {
        serverBild_ = alsX11Hintergrund(*this, Image1) ? size() : QSize();
    }
    QRasterWindow::resizeEvent(event);
}

} // namespace shell
