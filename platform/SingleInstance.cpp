#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace platform {

QString startedProgramName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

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
    // A full disk, a missing folder or a lock that cannot be written must not keep the
    // game from starting: only a lock held by a live process of the program refuses.
    refused_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError &&
               heldByAnotherProcess();
}

SingleInstance::~SingleInstance() = default;

// QLockFile has found the owner alive when it can read the lock's owner. A lock that
// stays unreadable is no lock of a running program (a process starting at the same
// moment writes its owner at once): it is taken over where possible.
bool SingleInstance::heldByAnotherProcess()
{
    for (int versuch = 0; versuch < 20; ++versuch) {
        qint64 pid = 0;
        QString host;
        QString app;
        if (lock_->getLockInfo(&pid, &host, &app)) {
            return true;
        }
        QThread::msleep(10);
        if (lock_->tryLock(0)) {
            return false;
        }
    }
    lock_->removeStaleLockFile();
    lock_->tryLock(0);
    return false;
}

} // namespace platform
