#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// The asset tool's table: every group (a library or a game) registers the files it
// can make. Groups register from a static initialiser in their own source file.
namespace assets {

// Mono samples from -1 to 1 at kSampleRate.
using Samples = std::vector<float>;
constexpr int kSampleRate = 22050;

using PictureMaker = std::function<QImage()>;
using SoundMaker = std::function<Samples()>;
using FileMaker = std::function<bool(const QString& path)>;

void registerPicture(const QString& group, const QString& file, PictureMaker maker);
void registerSound(const QString& group, const QString& file, SoundMaker maker);
void registerFile(const QString& group, const QString& file, FileMaker maker);

// Makes one file of a group at path; false when the group or file is unknown or
// writing failed.
bool make(const QString& group, const QString& file, const QString& path);

bool writeWav(const Samples& samples, const QString& path);

// The form of a picture ready to draw ("LVBB", width, height and QImage format as
// 32-bit little-endian numbers, then the rows of 32-bit pixels, premultiplied ARGB, or
// RGB where the picture is opaque), which the programs use in place.
bool writeBild(const QImage& image, const QString& path);

} // namespace assets
