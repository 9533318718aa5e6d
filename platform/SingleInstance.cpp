#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(const QString& programName, const QString& folder)
{
    QString dir = folder;
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
    if (dir.isEmpty()) {
        dir = QDir::tempPath();
    }
    lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(programName + QStringLiteral(".lock")));
    lock_->setStaleLockTime(0);
    locked_ = lock_->tryLock(0);
    if (!locked_ && lock_->error() == QLockFile::PermissionError) {
        locked_ = true; // a lock we cannot write must not keep the game from starting
    }
}

SingleInstance::~SingleInstance() = default;

} // namespace platform
