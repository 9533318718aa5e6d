#pragma once

#include "platform/Platform.h"

#include <QObject>

#include <memory>
#include <thread>

namespace platform {
class SingleInstance;
class SoundBackend;
} // namespace platform

namespace platform {

// Where the sound comes from: whether a sound server is there at all, and the module
// with the backend (empty: liblvb_sound.so beside the program folders).
struct SoundSetup {
    bool serverReachable = false;
    std::string module;

    static SoundSetup probe(); // looks for a sound server
};

class RealPlatform : public Platform {
public:
    RealPlatform();
    explicit RealPlatform(SoundSetup sound);
    ~RealPlatform() override;

    std::string programFolder() const override;
    std::optional<std::string> dataHome() const override;
    bool createFolder(const std::string& path) override;
    bool deleteFile(const std::string& path) override;
    // Without a sound server none; while the backend is still loading, the server
    // counts as one output.
    int audioOutputCount() const override;
    // Before the backend is there, the sound waits for it (the last one requested).
    void playSound(const std::string& path) override;
    bool openDocument(const std::string& path) override;
    std::string programName() const override;
    bool otherInstanceRunning() override;
    const Clock& clock() const override { return clock_; }

    // True once the sound backend has been loaded and made.
    bool soundBackendReady() const { return backend_ != nullptr; }

private:
    void loadSoundBackend();
    void soundBackendLoaded(void* module, const std::string& error);

    SteadyClock clock_;
    SoundSetup sound_;
    enum class Laden { Wartet, Laeuft, Fertig } laden_ = Laden::Wartet;
    std::unique_ptr<SoundBackend> backend_;
    std::string pending_;
    std::thread loader_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<QObject> context_; // receives the loader's answer; goes first
};

} // namespace platform
