/*
 * Implements the platform for running programs on Linux, with folders from Qt and the XDG
 * environment, files through the Files helpers, documents through QDesktopServices and the
 * instance lock through SingleInstance. Sound moves through the stages in laden_. It stays in
 * Wartet until the first window of the application is exposed, then Laeuft while a worker thread
 * opens the backend module, then Fertig once the main thread has looked up the factory. A sound
 * asked for before then waits in pending_; if loading fails it is dropped and sound stays silent.
 */
#include "platform/RealPlatform.h"

#include "platform/SingleInstance.h"
#include "platform/core/Files.h"
#include "platform/core/SoundServer.h"
#include "platform/sound/SoundBackend.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QUrl>
#include <QWindow>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {

// Calls done once, queued after the first window of the program has been exposed
// (and so painted), then leaves the application.
class FirstExpose : public QObject {
public:
    FirstExpose(QObject* parent, std::function<void()> done)
        : QObject(parent), done_(std::move(done))
    {
        // Installed on the application, so the filter sees the events of every window; the first
        // exposed window triggers it.
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window != nullptr && window->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued so that done runs only after this expose, and the paint it brings, have been
            // handled.
            QMetaObject::invokeMethod(this, done_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> done_;
};

} // namespace

SoundSetup SoundSetup::probe()
{
    // When XDG_RUNTIME_DIR is unset, the per-user runtime folder is passed instead, for example
    // /run/user/1000 for uid 1000.
    const std::string ownRuntime = "/run/user/" + std::to_string(getuid());
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return {soundServerReachable(std::getenv("PULSE_SERVER"),
                                 runtime != nullptr ? runtime : ownRuntime.c_str()),
            {}};
}

RealPlatform::RealPlatform() : RealPlatform(SoundSetup::probe()) {}

RealPlatform::RealPlatform(SoundSetup sound)
    : sound_(std::move(sound)), context_(std::make_unique<QObject>())
{
    if (sound_.module.empty()) {
        // The program folder ends in a separator, so /opt/x/bin/ gives
        // /opt/x/bin/../liblvb_sound.so, the file in the parent folder.
        sound_.module = programFolder() + "../liblvb_sound.so";
    }
    // Without a QCoreApplication, no loader is set up and laden_ stays Wartet. audioOutputCount
    // then keeps reporting one while the server is reachable.
    if (sound_.serverReachable && QCoreApplication::instance() != nullptr) {
        new FirstExpose(context_.get(), [this] { loadSoundBackend(); });
    }
}

RealPlatform::~RealPlatform()
{
    // The thread captures this, so it must finish before the members go.
    if (loader_.joinable()) {
        loader_.join();
    }
}

// Loading Qt Multimedia's libraries takes a while, so a thread does it; the backend
// itself is made on the main thread.
void RealPlatform::loadSoundBackend()
{
    // Only the first call starts a load.
    if (laden_ != Laden::Wartet) {
        return;
    }
    laden_ = Laden::Laeuft;
    // The thread only opens the module and posts the result back; the path is copied into the
    // capture.
    loader_ = std::thread([this, path = sound_.module, context = context_.get()] {
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        // dlerror's text is read in the same thread right after the failed dlopen, and copied into
        // a std::string before posting.
        const char* error = module == nullptr ? dlerror() : nullptr;
        // Queued to context, a main-thread QObject, so soundBackendLoaded runs on the main thread.
        QMetaObject::invokeMethod(
            context,
            [this, module, why = std::string(error != nullptr ? error : "")] {
                soundBackendLoaded(module, why);
            },
            Qt::QueuedConnection);
    });
}

void RealPlatform::soundBackendLoaded(void* module, const std::string& error)
{
    // Set before the checks, so a failed load also ends the waiting: audioOutputCount drops to 0
    // and playSound stops storing sounds.
    laden_ = Laden::Fertig;
    const auto create =
        module != nullptr
            ? reinterpret_cast<CreateSoundBackend>(dlsym(module, CreateSoundBackendName))
            : nullptr;
    if (create == nullptr) {
        // Names the missing factory symbol when the module loaded, otherwise dlerror's message.
        qWarning("Kein Klang: %s", module != nullptr ? CreateSoundBackendName : error.c_str());
        return;
    }
    backend_.reset(create());
    // The last sound requested during loading plays now.
    if (!pending_.empty()) {
        backend_->play(pending_);
        pending_.clear();
    }
}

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
    if (backend_) {
        return backend_->outputCount();
    }
    // A reachable server with the backend still loading gives 1. A failed load or an unreachable
    // server gives 0.
    return sound_.serverReachable && laden_ != Laden::Fertig ? 1 : 0;
}

void RealPlatform::playSound(const std::string& path)
{
    // With no server or a missing file, the sound is neither played nor kept.
    if (!sound_.serverReachable || !fileExists(path)) {
        return;
    }
    if (backend_) {
        backend_->play(path);
    } else if (laden_ != Laden::Fertig) {
        // Overwrites any earlier waiting sound, so only the latest one plays.
        pending_ = path;
    }
}

std::string RealPlatform::programName() const
{
    return startedProgramName().toStdString();
}

bool RealPlatform::otherInstanceRunning()
{
    // The lock is taken on the first call and kept in instance_, so later calls give the same
    // answer.
    if (!instance_) {
        instance_ = std::make_unique<SingleInstance>(startedProgramName());
    }
    return instance_->otherInstanceRunning();
}

bool RealPlatform::openDocument(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace platform
