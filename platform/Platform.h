#pragma once

#include "platform/core/Clock.h"
#include "platform/core/KeysHeld.h"

#include <optional>
#include <string>

namespace platform {

// What the games ask of the system beyond plain files: folders of the program and
// of the user, sound, documents and the clock. RealPlatform serves the programs,
// FakePlatform the tests.
class Platform {
public:
    virtual ~Platform() = default;

    // The folder of the executable, with a trailing separator.
    virtual std::string programFolder() const = 0;
    // The user's data home; nothing when the system has none (no place for data).
    virtual std::optional<std::string> dataHome() const = 0;

    virtual bool createFolder(const std::string& path) = 0;
    virtual bool deleteFile(const std::string& path) = 0;

    virtual int audioOutputCount() const = 0;
    // Plays a WAV file without waiting; a new sound stops the one playing.
    virtual void playSound(const std::string& path) = 0;
    // Opens a document with the system's viewer; false when that failed.
    virtual bool openDocument(const std::string& path) = 0;

    // The name of the program file that was started, without its extension.
    virtual std::string programName() const = 0;
    // Takes the single-instance lock of the started program file, held until the
    // program ends; true only when another running process of it holds the lock.
    virtual bool otherInstanceRunning() = 0;

    virtual const Clock& clock() const = 0;
    KeysHeld& keys() { return keys_; }

private:
    KeysHeld keys_;
};

} // namespace platform
