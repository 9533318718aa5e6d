/*
 * Keeps Esc working for the main window. escZumFenster gives the central table click focus and the
 * current focus. It then installs a filter on the menu bar that refocuses the table and forwards
 * an Esc arriving while no menu title is active to the window itself.
 */
#include "shell/ui/Fenstertasten.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace shell {

namespace {

// On the menu bar: passes an Esc on to the window once no title is selected.
class EscWeiter : public QObject {
public:
    // The menu bar is the QObject parent, so the filter lives and dies with it.
    EscWeiter(QMainWindow& fenster, QMenuBar& leiste) : QObject(&leiste), fenster_(fenster)
    {
        leiste.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* event) override
    {
        auto* leiste = static_cast<QMenuBar*>(ziel);
        // Only an Esc pressed with no active menu action is taken. Everything else goes on to the
        // menu bar.
        if (event->type() != QEvent::KeyPress || leiste->activeAction() != nullptr ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
            return false;
        }
        // The table is refocused first, so keys after this Esc go to it rather than to the bar.
        if (QWidget* tisch = fenster_.centralWidget()) {
            tisch->setFocus(Qt::OtherFocusReason);
        }
        // The same event is sent to the window. Returning true stops the menu bar from handling it
        // too.
        QCoreApplication::sendEvent(&fenster_, event);
        return true;
    }

private:
    QMainWindow& fenster_;
};

} // namespace

void escZumFenster(QMainWindow& fenster)
{
    if (QWidget* tisch = fenster.centralWidget()) {
        // ClickFocus lets a click on the table take the focus back from the bar.
        tisch->setFocusPolicy(Qt::ClickFocus);
        tisch->setFocus(Qt::OtherFocusReason);
    }
    new EscWeiter(fenster, *fenster.menuBar());
}

} // namespace shell
