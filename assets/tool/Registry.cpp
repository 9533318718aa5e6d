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
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

void registerFile(const QString& group, const QString& file, FileMaker maker)
{
    table().insert(key(group, file), std::move(maker));
}

void registerPicture(const QString& group, const QString& file, PictureMaker maker)
{
    registerFile(group, file, [maker](const QString& path) {
        const QImage image = maker();
        return !image.isNull() && image.save(path, "PNG");
    });
}

void registerSound(const QString& group, const QString& file, SoundMaker maker)
{
    registerFile(group, file, [maker](const QString& path) { return writeWav(maker(), path); });
}

bool make(const QString& group, const QString& file, const QString& path)
{
    const auto it = table().constFind(key(group, file));
    if (it == table().constEnd()) {
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return (*it)(path);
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
    putLe(out, kSampleRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.append("data");
    putLe(out, dataBytes, 4);
    for (float s : samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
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
