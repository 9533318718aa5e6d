#include "platform/FakePlatform.h"
#include "platform/SingleInstance.h"
#include "platform/core/Files.h"
#include "platform/testing/TempFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

TEST(SingleInstance, SecondProcessIsRefusedUntilTheFirstEnds)
{
    TempFolder dir;
    const QString folder = QString::fromStdString(dir.path());
    QProcess holder;
    holder.start(QStringLiteral(LOCK_HOLDER), {QStringLiteral("Probe"), folder});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAllStandardOutput().trimmed(), "locked");
    {
        SingleInstance second(QStringLiteral("Probe"), folder);
        EXPECT_TRUE(second.otherInstanceRunning());
        SingleInstance otherProgram(QStringLiteral("Andere"), folder);
        EXPECT_FALSE(otherProgram.otherInstanceRunning());
    }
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
    holder.start(QStringLiteral(LOCK_HOLDER), {QStringLiteral("Probe"), folder});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    SingleInstance again(QStringLiteral("Probe"), folder);
    EXPECT_FALSE(again.otherInstanceRunning());
}

TEST(FakePlatform, RecordsWhatTheGameAskedFor)
{
    TempFolder dir;
    FakePlatform fake(dir.path());
    EXPECT_EQ(fake.programFolder(), dir.path() + "/");
    std::ofstream(dir.file("START.WAV")) << "RIFF";
    fake.playSound(dir.file("START.WAV"));
    fake.playSound(dir.file("FEHLT.WAV"));
    EXPECT_EQ(fake.soundsPlayed, std::vector<std::string>{"START.WAV"});
    EXPECT_TRUE(fake.deleteFile(dir.file("START.WAV")));
    EXPECT_FALSE(fileExists(dir.file("START.WAV")));
    EXPECT_EQ(fake.filesDeleted.size(), 1u);
    fake.setFolderCreationFails(true);
    EXPECT_FALSE(fake.createFolder(dir.file("neu")));
}
