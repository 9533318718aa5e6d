// The sound backend is loaded only with a sound server, and only after the first paint.
#include "platform/RealPlatform.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/Warten.h"

#include <QCoreApplication>
#include <QWindow>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace platform;

namespace {

// Loading Qt Multimedia on a busy machine may take a while.
constexpr int kLaden = 10000;

bool multimediaLoaded()
{
    std::ifstream maps("/proc/self/maps");
    const std::string all{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    return all.find("libQt6Multimedia") != std::string::npos;
}

// Shows a window and handles events until it is exposed and the queued calls have run.
void ersterFensterInhalt(QWindow& window)
{
    window.resize(40, 30);
    window.show();
    ASSERT_TRUE(warteBis([&] { return window.isExposed(); }, kLaden));
    QCoreApplication::processEvents();
}

struct Klang {
    TempFolder dir;
    std::string wav = dir.file("START.WAV");
    Klang() { std::ofstream(wav) << "RIFF"; }
};

} // namespace

TEST(Sound, WithoutAServerNothingLoadsAndNothingIsCounted)
{
    Klang klang;
    RealPlatform plattform(SoundSetup{false, LVB_SOUND_MODULE});
    EXPECT_EQ(plattform.audioOutputCount(), 0);
    plattform.playSound(klang.wav);
    QWindow window;
    ersterFensterInhalt(window);
    QCoreApplication::processEvents();
    EXPECT_FALSE(plattform.soundBackendReady());
    EXPECT_EQ(plattform.audioOutputCount(), 0);
}

TEST(Sound, AMissingModuleLeavesTheProgramSilent)
{
    Klang klang;
    RealPlatform plattform(SoundSetup{true, klang.dir.file("liblvb_sound.so")});
    QWindow window;
    ersterFensterInhalt(window);
    plattform.playSound(klang.wav);
    EXPECT_TRUE(warteBis([&] { return plattform.audioOutputCount() == 0; }, kLaden))
        << "once loading has failed there is no output";
    EXPECT_FALSE(plattform.soundBackendReady());
}

// Runs last: it loads Qt Multimedia into the test process.
TEST(Sound, WithAServerTheBackendLoadsAfterTheFirstPaint)
{
    Klang klang;
    RealPlatform plattform(SoundSetup{true, LVB_SOUND_MODULE});
    EXPECT_EQ(plattform.audioOutputCount(), 1) << "the server counts while the backend loads";
    plattform.playSound(klang.wav);
    QCoreApplication::processEvents();
    EXPECT_FALSE(plattform.soundBackendReady());
    EXPECT_FALSE(multimediaLoaded()) << "nothing of Qt Multimedia before a window has painted";

    QWindow window;
    ersterFensterInhalt(window);
    EXPECT_TRUE(warteBis([&] { return plattform.soundBackendReady(); }, kLaden));
    EXPECT_TRUE(multimediaLoaded());
    EXPECT_GE(plattform.audioOutputCount(), 0);
}
