#include "platform/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

bool fileExists(const std::string& name)
{
    if (name.empty()) {
        return false;
    }
    std::error_code ec;
    const fs::path path(name);
    const auto status = fs::status(path, ec);
    if (fs::exists(status)) {
        return true;
    }
    if (status.type() != fs::file_type::not_found) {
        return true; // any other error counts as existing
    }
    fs::path parent = path.parent_path();
    if (parent.empty()) {
        parent = ".";
    }
    return !fs::is_directory(parent, ec);
}

std::string withSeparator(const std::string& path)
{
    if (!path.empty() && path.back() == '/') {
        return path;
    }
    return path + '/';
}

bool folderExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool createFolder(const std::string& path)
{
    // With its parents: a fresh account may not have its data home yet.
    std::error_code ec;
    return fs::create_directories(path, ec) && !ec;
}

bool removeFile(const std::string& path)
{
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

namespace {

int missingFileError(const fs::path& path)
{
    std::error_code ec;
    const fs::path parent = path.parent_path();
    return parent.empty() || fs::is_directory(parent, ec) ? kFileNotFound : kPathNotFound;
}

// Reads lines until `wanted` are there or the file ends; a last line without its end
// counts when it is not empty. Lines end at CR LF, LF or CR.
void readLines(std::streambuf& in, std::size_t wanted, std::vector<std::string>& lines)
{
    std::string line;
    bool open = false;
    while (lines.size() < wanted) {
        const int c = in.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            break;
        }
        if (c == '\n' || c == '\r') {
            if (c == '\r' && in.sgetc() == '\n') {
                in.sbumpc();
            }
            lines.push_back(latin1ToUtf8(line));
            line.clear();
            open = false;
        } else {
            line += static_cast<char>(c);
            open = true;
        }
    }
    if (open && lines.size() < wanted) {
        lines.push_back(latin1ToUtf8(line));
    }
}

bool writeAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The mode the file keeps, or that a newly created file would get.
mode_t fileMode(const fs::path& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        return old.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The rename itself reaches the disk only with its folder.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A save killed between writing and renaming leaves its temporary file behind. One
// untouched for this long is no save of another copy in progress.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(10);

// Our temporaries are "." name ".lvtmp-" process id "-" six letters or digits: a
// marker no player's copy or backup of the file carries.
std::string temporaryPrefix(const std::string& name)
{
    return "." + name + ".lvtmp-";
}

bool isAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isTemporaryOf(const std::string& candidate, const std::string& name)
{
    const std::string prefix = temporaryPrefix(name);
    if (candidate.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::string rest = candidate.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || rest.size() != dash + 7) {
        return false;
    }
    const auto split = rest.begin() + static_cast<std::ptrdiff_t>(dash);
    return std::all_of(rest.begin(), split, [](char c) { return c >= '0' && c <= '9'; }) &&
           std::all_of(split + 1, rest.end(), isAlnum);
}

// Removes the stale temporary files of the named file in the folder, nothing else.
void removeStaleTemporaries(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryEc;
        if (!isTemporaryOf(it->path().filename().string(), name) ||
            it->symlink_status(entryEc).type() != fs::file_type::regular) {
            continue;
        }
        const auto written = it->last_write_time(entryEc);
        if (!entryEc && now - written > kStaleTemporaryAge) {
            stale.push_back(it->path());
        }
    }
    for (const fs::path& path : stale) {
        fs::remove(path, ec);
    }
}

// The file a save replaces: a symbolic link is followed to its target, so the link
// stays and the target takes the new content. Nothing for a loop of links.
std::optional<fs::path> saveTarget(fs::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            return path;
        }
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) {
            return std::nullopt;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

// An existing file the player made read-only is not replaced. The mode bits count
// as well as the system's answer, which ignores them for root.
bool mayReplace(const fs::path& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        return errno == ENOENT;
    }
    return (old.st_mode & 0222) != 0 &&
           ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

} // namespace

TextFile readTextFile(const std::string& path, int maxLines, std::uintmax_t maxBytes)
{
    TextFile result;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (!fs::exists(status)) {
        result.error = missingFileError(path);
        return result;
    }
    if (!fs::is_regular_file(status)) {
        result.error = kPathFileAccess;
        return result;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > maxBytes) {
        result.error = kDamaged;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        result.error = kPathFileAccess;
        return result;
    }
    const std::size_t wanted =
        maxLines < 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(maxLines);
    readLines(*in.rdbuf(), wanted, result.lines);
    if (maxLines >= 0 && result.lines.size() < wanted) {
        result.error = kInputPastEnd;
    }
    return result;
}

int writeTextFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::error_code ec;
    const std::optional<fs::path> resolved = saveTarget(path);
    if (!resolved) {
        return kPathFileAccess;
    }
    const fs::path& target = *resolved;
    const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (!fs::is_directory(parent, ec)) {
        return kPathNotFound;
    }
    if (!mayReplace(target)) {
        return kPathFileAccess;
    }
    std::string data;
    for (const std::string& line : lines) {
        data += utf8ToLatin1(line) + "\r\n";
    }
    const std::string name = target.filename().string();
    removeStaleTemporaries(parent, name);
    // A name of its own: a second writer or a leftover of a crash cannot be in its way.
    std::string temp =
        (parent / (temporaryPrefix(name) + std::to_string(::getpid()) + "-XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return kPathFileAccess;
    }
    bool ok = ::fchmod(fd, fileMode(target)) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return kPathFileAccess;
    }
    syncFolder(parent);
    return kNoError;
}

std::string latin1ToUtf8(const std::string& latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

struct Utf8Sequence {
    std::size_t length; // bytes taken
    bool whole;         // well-formed, with its code point
    unsigned code;
};

// The UTF-8 sequence at utf8[i]: a well-formed one, or the longest start of one that
// breaks off there (at least one byte), so that a sequence cut short counts once. The
// second byte's range excludes overlong forms, surrogates and code points beyond U+10FFFF,
// so each byte of those counts on its own.
Utf8Sequence utf8Sequence(const std::string& utf8, std::size_t i)
{
    const auto c = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false, 0};
    }
    unsigned code = c & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned next = i + k < utf8.size() ? static_cast<unsigned char>(utf8[i + k]) : 0;
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
            return {k, false, 0};
        }
        code = (code << 6) | (next & 0x3F);
    }
    return {length, true, code};
}

} // namespace

std::string utf8ToLatin1(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const Utf8Sequence s = utf8Sequence(utf8, i);
        out += s.whole && s.code <= 0xFF ? static_cast<char>(s.code) : '?';
        i += s.length;
    }
    return out;
}

std::optional<std::string> dataHomeFrom(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return std::string(xdgDataHome);
    }
    if (home != nullptr && home[0] == '/') {
        return withSeparator(home) + ".local/share";
    }
    return std::nullopt;
}

} // namespace platform
