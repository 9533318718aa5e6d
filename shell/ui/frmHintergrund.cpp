#include "shell/ui/frmHintergrund.h"

#include "shell/Hauptfenster.h"
#include "shell/Umgebung.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace shell {

frmHintergrund::frmHintergrund(Umgebung& u)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), u_(u)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(QStringLiteral(":/shell/hintergrund.png")));
    Image1->setScaledContents(true);
    Form_Load();
}

void frmHintergrund::Form_Load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    setGeometry(screen != nullptr ? screen->geometry() : QRect(0, 0, 928, 713));
    Image1->setGeometry(rect());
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

bool frmHintergrund::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QWidget::event(event);
}

void frmHintergrund::resizeEvent(QResizeEvent* event)
{
    Image1->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace shell
