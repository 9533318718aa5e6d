/*
 * Checks the single-instance lock across real processes, plus the fake platform's records and the
 * held window timers. Each lock test starts the lock-holder program through startHolder, compares
 * its first output line, then makes in-process SingleInstance checks against the lock it holds.
 * The holder keeps its lock until its standard input closes. So a test ends it with
 * closeWriteChannel and waits for it, or kills it to leave a lock behind.
 */
#include "platform/FakePlatform.h"
#include "platform/SingleInstance.h"
#include "platform/core/Files.h"
#include "platform/testing/TempFolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// Starts a lock holder and returns its first line.
QByteArray startHolder(QProcess& holder, const QString& program, const QString& name,
                       const QString& folder)
{
    holder.start(program, {name, folder});
    // waitForReadyRead gives up after ten seconds; the empty result then fails the caller's
    // comparison instead of hanging the test.
    if (!holder.waitForStarted() || !holder.waitForReadyRead(10000)) {
        return {};
    }
    // trimmed drops the newline the holder prints after its answer, so callers compare against
    // "locked Probe" without it.
    return holder.readLine().trimmed();
}

} // namespace

TEST(SingleInstance, SecondProcessIsRefusedUntilTheFirstEnds)
{
    TempFolder dir;
    const QString folder = QString::fromStdString(dir.path());
    QProcess holder;
    ASSERT_EQ(startHolder(holder, QStringLiteral(LOCK_HOLDER), QStringLiteral("Probe"), folder),
              "locked Probe");
    {
        // Same name and folder as the live holder, so this start is refused; the block ends both
        // guards before the holder is stopped.
        SingleInstance second(QStringLiteral("Probe"), folder);
        EXPECT_TRUE(second.otherInstanceRunning());
        // The lock is per name: a different program in the same folder is not refused.
        SingleInstance otherProgram(QStringLiteral("Andere"), folder);
        EXPECT_FALSE(otherProgram.otherInstanceRunning());
    }
    // Closing its input lets the holder's getline return, so it leaves main and ends normally.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(10000));
    SingleInstance again(QStringLiteral("Probe"), folder);
    EXPECT_FALSE(again.otherInstanceRunning());
}

TEST(SingleInstance, LockOfACrashedProcessIsStale)
{
    TempFolder dir;
    const QString folder = QString::fromStdString(dir.path());
    QProcess holder;
    ASSERT_EQ(startHolder(holder, QStringLiteral(LOCK_HOLDER), QStringLiteral("Probe"), folder),
              "locked Probe");
    // kill ends the holder without leaving main, so its guard never runs its destructor; the lock
    // it leaves must still not refuse a new start.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    SingleInstance again(QStringLiteral("Probe"), folder);
    EXPECT_FALSE(again.otherInstanceRunning());
}

// The started file's own name names the lock: a copy under another name is another
// program, a second start of the copy is refused.
TEST(SingleInstance, TheStartedFilesNameIsTheProgram)
{
    TempFolder dir;
    const QString folder = QString::fromStdString(dir.path());
    const std::string kopie = dir.file("Kopie");
    // A second file with the holder's code, so only the started file's name differs.
    std::filesystem::copy_file(LOCK_HOLDER, kopie);
    QProcess original;
    QProcess erste;
    QProcess zweite;
    // With "-" the holder names its lock after the started file, here lock_holder.
    EXPECT_EQ(startHolder(original, QStringLiteral(LOCK_HOLDER), QStringLiteral("-"), folder),
              "locked lock_holder");
    EXPECT_EQ(startHolder(erste, QString::fromStdString(kopie), QStringLiteral("-"), folder),
              "locked Kopie");
    // erste still holds the Kopie lock, so the second start of the same file is refused.
    EXPECT_EQ(startHolder(zweite, QString::fromStdString(kopie), QStringLiteral("-"), folder),
              "refused Kopie");
    // The refused holder also waits on its input, so all three are closed and waited for.
    for (QProcess* p : {&original, &erste, &zweite}) {
        p->closeWriteChannel();
        p->waitForFinished(10000);
    }
}

// Only a live holder refuses; whatever else keeps the lock from being taken lets the
// program start.
TEST(SingleInstance, OtherLockErrorsLetTheProgramStart)
{
    TempFolder dir;
    const QString folder = QString::fromStdString(dir.path());
    // A directory named like the lock file blocks the lock from being made.
    std::filesystem::create_directory(dir.file("Ordner.lock"));
    std::ofstream(dir.file("Fremd.lock")) << "kein Schloss\n";
    const struct {
        const char* name;
        QString folder;
    } cases[] = {
        {"Ordner", folder},                                      // a folder in the lock's place
        {"Fremd", folder},                                       // a file that is no lock
        {"Probe", QString::fromStdString(dir.file("fehlt/ja"))}, // no runtime folder
    };
    // The guards are kept alive past the loop, so whatever lock each took is still held when the
    // holder below asks for Fremd.
    std::vector<std::unique_ptr<SingleInstance>> guards;
    for (const auto& c : cases) {
        guards.push_back(std::make_unique<SingleInstance>(QString::fromLatin1(c.name), c.folder));
        EXPECT_FALSE(guards.back()->otherInstanceRunning()) << c.name;
    }
    QProcess holder;
    // Refused because the in-process Fremd guard made the non-lock file its own lock.
    EXPECT_EQ(startHolder(holder, QStringLiteral(LOCK_HOLDER), QStringLiteral("Fremd"), folder),
              "refused Fremd")
        << "the file that was no lock is this program's lock now";
    holder.closeWriteChannel();
    holder.waitForFinished(10000);
}

TEST(FakePlatform, RecordsWhatTheGameAskedFor)
{
    TempFolder dir;
    FakePlatform fake(dir.path());
    // programFolder is the given folder with a trailing "/".
    EXPECT_EQ(fake.programFolder(), dir.path() + "/");
    std::ofstream(dir.file("START.WAV")) << "RIFF";
    fake.playSound(dir.file("START.WAV"));
    // A file that does not exist is not recorded; a played one is recorded by its bare file name,
    // not its path.
    fake.playSound(dir.file("FEHLT.WAV"));
    EXPECT_EQ(fake.soundsPlayed, std::vector<std::string>{"START.WAV"});
    EXPECT_TRUE(fake.deleteFile(dir.file("START.WAV")));
    EXPECT_FALSE(fileExists(dir.file("START.WAV")));
    EXPECT_EQ(fake.filesDeleted.size(), 1u);
    // Once set, createFolder reports failure.
    fake.setFolderCreationFails(true);
    EXPECT_FALSE(fake.createFolder(dir.file("neu")));
}

// The test programs hold the windows' timers: however late a test looks, a window's
// timer has not fired by itself; other timers run.
TEST(WindowTimersHeld, AWindowsTimerNeverFiresByItself)
{
    QWidget fenster;
    auto* fensterUhr = new QTimer(&fenster);
    QTimer freieUhr;
    int fensterGefeuert = 0;
    int freiGefeuert = 0;
    QObject::connect(fensterUhr, &QTimer::timeout, [&] { ++fensterGefeuert; });
    QObject::connect(&freieUhr, &QTimer::timeout, [&] { ++freiGefeuert; });
    fensterUhr->start(300);
    freieUhr.start(300);
    // A timer event carrying the timer's own id is taken by QTimer as its tick, so sending it
    // fakes a firing without waiting 300 ms.
    QTimerEvent fensterTick(fensterUhr->timerId());
    QTimerEvent freierTick(freieUhr.timerId());
    QCoreApplication::sendEvent(fensterUhr, &fensterTick);
    QCoreApplication::sendEvent(&freieUhr, &freierTick);
    // The held window timer swallows the tick yet stays running with its interval unchanged.
    EXPECT_EQ(fensterGefeuert, 0);
    EXPECT_TRUE(fensterUhr->isActive());
    EXPECT_EQ(fensterUhr->interval(), 300);
    // The timer without a window fired once from the same kind of tick.
    EXPECT_EQ(freiGefeuert, 1);
}
