#include "platform/RealPlatform.h"

#include "platform/SingleInstance.h"
#include "platform/core/Files.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cstdlib>

namespace platform {

RealPlatform::RealPlatform() = default;
RealPlatform::~RealPlatform() = default;

std::string RealPlatform::programFolder() const
{
    return withSeparator(QCoreApplication::applicationDirPath().toStdString());
}

std::optional<std::string> RealPlatform::dataHome() const
{
    return dataHomeFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool RealPlatform::createFolder(const std::string& path)
{
    return platform::createFolder(path);
}

bool RealPlatform::deleteFile(const std::string& path)
{
    return removeFile(path);
}

int RealPlatform::audioOutputCount() const
{
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

void RealPlatform::playSound(const std::string& path)
{
    if (!fileExists(path)) {
        return;
    }
    if (sound_) {
        sound_->stop();
    }
    // A fresh effect for every sound: QSoundEffect cannot switch files while playing.
    sound_ = std::make_unique<QSoundEffect>();
    sound_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    sound_->play();
}

bool RealPlatform::otherInstanceRunning(const std::string& program)
{
    if (!instance_) {
        instance_ = std::make_unique<SingleInstance>(QString::fromStdString(program));
    }
    return instance_->otherInstanceRunning();
}

bool RealPlatform::openDocument(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace platform
