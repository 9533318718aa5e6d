#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

// Holds a lock named after the program in the user's runtime folder for as long as
// the object lives; a second process of the same program cannot take it.
class SingleInstance {
public:
    // folder: where the lock lives; empty means the user's runtime folder.
    explicit SingleInstance(const QString& programName, const QString& folder = {});
    ~SingleInstance();

    // True when another running process holds the lock.
    bool otherInstanceRunning() const { return !locked_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
};

} // namespace platform
