#include "shell/ui/Schriften.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace shell {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kArialMass = QStringLiteral("Liberation Sans");

// Wine's Tahoma, regular and bold, where fonts-wine put them; fontconfig does not list
// them. True when the face is there afterwards.
bool weinTahomaLaden()
{
    const QString ordner = QStringLiteral("/usr/share/wine/fonts/");
    for (const char* datei : {"tahoma.ttf", "tahomabd.ttf"}) {
        QFontDatabase::addApplicationFont(ordner + QLatin1String(datei));
    }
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

} // namespace shell
