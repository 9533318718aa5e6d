/*
 * Checks the file helpers of Files.h against real files, each test in a TempFolder of its own.
 * rawContent and writeRaw bypass the helpers to set up and inspect exact bytes. folderContent
 * lists a folder sorted, so that it can be compared with a fixed list, which shows leftover
 * temporaries. Saves are checked for line ends, encoding, atomic replacement, kept modes, links,
 * read-only files and the cleanup of stale temporaries; reads for line ends, limits and error
 * numbers; then the Latin-1 conversions and the choice of the data home.
 */
#include "platform/core/Files.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

using namespace platform;

namespace {

// Reads the whole file byte for byte in binary mode; a missing file gives "" because the stream
// simply fails.
std::string rawContent(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeRaw(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps "\n" as written, so a test can build LF-only or CR LF files byte by byte.
    // The temporary stream closes at the end of the statement, before the next step reads the
    // file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// directory_iterator order is unspecified, hence the sort; "." and ".." are never listed.
std::vector<std::string> folderContent(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FileExists, FollowsTheNotFoundRule)
{
    TempFolder dir;
    writeRaw(dir.file("da.txt"), "x");
    EXPECT_TRUE(fileExists(dir.file("da.txt")));
    EXPECT_TRUE(fileExists(dir.path())) << "a folder counts as existing";
    EXPECT_FALSE(fileExists(dir.file("fehlt.txt")));
    EXPECT_TRUE(fileExists(dir.file("kein/ordner.txt"))) << "name in a missing folder";
    EXPECT_FALSE(fileExists(""));
}

TEST(WithSeparator, AppendsOnlyWhenMissing)
{
    EXPECT_EQ(withSeparator("/home/spiele"), "/home/spiele/");
    EXPECT_EQ(withSeparator("/home/"), "/home/");
    EXPECT_EQ(withSeparator(""), "/");
}

TEST(FolderExists, OnlyForAFolder)
{
    TempFolder dir;
    writeRaw(dir.file("datei"), "x");
    EXPECT_TRUE(folderExists(dir.path()));
    EXPECT_FALSE(folderExists(dir.file("datei")));
    EXPECT_FALSE(folderExists(dir.file("kein/ordner")));
    EXPECT_FALSE(folderExists(""));
}

TEST(CreateFolder, MakesMissingParentsToo)
{
    TempFolder dir;
    const std::string folder = dir.file("share/lorvintabeck");
    EXPECT_TRUE(createFolder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The second call finds the folder already there and creates nothing.
    EXPECT_FALSE(createFolder(folder)) << "an existing folder is not created";
}

TEST(TextFile, WritesCrLfAndLatin1)
{
    TempFolder dir;
    const std::string path = dir.file("liste.txt");
    ASSERT_EQ(writeTextFile(path, {"Jürgen", "10000"}), kNoError);
    // "ü" is two bytes in the UTF-8 source but the single byte 0xFC on disk; every line, the last
    // one too, ends in CR LF.
    EXPECT_EQ(rawContent(path), "J\xFCrgen\r\n10000\r\n");
    const TextFile read = readTextFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.lines, (std::vector<std::string>{"Jürgen", "10000"}));
}

TEST(TextFile, ReadsLfCrLfAndKeepsEmptyLines)
{
    TempFolder dir;
    writeRaw(dir.file("lf.txt"), "a\nb\n\nd\n");
    // This file has no final line end, yet it gives the same four lines as the LF file, with the
    // empty third line kept.
    writeRaw(dir.file("crlf.txt"), "a\r\nb\r\n\r\nd");
    const std::vector<std::string> expected{"a", "b", "", "d"};
    EXPECT_EQ(readTextFile(dir.file("lf.txt")).lines, expected);
    EXPECT_EQ(readTextFile(dir.file("crlf.txt")).lines, expected);
}

TEST(TextFile, ReportsTooFewLinesAndMissingFiles)
{
    TempFolder dir;
    writeRaw(dir.file("kurz.txt"), "1\r\n2\r\n");
    // Three lines asked of a two-line file.
    const TextFile shortFile = readTextFile(dir.file("kurz.txt"), 3);
    EXPECT_EQ(shortFile.error, kInputPastEnd);
    EXPECT_EQ(shortFile.lines.size(), 2u) << "lines read so far are kept";
    EXPECT_EQ(readTextFile(dir.file("fehlt.txt")).error, kFileNotFound);
    // A missing parent folder gives kPathNotFound rather than kFileNotFound, and a folder read as
    // a file gives kPathFileAccess.
    EXPECT_EQ(readTextFile(dir.file("kein/fehlt.txt")).error, kPathNotFound);
    EXPECT_EQ(readTextFile(dir.path()).error, kPathFileAccess);
}

TEST(TextFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    TempFolder dir;
    const std::string path = dir.file("liste.txt");
    ASSERT_EQ(writeTextFile(path, {"alt"}), kNoError);
    {
        // With a 4-byte limit the temporary cannot take the 22 bytes of the new line plus CR LF.
        // The scope ends before the checks, so later reads and writes run without the limit.
        FileSizeLimit full(4);
        EXPECT_EQ(writeTextFile(path, {"neu und viel zu lang"}), kPathFileAccess);
    }
    EXPECT_EQ(readTextFile(path).lines, std::vector<std::string>{"alt"});
    // The failed save has removed its temporary: only liste.txt is left.
    EXPECT_EQ(folderContent(dir.path()), std::vector<std::string>{"liste.txt"});
    EXPECT_EQ(writeTextFile(dir.file("kein/liste.txt"), {"x"}), kPathNotFound);
}

TEST(TextFile, NothingAtAFixedTemporaryNameIsWrittenThrough)
{
    TempFolder dir;
    const std::string path = dir.file("liste.txt");
    ASSERT_EQ(writeTextFile(path, {"alt", "1"}), kNoError);
    // Leftovers where a fixed temporary name would be: a link to another file and the
    // half-written file of a crash.
    writeRaw(dir.file("fremd.txt"), "fremd");
    // If the save wrote to this fixed name, it would write through the link into fremd.txt.
    std::filesystem::create_symlink(dir.file("fremd.txt"), dir.file(".liste.txt.tmp"));
    writeRaw(dir.file(".liste.txt.Ab12Cd"), "halb");
    ASSERT_EQ(writeTextFile(path, {"neu"}), kNoError);
    EXPECT_EQ(readTextFile(path).lines, std::vector<std::string>{"neu"});
    // The saved file is a plain file, not the leftover link moved into place.
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(rawContent(dir.file("fremd.txt")), "fremd");
}

// Leftovers of saves killed before their rename go with the next save of that file;
// what only looks alike (the player's own copies too), and a save of another copy
// still running, stay.
TEST(TextFile, SaveRemovesOnlyItsOwnStaleTemporaries)
{
    TempFolder dir;
    const std::string path = dir.file("kartenberg.txt");
    // An hour old, well past the ten-minute age at which a leftover counts as stale.
    const auto stunde = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Both names here have the shape dot, file name, ".lvtmp-", digits, dash, six letters or
    // digits. Each name in bleiben breaks that shape in one way: seven characters, a letter among
    // the digits, no digits, a dash among the six, a trailing "~", no leading dot or two of them,
    // or another file's name.
    const std::vector<std::string> alt = {".kartenberg.txt.lvtmp-4711-Ab12Cd",
                                          ".kartenberg.txt.lvtmp-1-zz90QQ"};
    std::vector<std::string> bleiben = {
        ".kartenberg.txt.bak",
        ".kartenberg.txt.Ab12Cd",
        ".kartenberg.txt.Backup",
        ".kartenberg.txt.kopie1",
        ".kartenberg.txt.backup",
        ".kartenberg.txt.lvtmp-4711-Ab12Cde",
        ".kartenberg.txt.lvtmp-47x1-Ab12Cd",
        ".kartenberg.txt.lvtmp--Ab12Cd",
        ".kartenberg.txt.lvtmp-4711-Ab-2Cd",
        ".kartenberg.txt.lvtmp-4711-Ab12Cd~",
        "kartenberg.txt.lvtmp-4711-Ab12Cd",
        ".stapelwacht.txt.lvtmp-4711-Ab12Cd",
        ".kartenberg.lvtmp-4711-Ab12Cd",
        "..kartenberg.txt.lvtmp-4711-Ab12Cd",
        "notiz.txt",
    };
    for (const std::string& name : alt) {
        writeRaw(dir.file(name), "halb");
    }
    for (const std::string& name : bleiben) {
        writeRaw(dir.file(name), "eigen");
    }
    // The right shape, but a folder and a link: neither may be removed, and the link's target
    // notiz.txt must keep its content (checked at the end).
    std::filesystem::create_directory(dir.file(".kartenberg.txt.lvtmp-1-Ordn3r"));
    std::filesystem::create_symlink(dir.file("notiz.txt"),
                                    dir.file(".kartenberg.txt.lvtmp-1-L1nk00"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        std::filesystem::last_write_time(entry.path(), stunde);
    }
    // Written after the backdating, so it is fresh: it stands for a save of another copy still
    // running and must stay.
    writeRaw(dir.file(".kartenberg.txt.lvtmp-1-Jetzt1"), "wird gerade geschrieben");
    bleiben.insert(bleiben.end(),
                   {".kartenberg.txt.lvtmp-1-Ordn3r", ".kartenberg.txt.lvtmp-1-L1nk00",
                    ".kartenberg.txt.lvtmp-1-Jetzt1", "kartenberg.txt"});
    std::sort(bleiben.begin(), bleiben.end());

    ASSERT_EQ(writeTextFile(path, {"neu"}), kNoError);
    EXPECT_EQ(folderContent(dir.path()), bleiben);
    EXPECT_EQ(rawContent(dir.file("notiz.txt")), "eigen");
}

// The player made the file read-only: it keeps its content, mode and name, and the
// save fails as a write does. Root would be allowed by the system, so it is checked
// by the mode too.
TEST(TextFile, ReadOnlyFileIsNotReplaced)
{
    TempFolder dir;
    const std::string path = dir.file("fressling.txt");
    writeRaw(path, "alt\r\n");
    // 0444 is read-only for everyone; root could still write, so only a check of the mode makes
    // the save refuse.
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    EXPECT_EQ(writeTextFile(path, {"neu"}), kPathFileAccess);
    EXPECT_EQ(rawContent(path), "alt\r\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0444));
    // The refused save leaves no temporary behind.
    EXPECT_EQ(folderContent(dir.path()), std::vector<std::string>{"fressling.txt"});
    std::filesystem::permissions(path, std::filesystem::perms(0644));
    EXPECT_EQ(writeTextFile(path, {"neu"}), kNoError) << "writable again";
    EXPECT_EQ(rawContent(path), "neu\r\n");
}

// A data file that is a link: the target takes the new content beside itself, the link
// stays; a link into a missing file makes that file; a loop of links fails cleanly.
TEST(TextFile, SaveWritesThroughASymbolicLink)
{
    TempFolder dir;
    std::filesystem::create_directory(dir.file("echt"));
    writeRaw(dir.file("echt/liste.txt"), "alt\r\n");
    // A relative link target resolves from the link's own folder, so liste.txt -> zwischen.txt ->
    // echt/liste.txt is a chain of two links.
    std::filesystem::create_symlink("echt/liste.txt", dir.file("zwischen.txt"));
    std::filesystem::create_symlink(dir.file("zwischen.txt"), dir.file("liste.txt"));
    ASSERT_EQ(writeTextFile(dir.file("liste.txt"), {"neu"}), kNoError);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("liste.txt")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("zwischen.txt")));
    EXPECT_EQ(rawContent(dir.file("echt/liste.txt")), "neu\r\n");
    // The temporary was made beside the final target in echt and is gone after the rename.
    EXPECT_EQ(folderContent(dir.file("echt")), std::vector<std::string>{"liste.txt"});
    EXPECT_EQ(folderContent(dir.path()),
              (std::vector<std::string>{"echt", "liste.txt", "zwischen.txt"}));

    // The link's target does not exist yet: the save creates echt/neu.txt, and the link stays.
    std::filesystem::create_symlink("echt/neu.txt", dir.file("offen.txt"));
    ASSERT_EQ(writeTextFile(dir.file("offen.txt"), {"x"}), kNoError);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("offen.txt")));
    EXPECT_EQ(rawContent(dir.file("echt/neu.txt")), "x\r\n");

    std::filesystem::create_symlink("kreis2.txt", dir.file("kreis1.txt"));
    std::filesystem::create_symlink("kreis1.txt", dir.file("kreis2.txt"));
    // The loop cannot be resolved, so the save reports kPathFileAccess and leaves both links in
    // place.
    EXPECT_EQ(writeTextFile(dir.file("kreis1.txt"), {"x"}), kPathFileAccess);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("kreis1.txt")));
}

TEST(TextFile, SaveKeepsTheFilesMode)
{
    TempFolder dir;
    const std::string path = dir.file("liste.txt");
    writeRaw(path, "alt\r\n");
    // 0640 differs from the mode a freshly created file commonly gets, so a replacement that
    // dropped the old file's mode would show here.
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    ASSERT_EQ(writeTextFile(path, {"neu"}), kNoError);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
}

TEST(TextFile, ReadingStopsAtTheLinesAsked)
{
    TempFolder dir;
    writeRaw(dir.file("lang.txt"), "1\r\n2\r\n3\r\n4");
    // Stopping after two of four lines is no error, since exactly the lines asked were read.
    const TextFile read = readTextFile(dir.file("lang.txt"), 2);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.lines, (std::vector<std::string>{"1", "2"}));
}

TEST(TextFile, FarTooLargeOrSpecialFilesAreRefusedUnread)
{
    TempFolder dir;
    // A sparse file of 600 MB costs no disk space.
    std::ofstream(dir.file("riesig.txt")) << "Niemand\r\n";
    // resize_file pads with zeros up to 600 MB, far past kMaxTextFileBytes.
    std::filesystem::resize_file(dir.file("riesig.txt"), 600u * 1024 * 1024);
    // One byte past the limit is refused as well, here as a single line without a line end.
    writeRaw(dir.file("eine_zeile.txt"), std::string(kMaxTextFileBytes + 1, 'x'));
    // A FIFO is not a regular file; it is expected to give kPathFileAccess and no lines.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    const struct {
        std::string name;
        int error;
    } cases[] = {{"riesig.txt", kDamaged}, {"eine_zeile.txt", kDamaged}, {"fifo", kPathFileAccess}};
    for (const auto& c : cases) {
        const TextFile read = readTextFile(dir.file(c.name), 10);
        EXPECT_EQ(read.error, c.error) << c.name;
        // A refused file yields no lines at all, unlike a short file, which keeps what was read.
        EXPECT_TRUE(read.lines.empty()) << c.name;
    }
    writeRaw(dir.file("grenze.txt"), std::string(kMaxTextFileBytes, 'x'));
    // Exactly kMaxTextFileBytes bytes are still read, so the limit includes its bound.
    EXPECT_TRUE(readTextFile(dir.file("grenze.txt"), 1).ok()) << "a file at the limit is read";
}

TEST(Latin1, RoundTripsAndReplacesOthers)
{
    // Each of these letters is two bytes in UTF-8 and one in Latin-1.
    EXPECT_EQ(utf8ToLatin1("äöüßÄ"), "\xE4\xF6\xFC\xDF\xC4");
    EXPECT_EQ(latin1ToUtf8("\xE4\xF6\xFC\xDF\xC4"), "äöüßÄ");
    // "€" lies outside Latin-1, and its three bytes become a single '?'.
    EXPECT_EQ(utf8ToLatin1("a€b"), "a?b");
}

TEST(Latin1, BrokenUtf8BecomesQuestionMarksNeverControlBytes)
{
    const struct {
        const char* was;
        std::string utf8;
        std::string latin1;
    } cases[] = {
        {"cut at the end", "A\xC3", "A?"},
        {"cut before a letter",
         "\xC3"
         "A",
         "?A"},
        {"cut three-byte sequence",
         "\xE2\x82"
         "b",
         "?b"},
        {"cut four-byte sequence", "\xF0\x9F\x98", "?"},
        {"overlong NUL", std::string("\xC0\x80", 2), "??"},
        {"overlong slash", "\xE0\x80\xAF", "???"},
        {"overlong four bytes", "\xF0\x80\x80\x80", "????"},
        {"stray continuation bytes",
         "a\x80\xBF"
         "b",
         "a??b"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"no lead byte at all", "\xF8\x88\x80\x80\x80", "?????"},
        {"Latin-1's last", "\xC3\xBF", "\xFF"},
        {"last code point", "\xF4\x8F\xBF\xBF", "?"},
    };
    // c.was names the case that failed.
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToLatin1(c.utf8), c.latin1) << c.was;
    }
}

TEST(DataHome, TakesXdgThenHome)
{
    // An absolute XDG_DATA_HOME is used as it stands.
    EXPECT_EQ(dataHomeFrom("/x/data", "/home/p"), "/x/data");
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    EXPECT_EQ(dataHomeFrom("relativ", "/home/p"), "/home/p/.local/share");
    // The trailing slash of HOME is not doubled.
    EXPECT_EQ(dataHomeFrom(nullptr, "/home/p/"), "/home/p/.local/share");
    EXPECT_FALSE(dataHomeFrom(nullptr, nullptr).has_value());
    // An empty XDG_DATA_HOME and a relative HOME leave no data home.
    EXPECT_FALSE(dataHomeFrom("", "relativ").has_value());
}
