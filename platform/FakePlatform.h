/*
 * Declares a Platform whose answers come from fields a test sets through the setters. By default
 * there is one audio output, documents open, no other instance runs, folder creation succeeds, the
 * program name is empty and there is no data home. The clock is a ManualClock that the test moves
 * through manualClock(), while clock() hands the same object out as a plain Clock. The four public
 * vectors collect, in call order, what the game asked for.
 */
#pragma once

#include "platform/Platform.h"

#include <string>
#include <vector>

namespace platform {

// Test double: real files below the folders a test chooses, and a record of what
// the game asked of the system.
class FakePlatform : public Platform {
public:
    explicit FakePlatform(std::string programFolder, std::optional<std::string> dataHome = {});

    std::string programFolder() const override { return programFolder_; }
    std::optional<std::string> dataHome() const override { return dataHome_; }
    bool createFolder(const std::string& path) override;
    bool deleteFile(const std::string& path) override;
    int audioOutputCount() const override { return audioOutputs_; }
    void playSound(const std::string& path) override;
    bool openDocument(const std::string& path) override;
    std::string programName() const override { return programName_; }
    // Takes no lock; it only returns the flag the test set.
    bool otherInstanceRunning() override { return otherInstance_; }
    const Clock& clock() const override { return clock_; }

    // An empty value imitates a system with no place for data.
    void setDataHome(std::optional<std::string> home) { dataHome_ = std::move(home); }
    void setAudioOutputs(int count) { audioOutputs_ = count; }
    void setFolderCreationFails(bool fails) { folderCreationFails_ = fails; }
    void setDocumentsOpen(bool open) { documentsOpen_ = open; }
    void setProgramName(std::string name) { programName_ = std::move(name); }
    void setOtherInstance(bool running) { otherInstance_ = running; }
    ManualClock& manualClock() { return clock_; }

    std::vector<std::string> soundsPlayed;    // file names, without the folder
    std::vector<std::string> documentsOpened; // full paths
    std::vector<std::string> filesDeleted;    // full paths
    std::vector<std::string> foldersCreated;  // full paths

private:
    std::string programFolder_;
    std::optional<std::string> dataHome_;
    std::string programName_;
    int audioOutputs_ = 1;
    bool folderCreationFails_ = false;
    bool documentsOpen_ = true;
    bool otherInstance_ = false;
    ManualClock clock_;
};

} // namespace platform
