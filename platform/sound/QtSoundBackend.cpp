// The module lvb_sound: sound through Qt Multimedia.
#include "platform/sound/SoundBackend.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {

class QtSoundBackend : public platform::SoundBackend {
public:
    int outputCount() override { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

    void play(const std::string& path) override
    {
        if (sound_) {
            sound_->stop();
        }
        // A fresh effect for every sound: QSoundEffect cannot switch files while playing.
        sound_ = std::make_unique<QSoundEffect>();
        sound_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        sound_->play();
    }

private:
    std::unique_ptr<QSoundEffect> sound_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) platform::SoundBackend* lvbCreateSoundBackend()
{
    return new QtSoundBackend;
}
