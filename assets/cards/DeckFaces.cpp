// Card faces and backs rendered from Debian's SVG card decks (kdegames-card-data-kf5).
#include "Registry.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <string>

namespace {

using namespace assets;

// Rendered at four times the size and scaled down with area averaging: clean edges for
// the vector decks and no jagged pixels for the bitmap deck.
constexpr int kSupersample = 4;

struct Deck {
    int set;
    const char* file; // below the card-deck folder
    QSize face;
    QSize back; // empty where the tool draws the set's back itself
};

const Deck kDecks[] = {
    {1, "svg-standard/standard.svgz", {71, 95}, {71, 95}},
    {2, "svg-xskat-french/french.svgz", {71, 96}, {}},
    {3, "svg-dondorf/dondorf.svgz", {70, 110}, {70, 108}},
};

// Each deck is parsed once per run; the Dondorf deck alone is 11 MB of SVG.
QSvgRenderer& renderer(const char* file)
{
    static std::map<std::string, std::unique_ptr<QSvgRenderer>> decks;
    auto& slot = decks[file];
    if (!slot) {
        slot = std::make_unique<QSvgRenderer>(QStringLiteral(LVB_CARDDECKS_DIR "/") +
                                              QLatin1String(file));
    }
    return *slot;
}

// The decks name a card "<rank>_<suit>", the ace being rank 1. Card n lies in blocks of
// thirteen (Karo, Herz, Pik, Kreuz), each running from the two up to the ace.
QString elementId(int n)
{
    static const char* const suits[] = {"diamond", "heart", "spade", "club"};
    static const char* const courts[] = {"jack", "queen", "king", "1"};
    const int k = (n - 1) % 13 + 1;
    const QString rank = k <= 9 ? QString::number(k + 1) : QLatin1String(courts[k - 10]);
    return rank + QLatin1Char('_') + QLatin1String(suits[(n - 1) / 13]);
}

QImage renderElement(const char* file, const QString& id, QSize size)
{
    QSvgRenderer& svg = renderer(file);
    if (!svg.isValid() || !svg.elementExists(id)) {
        return {};
    }
    QImage big(size * kSupersample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter painter(&big);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg.render(&painter, id, QRectF(big.rect()));
    painter.end();
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void registerDeck(const Deck& deck)
{
    const QString folder = QStringLiteral("set%1/").arg(deck.set);
    for (int n = 1; n <= 52; ++n) {
        registerPicture("cards",
                        folder + QStringLiteral("card_%1.png").arg(n, 2, 10, QLatin1Char('0')),
                        [deck, n] { return renderElement(deck.file, elementId(n), deck.face); });
    }
    if (!deck.back.isEmpty()) {
        registerPicture("cards", folder + QStringLiteral("back.png"), [deck] {
            return renderElement(deck.file, QStringLiteral("back"), deck.back);
        });
    }
}

const bool registered = [] {
    for (const Deck& deck : kDecks) {
        registerDeck(deck);
    }
    return true;
}();

} // namespace
