// Pictures ready to draw: used in place, opaque ones without alpha, damaged data refused.
#include "shell/ui/Bild.h"

#include <QPainter>
#include <QResource>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace shell;

namespace {

// Builds a picture buffer: four magic bytes, then width, height and format as little-endian 32-bit
// values, then pixel * 4 bytes of 0x7f; for example breite 2 puts bytes 02 00 00 00 at offset 4.
std::vector<uchar> daten(const char* magie, quint32 breite, quint32 hoehe, quint32 format,
                         std::size_t pixel)
{
    std::vector<uchar> d(16 + pixel * 4, 0x7f);
    std::memcpy(d.data(), magie, 4);
    for (int i = 0; i < 4; ++i) {
        d[4 + i] = static_cast<uchar>(breite >> (8 * i));
        d[8 + i] = static_cast<uchar>(hoehe >> (8 * i));
        d[12 + i] = static_cast<uchar>(format >> (8 * i));
    }
    return d;
}

} // namespace

TEST(Bild, ReadyPicturesAreUsedInPlaceWithoutACopy)
{
    // The png name is looked up as a resource; the test expects its pixels to be the ones stored
    // in hintergrund.bild.
    const QPixmap hintergrund = bild(QStringLiteral(":/shell/hintergrund.png"));
    ASSERT_EQ(hintergrund.size(), QSize(643, 647));
    const QResource resource(QStringLiteral(":/shell/hintergrund.bild"));
    // The in-place check below only makes sense for uncompressed resource data, whose bytes sit in
    // memory as stored.
    ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    // The pixels start right after the 16-byte header of the resource, so no copy was made.
    EXPECT_EQ(hintergrund.toImage().constBits(), resource.data() + 16);
    EXPECT_FALSE(hintergrund.hasAlphaChannel()) << "an opaque picture carries no alpha";
    EXPECT_TRUE(bild(QStringLiteral(":/shell/hand.png")).hasAlphaChannel());
    // An equal cache key shows that a second load returns the same pixmap.
    EXPECT_EQ(bild(QStringLiteral(":/shell/hintergrund.png")).cacheKey(), hintergrund.cacheKey())
        << "loaded again, the same pixmap";
}

TEST(Bild, PaintingOnAPictureLeavesTheStoredOneAsItWas)
{
    QPixmap bemalt = bild(QStringLiteral(":/shell/close.png"));
    const QRgb vorher = bemalt.toImage().pixel(5, 5);
    {
        QPainter p(&bemalt);
        p.fillRect(bemalt.rect(), QColor(1, 2, 3));
    }
    EXPECT_EQ(bemalt.toImage().pixel(5, 5), qRgb(1, 2, 3));
    // A fresh load still has the old pixel at (5, 5), so painting on a returned pixmap does not
    // touch the stored picture.
    EXPECT_EQ(bild(QStringLiteral(":/shell/close.png")).toImage().pixel(5, 5), vorher);
}

TEST(Bild, DamagedOrMissingPicturesAreNull)
{
    const auto rgb = static_cast<quint32>(QImage::Format_RGB32);
    struct Fall {
        const char* was;
        std::vector<uchar> d;
    };
    // Each case breaks one part: the magic, the pixel count (3 for a 2x2 picture needing 4), the
    // format, the width, a size of 0xFFFFFFFF by 0xFFFFFFFF, or the pixels left out entirely.
    const Fall faelle[] = {
        {"foreign magic", daten("PNG.", 2, 2, rgb, 4)},
        {"pixels cut short", daten("LVBB", 2, 2, rgb, 3)},
        {"unknown format", daten("LVBB", 2, 2, QImage::Format_Indexed8, 4)},
        {"no width", daten("LVBB", 0, 2, rgb, 4)},
        {"absurd size", daten("LVBB", 0xFFFFFFFF, 0xFFFFFFFF, rgb, 4)},
        {"header only", std::vector<uchar>(daten("LVBB", 2, 2, rgb, 0))},
    };
    for (const Fall& f : faelle) {
        EXPECT_TRUE(bildAusDaten(f.d.data(), static_cast<qint64>(f.d.size())).isNull()) << f.was;
    }
    EXPECT_TRUE(bildAusDaten(nullptr, 0).isNull());
    EXPECT_TRUE(bild(QStringLiteral(":/shell/gibt_es_nicht.png")).isNull());
}

TEST(Bild, UnalignedDataIsCopiedAndReadRight)
{
    std::vector<uchar> d = daten("LVBB", 1, 1, QImage::Format_RGB32, 1);
    // Inserting a byte in front moves the whole buffer by one, so the header starts at data() + 1
    // and the pixel at offset 17 is not on a 4-byte boundary.
    d.insert(d.begin(), 0); // one byte off
    // The bytes 30 20 10 ff form the little-endian 32-bit value 0xff102030, that is red 0x10,
    // green 0x20, blue 0x30.
    std::memcpy(d.data() + 17, "\x30\x20\x10\xff", 4);
    // 20 bytes: the 16-byte header and one 4-byte pixel.
    const QImage image = bildAusDaten(d.data() + 1, 20);
    ASSERT_FALSE(image.isNull());
    // A different address shows that unaligned data is copied before use.
    EXPECT_NE(image.constBits(), d.data() + 17);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
}
