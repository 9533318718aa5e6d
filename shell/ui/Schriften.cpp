#include "shell/ui/Schriften.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace shell {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kArialMass = QStringLiteral("Liberation Sans");

// Wine's Tahoma where fonts-wine put it; fontconfig does not list it. Only the regular
// face: Wine's bold face has Tahoma Bold's widths but the regular's thin strokes, so bold
// is drawn from the regular as the system drew MS Sans Serif bold. True when the face is
// there afterwards.
bool weinTahomaLaden()
{
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    return QFontDatabase::hasFamily(kTahoma);
}

void ersetzen(const QString& familie, const QString& durch)
{
    if (!QFontDatabase::hasFamily(familie)) {
        QFont::insertSubstitution(familie, durch);
    }
}

} // namespace

void schriftenEinrichten()
{
    static bool eingerichtet = false;
    if (eingerichtet) {
        return;
    }
    eingerichtet = true;
    const bool tahoma = QFontDatabase::hasFamily(kTahoma) || weinTahomaLaden();
    ersetzen(kTahoma, kArialMass);
    ersetzen(QStringLiteral("MS Sans Serif"), tahoma ? kTahoma : kArialMass);
    ersetzen(QStringLiteral("Arial"), kArialMass);
}

QString gezeichneteSchrift(const QString& familie)
{
    return QFontInfo(QFont(familie)).family();
}

bool fettAusRegulaer(const QFont& font)
{
    if (font.weight() < QFont::DemiBold) {
        return false;
    }
    const QFontInfo face(font);
    return QFontDatabase::weight(face.family(), face.styleName()) < QFont::DemiBold;
}

} // namespace shell
