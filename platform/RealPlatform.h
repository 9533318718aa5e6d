#pragma once

#include "platform/Platform.h"

#include <memory>

class QSoundEffect;

namespace platform {
class SingleInstance;
}

namespace platform {

class RealPlatform : public Platform {
public:
    RealPlatform();
    ~RealPlatform() override;

    std::string programFolder() const override;
    std::optional<std::string> dataHome() const override;
    bool createFolder(const std::string& path) override;
    bool deleteFile(const std::string& path) override;
    int audioOutputCount() const override;
    void playSound(const std::string& path) override;
    bool openDocument(const std::string& path) override;
    bool otherInstanceRunning(const std::string& program) override;
    const Clock& clock() const override { return clock_; }

private:
    SteadyClock clock_;
    std::unique_ptr<QSoundEffect> sound_;
    std::unique_ptr<SingleInstance> instance_;
};

} // namespace platform
