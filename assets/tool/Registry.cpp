/*
 * Keeps one table from "group/file" keys to functions that write a file at a path. registerPicture
 * and registerSound wrap a maker in such a function, which also picks the writer. make looks the
 * key up, falls back from a .bild name to its .png, creates the folder and runs the function.
 * writeBild and writeWav build the whole file in memory and hand it to QSaveFile, so it appears
 * only on commit.
 */
#include "Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>

namespace assets {
namespace {

// A function-local static is built on its first call, so registrations from other files' static
// initialisers find it ready, whatever order those run in.
QHash<QString, FileMaker>& table()
{
    static QHash<QString, FileMaker> makers;
    return makers;
}

QString key(const QString& group, const QString& file)
{
    return group + QLatin1Char('/') + file;
}

void putLe(QByteArray& out, std::uint32_t value, int bytes)
{
    // Least significant byte first: 0x12345678 with 4 bytes gives 78 56 34 12; with 2 bytes only
    // the low 16 bits are kept.
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

void registerFile(const QString& group, const QString& file, FileMaker maker)
{
    // Registering the same key again replaces the earlier maker.
    table().insert(key(group, file), std::move(maker));
}

void registerPicture(const QString& group, const QString& file, PictureMaker maker)
{
    registerFile(group, file, [maker](const QString& path) {
        const QImage image = maker();
        if (image.isNull()) {
            return false;
        }
        // A null picture fails and writes nothing; a path not ending in .bild is written as PNG.
        return path.endsWith(QLatin1String(".bild")) ? writeBild(image, path)
                                                     : image.save(path, "PNG");
    });
}

void registerSound(const QString& group, const QString& file, SoundMaker maker)
{
    registerFile(group, file, [maker](const QString& path) { return writeWav(maker(), path); });
}

// A picture registered as "x.png" is also made as "x.bild", the form ready to draw.
bool make(const QString& group, const QString& file, const QString& path)
{
    auto it = table().constFind(key(group, file));
    if (it == table().constEnd() && file.endsWith(QLatin1String(".bild"))) {
        // chopped(5) drops ".bild", so "x.bild" finds the maker of "x.png", whose wrapper then
        // writes the .bild form because the path ends in .bild.
        it = table().constFind(key(group, file.chopped(5) + QLatin1String(".png")));
    }
    if (it == table().constEnd()) {
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return (*it)(path);
}

bool writeBild(const QImage& image, const QString& path)
{
    bool opaque = !image.hasAlphaChannel();
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    // A picture with an alpha channel is scanned pixel by pixel, stopping after the first row that
    // holds a pixel below 255.
    if (!opaque) {
        opaque = true;
        for (int y = 0; y < pixels.height() && opaque; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            opaque =
                std::all_of(line, line + pixels.width(), [](QRgb px) { return qAlpha(px) == 255; });
        }
    }
    pixels =
        pixels.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    QByteArray out("LVBB");
    putLe(out, static_cast<std::uint32_t>(pixels.width()), 4);
    putLe(out, static_cast<std::uint32_t>(pixels.height()), 4);
    putLe(out, static_cast<std::uint32_t>(pixels.format()), 4);
    for (int y = 0; y < pixels.height(); ++y) {
        out.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(out);
    return file.commit();
}

bool writeWav(const Samples& samples, const QString& path)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    putLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, kSampleRate, 4);
    // Byte rate and block align follow from mono 16-bit: 22050 × 2 = 44100 bytes a second and 2
    // bytes a frame.
    putLe(out, kSampleRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.append("data");
    putLe(out, dataBytes, 4);
    for (float s : samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        // Scales to -32767..32767 and truncates toward zero, so 0.5 gives 16383; the unsigned cast
        // keeps the two's-complement bits.
        const auto value = static_cast<std::int16_t>(clamped * 32767.0f);
        putLe(out, static_cast<std::uint16_t>(value), 2);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(out);
    return file.commit();
}

} // namespace assets
