#include "knusperjagd/ui/Zeichner.h"

#include "knusperjagd/rules/Records.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace knusperjagd {

namespace {

constexpr int kSprite = 32;

void kopieren(QPainter& p, QPoint wo, const QImage& quelle, const QRect& aus)
{
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(wo, quelle, aus);
}

enum class Rop { Copy, And, Or };

// The loop's transfers of small squares (SRCCOPY, SRCAND, SRCPAINT) straight on the
// 32-bit pixels of two pictures of the same format: a painter per square would cost
// more than the square itself. The part outside the target is cut off.
void blt(QImage& ziel, QPoint wo, const QImage& quelle, QRect aus, Rop rop)
{
    const QRect teil = QRect(wo, aus.size()).intersected(ziel.rect());
    const QPoint versatz = teil.topLeft() - wo;
    aus = QRect(aus.topLeft() + versatz, teil.size()).intersected(quelle.rect());
    if (aus.isEmpty()) {
        return;
    }
    const int breite = aus.width();
    // The rows by their stride: scanLine() would check for a shared copy in every row.
    const qsizetype zielZeile = ziel.bytesPerLine() / 4;
    const qsizetype quellZeile = quelle.bytesPerLine() / 4;
    auto* zielAnfang =
        reinterpret_cast<quint32*>(ziel.bits()) + teil.top() * zielZeile + teil.left();
    const auto* quellAnfang =
        reinterpret_cast<const quint32*>(quelle.constBits()) + aus.top() * quellZeile + aus.left();
    for (int y = 0; y < aus.height(); ++y) {
        const quint32* q = quellAnfang + y * quellZeile;
        quint32* z = zielAnfang + y * zielZeile;
        if (rop == Rop::Copy) {
            std::copy_n(q, breite, z);
        } else if (rop == Rop::And) {
            for (int x = 0; x < breite; ++x) {
                z[x] &= q[x];
            }
        } else {
            for (int x = 0; x < breite; ++x) {
                z[x] |= q[x];
            }
        }
    }
}

// A whole sprite row, four pixels at a time.
void zeileMaskieren(quint32* ziel, const quint32* maske, const quint32* bild)
{
    using Vier = quint32 __attribute__((vector_size(16)));
    for (int x = 0; x < kSprite; x += 4) {
        Vier z;
        Vier m;
        Vier b;
        std::memcpy(&z, ziel + x, sizeof z);
        std::memcpy(&m, maske + x, sizeof m);
        std::memcpy(&b, bild + x, sizeof b);
        z = (z & m) | b;
        std::memcpy(ziel + x, &z, sizeof z);
    }
}

// A sprite in one pass: each pixel ANDed with the mask, then ORed with the picture,
// as the two transfers would leave it, but the target's rows are read and written once.
// Where a source square is not whole in the sheet, the two transfers do it.
void maskiertBlt(QImage& ziel, QPoint wo, const QImage& blatt, QPoint maske, QPoint bild)
{
    const QRect m(maske, QSize(kSprite, kSprite));
    const QRect b(bild, QSize(kSprite, kSprite));
    if (!blatt.rect().contains(m) || !blatt.rect().contains(b)) {
        blt(ziel, wo, blatt, m, Rop::And);
        blt(ziel, wo, blatt, b, Rop::Or);
        return;
    }
    const QRect teil = QRect(wo, m.size()).intersected(ziel.rect());
    const QPoint versatz = teil.topLeft() - wo;
    const int breite = teil.width();
    const qsizetype zielZeile = ziel.bytesPerLine() / 4;
    const qsizetype blattZeile = blatt.bytesPerLine() / 4;
    auto* z = reinterpret_cast<quint32*>(ziel.bits()) + teil.top() * zielZeile + teil.left();
    const auto* anfang = reinterpret_cast<const quint32*>(blatt.constBits());
    const quint32* mq = anfang + (m.top() + versatz.y()) * blattZeile + m.left() + versatz.x();
    const quint32* bq = anfang + (b.top() + versatz.y()) * blattZeile + b.left() + versatz.x();
    for (int y = 0; y < teil.height(); ++y) {
        quint32* __restrict zr = z + y * zielZeile;
        const quint32* __restrict mr = mq + y * blattZeile;
        const quint32* __restrict br = bq + y * blattZeile;
        if (breite == kSprite) {
            zeileMaskieren(zr, mr, br);
            continue;
        }
        for (int x = 0; x < breite; ++x) {
            zr[x] = (zr[x] & mr[x]) | br[x];
        }
    }
}

} // namespace

Zeichner::Zeichner(QImage& pctScreen, QImage& pctStats, QImage labyrinthBild, QImage kacheln)
    : pctScreen_(pctScreen), pctStats_(pctStats),
      pctpicture_(labyrinthBild.convertToFormat(QImage::Format_RGB32)),
      pctTiles_(kacheln.convertToFormat(QImage::Format_RGB32)),
      pctBack_(kSprite, 6 * kSprite, QImage::Format_RGB32)
{
    pctBack_.fill(Qt::black);
}

void Zeichner::ausfuehren(const Zeichenliste& befehle, const Labyrinth& labyrinth)
{
    using Art = Zeichenbefehl::Art;
    for (const Zeichenbefehl& b : befehle) {
        switch (b.art) {
        case Art::Labyrinth:
            PunkteZeichnen(labyrinth);
            break;
        case Art::Figur:
            FigurZeichnen(b);
            break;
        case Art::Zurueck:
            HintergrundZurueck(b);
            break;
        case Art::Zelle:
            Zelle(b);
            break;
        case Art::Status:
            StatusZeichnen(b);
            break;
        case Art::StatusLeer:
            pctStats_.fill(Qt::black);
            statusGeaendert_ = true;
            break;
        }
    }
}

void Zeichner::sauberesFeld()
{
    QPainter p(&pctScreen_);
    kopieren(p, {0, 0}, pctpicture_, pctpicture_.rect());
    geaendert(pctScreen_.rect());
}

// Changed rectangles that overlap or nearly touch are joined: a few larger rectangles
// reach the screen with less work than many small ones.
void Zeichner::geaendert(QRect r)
{
    for (std::size_t i = 0; i < geaendert_.size();) {
        if (geaendert_[i].adjusted(-8, -8, 8, 8).intersects(r)) {
            r = r.united(geaendert_[i]);
            geaendert_.erase(geaendert_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    geaendert_.push_back(r);
}

std::vector<QRect> Zeichner::feldGeaendert()
{
    std::vector<QRect> r;
    r.swap(geaendert_);
    return r;
}

bool Zeichner::statusGeaendert()
{
    const bool s = statusGeaendert_;
    statusGeaendert_ = false;
    return s;
}

void Zeichner::maskiert(QPainter& p, QPoint wo, QPoint bild, QPoint maske, int groesse)
{
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(wo, pctTiles_, QRect(maske, QSize(groesse, groesse)));
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(wo, pctTiles_, QRect(bild, QSize(groesse, groesse)));
}

// The clean maze on both pictures, then every dot and pill still in the maze. The
// fruit's save slot gets the clean background, so that taking a fruit off that was
// never drawn restores the maze.
void Zeichner::PunkteZeichnen(const Labyrinth& labyrinth)
{
    QPainter p(&pctScreen_);
    kopieren(p, {0, 0}, pctpicture_, pctpicture_.rect());
    for (int r = 1; r < kZeilen - 1; ++r) {
        for (int c = 1; c < kSpalten - 1; ++c) {
            const int inhalt = labyrinth.feld(r, c).Inhalt;
            if (inhalt == kPunkt || inhalt == kPille) {
                const int x = inhalt == kPunkt ? 0 : 16;
                maskiert(p, {c * kZelle, r * kZelle}, {x, 320}, {x, 336}, kZelle);
            }
        }
    }
    p.end();
    blt(pctBack_, {0, 5 * kSprite}, pctpicture_, QRect(kFruchtX, kFruchtY, kSprite, kSprite),
        Rop::Copy);
    geaendert(pctScreen_.rect());
}

void Zeichner::FigurZeichnen(const Zeichenbefehl& b)
{
    const QRect ort(b.x, b.y, kSprite, kSprite);
    blt(pctBack_, {0, kSprite * b.k}, pctScreen_, ort, Rop::Copy);
    maskiertBlt(pctScreen_, ort.topLeft(), pctTiles_, {b.maskeX, b.bildY}, {b.bildX, b.bildY});
    geaendert(ort);
}

void Zeichner::HintergrundZurueck(const Zeichenbefehl& b)
{
    const QRect ort(b.x, b.y, kSprite, kSprite);
    blt(pctScreen_, ort.topLeft(), pctBack_, QRect(0, kSprite * b.k, kSprite, kSprite), Rop::Copy);
    geaendert(ort);
}

void Zeichner::Zelle(const Zeichenbefehl& b)
{
    const QRect ort(b.x, b.y, kZelle, kZelle);
    blt(pctScreen_, ort.topLeft(), pctpicture_, ort, Rop::Copy);
    geaendert(ort);
}

// Spare lives from the left, the fruit of every level reached from the right.
void Zeichner::StatusZeichnen(const Zeichenbefehl& b)
{
    pctStats_.fill(Qt::black);
    QPainter p(&pctStats_);
    for (int i = 1; i <= b.leben - 1; ++i) {
        kopieren(p, {32 * (i - 1), 0}, pctTiles_,
                 QRect(kLebenBildX, kLebenBildY, kSprite, kSprite));
    }
    for (int i = 0; i < b.stufe; ++i) {
        kopieren(p, {416 - 32 * i, 0}, pctTiles_,
                 QRect(fruchtBildX(i + 1), fruchtBildY(i + 1), kSprite, kSprite));
    }
    statusGeaendert_ = true;
}

} // namespace knusperjagd
