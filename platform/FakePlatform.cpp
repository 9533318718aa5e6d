/*
 * Implements the test platform's recording calls. Each call is logged into its public vector.
 * Folder and file calls are also carried out by the real file helpers, so a test sees both the
 * record and the disk.
 */
#include "platform/FakePlatform.h"

#include "platform/core/Files.h"

#include <filesystem>

namespace platform {

// withSeparator gives programFolder() the trailing separator that Platform promises.
FakePlatform::FakePlatform(std::string programFolder, std::optional<std::string> dataHome)
    : programFolder_(withSeparator(programFolder)), dataHome_(std::move(dataHome))
{
}

bool FakePlatform::createFolder(const std::string& path)
{
    // A failure set by the test is neither recorded nor attempted.
    if (folderCreationFails_) {
        return false;
    }
    foldersCreated.push_back(path);
    return platform::createFolder(path);
}

bool FakePlatform::deleteFile(const std::string& path)
{
    filesDeleted.push_back(path);
    return removeFile(path);
}

void FakePlatform::playSound(const std::string& path)
{
    // Only existing files are recorded, with the file name alone; nothing is played.
    if (fileExists(path)) {
        soundsPlayed.push_back(std::filesystem::path(path).filename().string());
    }
}

bool FakePlatform::openDocument(const std::string& path)
{
    // Recorded even when the test makes opening fail.
    documentsOpened.push_back(path);
    return documentsOpen_;
}

} // namespace platform
