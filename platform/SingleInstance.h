#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

// The name of the started program file without its extension.
QString startedProgramName();

// Holds a lock named after the program in the user's runtime folder for as long as
// the object lives; a second process of the same program cannot take it.
class SingleInstance {
public:
    // folder: where the lock lives; empty means the user's runtime folder.
    explicit SingleInstance(const QString& programName, const QString& folder = {});
    ~SingleInstance();

    // True only when another running process of the program holds the lock; when the
    // lock cannot be taken for any other reason the program runs unguarded.
    bool otherInstanceRunning() const { return refused_; }

private:
    bool heldByAnotherProcess();

    std::unique_ptr<QLockFile> lock_;
    bool refused_ = false;
};

} // namespace platform
