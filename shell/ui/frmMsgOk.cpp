/*
 * Builds the one-button message window on MeldungsFenster: a white field holding message and
 * title, the name label, a close symbol and a button whose caption comes from the profile. The
 * button, the close symbol and Escape all simply accept, and no answer is set.
 */
#include "shell/ui/frmMsgOk.h"

#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Twips.h"

#include <QLabel>

namespace shell {

frmMsgOk::frmMsgOk(Umgebung& u, QWidget* parent) : MeldungsFenster(u, false, parent)
{
    setFixedSize(tw(5805), tw(3420));
    QWidget* picture1 = weissesFeld(60, 780, 5655, 2025);
    lblMeldung = textLabel(picture1, QStringLiteral("#0000FF"));
    twPlace(lblMeldung, 30, 60, 5445, 825);
    lblTitel = textLabel(picture1, QStringLiteral("#C000C0"));
    // The older profile places the title lower and makes it shorter.
    if (u.profil().alteFenster) {
        twPlace(lblTitel, 30, 1050, 5505, 885);
    } else {
        twPlace(lblTitel, 30, 930, 5505, 1005);
    }

    twPlace(lblName, 960, 180, 4155, 435);
    lblName->setFont(arial(14.25, false));

    Image2 = schliessSymbol(5370, 90);
    connect(Image2, &KlickBild::clicked, this, &frmMsgOk::Image2_Click);
    lblOk = knopf(1800, 2910, 2175, 405, QString::fromStdString(u.profil().okTip));
    connect(lblOk, &KlickBild::clicked, this, &frmMsgOk::lblOk_Click);
}

void frmMsgOk::lblOk_Click()
{
    accept();
}

void frmMsgOk::Image2_Click()
{
    accept();
}

bool frmMsgOk::taste(int key)
{
    if (key == Qt::Key_Escape) {
        accept();
        return true;
    }
    // Every key but Escape is left unhandled.
    return false;
}

} // namespace shell
