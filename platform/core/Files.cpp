#include "platform/core/Files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TextFile readTextFile(const std::string& path, int maxLines)
{
    TextFile result;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        result.error = fs::is_directory(fs::path(path).parent_path(), ec) ||
                               fs::path(path).parent_path().empty()
                           ? kFileNotFound
                           : kPathNotFound;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in || fs::is_directory(path, ec)) {
        result.error = kPathFileAccess;
        return result;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    for (const std::string& line : splitLines(buffer.str())) {
        if (maxLines >= 0 && static_cast<int>(result.lines.size()) >= maxLines) {
            break;
        }
        result.lines.push_back(latin1ToUtf8(line));
    }
    if (maxLines >= 0 && static_cast<int>(result.lines.size()) < maxLines) {
        result.error = kInputPastEnd;
    }
    return result;
}

int writeTextFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::error_code ec;
    const fs::path target(path);
    const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (!fs::is_directory(parent, ec)) {
        return kPathNotFound;
    }
    const fs::path temp = parent / ("." + target.filename().string() + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) {
            out << utf8ToLatin1(line) << "\r\n";
        }
        out.flush();
        if (!out) {
            fs::remove(temp, ec);
            return kPathFileAccess;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return kPathFileAccess;
    }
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

std::string utf8ToLatin1(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : 0;
        unsigned code = c & (0x3F >> extra);
        std::size_t j = i + 1;
        for (int k = 0; k < extra && j < utf8.size(); ++k, ++j) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        out += (extra > 0 && code <= 0xFF) ? static_cast<char>(code) : '?';
        i = (extra == 0) ? i + 1 : j;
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
