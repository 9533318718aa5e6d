/*
 * Loads pictures by name, preferring a ready-to-draw resource form: a 16-byte header (tag, width,
 * height, QImage format) followed by raw 32-bit rows. Names ending in .png are looked up under
 * .bild. When no such resource exists, the name is loaded as an ordinary image. bild wraps this in
 * QPixmapCache so that repeated loads of a name return the cached pixmap.
 */
#include "shell/ui/Bild.h"

#include <QPixmapCache>
#include <QResource>
#include <QtDebug>

#include <cstring>

namespace shell {

namespace {

constexpr qint64 KopfBytes = 16;

quint32 zahl(const uchar* at)
{
    // This reads four bytes as a little-endian unsigned 32-bit number.
    return quint32(at[0]) | quint32(at[1]) << 8 | quint32(at[2]) << 16 | quint32(at[3]) << 24;
}

QString bereiteForm(const QString& name)
{
    // "x.png" becomes "x.bild". Any other name is kept as it is.
    return name.endsWith(QLatin1String(".png")) ? name.chopped(4) + QLatin1String(".bild") : name;
}

} // namespace

QImage bildAusDaten(const uchar* data, qint64 size)
{
    if (data == nullptr || size < KopfBytes || std::memcmp(data, "LVBB", 4) != 0) {
        return {};
    }
    const qint64 breite = zahl(data + 4);
    const qint64 hoehe = zahl(data + 8);
    const auto format = static_cast<QImage::Format>(zahl(data + 12));
    // Widths and heights are kept to 1 to 32767, and only two formats are accepted. The data must
    // hold width × height × 4 bytes after the header. Example: 100 by 80 needs 32000 pixel bytes,
    // 32016 in all.
    if (breite <= 0 || hoehe <= 0 || breite > 32767 || hoehe > 32767 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        size - KopfBytes < breite * hoehe * 4) {
        return {};
    }
    const uchar* pixel = data + KopfBytes;
    // The image points into the given bytes without copying them, so those bytes must outlive it.
    QImage image(pixel, static_cast<int>(breite), static_cast<int>(hoehe),
                 static_cast<qsizetype>(breite * 4), format);
    // Rows of 32-bit pixels want 4-byte alignment; resources keep it, other data may not.
    return reinterpret_cast<quintptr>(pixel) % 4 == 0 ? image : image.copy();
}

QImage bildImage(const QString& name)
{
    const QResource resource(bereiteForm(name));
    if (!resource.isValid()) {
        // With no ready-to-draw resource, Qt loads the name itself, by file or resource path.
        QImage image(name);
        if (image.isNull()) {
            qWarning("Bild fehlt: %s", qPrintable(name));
        }
        return image;
    }
    QImage image;
    // Uncompressed resource data stay valid for the program's life, so the image may point into
    // them. Decompressed bytes belong to the local array and vanish on return, hence the copy.
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        image = bildAusDaten(resource.data(), resource.size());
    } else {
        const QByteArray daten = resource.uncompressedData();
        image =
            bildAusDaten(reinterpret_cast<const uchar*>(daten.constData()), daten.size()).copy();
    }
    if (image.isNull()) {
        qWarning("Bild beschädigt: %s", qPrintable(name));
    }
    return image;
}

// Kept in the pixmap cache as QPixmap's own loading does, so that loading a picture
// again gives the same pixmap.
QPixmap bild(const QString& name)
{
    const QString key = QLatin1String("lvb-bild:") + name;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(bildImage(name));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap bild(const char* gruppe, const QString& datei)
{
    // For example, gruppe "g" and datei "x.png" become ":/g/x.png".
    return bild(QLatin1String(":/") + QLatin1String(gruppe) + QLatin1Char('/') + datei);
}

} // namespace shell
