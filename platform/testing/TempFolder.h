/*
 * Gives each test its own folder, named from two random_device draws, so tests never share files.
 * Removal at destruction takes an error_code, so a failing cleanup never throws from the
 * destructor.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

// A fresh folder under the system's temp folder, removed with the object.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("lvb-test-" + std::to_string(rd()) + std::to_string(rd()));
        // Without an error_code this throws on failure, so a constructed object always has its
        // folder.
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
