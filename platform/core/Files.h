#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Files and folders. Names and texts are UTF-8 in memory; text files on disk are
// 8-bit Latin-1 with CR LF line ends.
namespace platform {

// Error numbers reported with a failed file operation, in the players' familiar form.
enum FileError {
    kNoError = 0,
    kDamaged = 13, // the content is not what the file's format allows
    kFileNotFound = 53,
    kInputPastEnd = 62,
    kPathFileAccess = 75,
    kPathNotFound = 76,
};

// Missing only when the name is not found and its parent folder exists: a folder,
// a name in a missing folder or any other error counts as existing. "" is missing.
bool fileExists(const std::string& name);

// The path with a separator appended unless it ends in one; "" gives "/".
std::string withSeparator(const std::string& path);

// True only for an existing folder (not for a file or a name in a missing folder).
bool folderExists(const std::string& path);

// Creates the folder and any missing parents; false when nothing was created.
bool createFolder(const std::string& path);
bool removeFile(const std::string& path);

struct TextFile {
    std::vector<std::string> lines; // what was read, also after a failure
    int error = kNoError;
    bool ok() const { return error == kNoError; }
};

// No data file of the games comes near this size; a larger one is damaged.
constexpr std::uintmax_t kMaxTextFileBytes = 64 * 1024;

// Reads up to maxLines lines (all when negative) and stops there; fewer lines than
// asked is kInputPastEnd. A file larger than maxBytes is refused as kDamaged unread.
TextFile readTextFile(const std::string& path, int maxLines = -1,
                      std::uintmax_t maxBytes = kMaxTextFileBytes);

// Writes the lines with CR LF into a fresh temporary file in the same folder, flushes
// it to the disk and renames it over the old file, so a failure, a crash or a power
// loss leaves the old file or the new one, never a part. A symbolic link is written
// through to its target and stays a link. An existing file that is not writable (by
// its mode, also for root) is kept and the save fails. Temporary files of this name
// left by a killed save are removed once they are ten minutes old; they carry a marker
// of their own, so no other file is ever taken for one. Returns kNoError or the error
// number (kPathFileAccess for a refused or failed write).
int writeTextFile(const std::string& path, const std::vector<std::string>& lines);

std::string latin1ToUtf8(const std::string& latin1);
// Characters outside Latin-1 become '?'; so does a sequence cut short, and each byte of
// a broken one (overlong, a stray continuation byte, a surrogate, beyond U+10FFFF).
std::string utf8ToLatin1(const std::string& utf8);

// The user's data home: $XDG_DATA_HOME when absolute, else $HOME/.local/share when
// HOME is absolute; nothing otherwise.
std::optional<std::string> dataHomeFrom(const char* xdgDataHome, const char* home);

} // namespace platform
