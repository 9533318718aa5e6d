#include "platform/core/Files.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform;

namespace {

std::string rawContent(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeRaw(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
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

TEST(CreateFolder, MakesMissingParentsToo)
{
    TempFolder dir;
    const std::string folder = dir.file("share/lorvintabeck");
    EXPECT_TRUE(createFolder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(createFolder(folder)) << "an existing folder is not created";
}

TEST(TextFile, WritesCrLfAndLatin1)
{
    TempFolder dir;
    const std::string path = dir.file("liste.txt");
    ASSERT_EQ(writeTextFile(path, {"Jürgen", "10000"}), kNoError);
    EXPECT_EQ(rawContent(path), "J\xFCrgen\r\n10000\r\n");
    const TextFile read = readTextFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.lines, (std::vector<std::string>{"Jürgen", "10000"}));
}

TEST(TextFile, ReadsLfCrLfAndKeepsEmptyLines)
{
    TempFolder dir;
    writeRaw(dir.file("lf.txt"), "a\nb\n\nd\n");
    writeRaw(dir.file("crlf.txt"), "a\r\nb\r\n\r\nd");
    const std::vector<std::string> expected{"a", "b", "", "d"};
    EXPECT_EQ(readTextFile(dir.file("lf.txt")).lines, expected);
    EXPECT_EQ(readTextFile(dir.file("crlf.txt")).lines, expected);
}

TEST(TextFile, ReportsTooFewLinesAndMissingFiles)
{
    TempFolder dir;
    writeRaw(dir.file("kurz.txt"), "1\r\n2\r\n");
    const TextFile shortFile = readTextFile(dir.file("kurz.txt"), 3);
    EXPECT_EQ(shortFile.error, kInputPastEnd);
    EXPECT_EQ(shortFile.lines.size(), 2u) << "lines read so far are kept";
    EXPECT_EQ(readTextFile(dir.file("fehlt.txt")).error, kFileNotFound);
    EXPECT_EQ(readTextFile(dir.file("kein/fehlt.txt")).error, kPathNotFound);
    EXPECT_EQ(readTextFile(dir.path()).error, kPathFileAccess);
}

TEST(TextFile, FailedWriteKeepsTheOldFile)
{
    TempFolder dir;
    const std::string path = dir.file("liste.txt");
    ASSERT_EQ(writeTextFile(path, {"alt"}), kNoError);
    // A folder in the way of the temporary file makes the write fail before the rename.
    std::filesystem::create_directory(dir.file(".liste.txt.tmp"));
    EXPECT_NE(writeTextFile(path, {"neu"}), kNoError);
    EXPECT_EQ(readTextFile(path).lines, std::vector<std::string>{"alt"});
    EXPECT_EQ(writeTextFile(dir.file("kein/liste.txt"), {"x"}), kPathNotFound);
}

TEST(TextFile, InterruptedWriteLeavesOldFileWhole)
{
    TempFolder dir;
    const std::string path = dir.file("liste.txt");
    ASSERT_EQ(writeTextFile(path, {"alt", "1"}), kNoError);
    // A crash between writing the temporary file and the rename leaves it behind.
    writeRaw(dir.file(".liste.txt.tmp"), "halb");
    EXPECT_EQ(readTextFile(path).lines, (std::vector<std::string>{"alt", "1"}));
    ASSERT_EQ(writeTextFile(path, {"neu"}), kNoError) << "a stale temporary file is replaced";
    EXPECT_EQ(readTextFile(path).lines, std::vector<std::string>{"neu"});
}

TEST(Latin1, RoundTripsAndReplacesOthers)
{
    EXPECT_EQ(utf8ToLatin1("äöüßÄ"), "\xE4\xF6\xFC\xDF\xC4");
    EXPECT_EQ(latin1ToUtf8("\xE4\xF6\xFC\xDF\xC4"), "äöüßÄ");
    EXPECT_EQ(utf8ToLatin1("a€b"), "a?b");
}

TEST(DataHome, TakesXdgThenHome)
{
    EXPECT_EQ(dataHomeFrom("/x/data", "/home/p"), "/x/data");
    EXPECT_EQ(dataHomeFrom("relativ", "/home/p"), "/home/p/.local/share");
    EXPECT_EQ(dataHomeFrom(nullptr, "/home/p/"), "/home/p/.local/share");
    EXPECT_FALSE(dataHomeFrom(nullptr, nullptr).has_value());
    EXPECT_FALSE(dataHomeFrom("", "relativ").has_value());
}
