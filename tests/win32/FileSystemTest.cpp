/*
 * Tests the Windows file system, per-user path and code page wrappers against the real system.
 * Each Win32FileSystemTest case works in a folder under the temporary path, which SetUp creates
 * and TearDown empties and deletes. Path builds names inside that folder, and EntriesInDir counts
 * what a case left there. ReplaceFile is checked for whole writes, for failing on folders, missing
 * folders and read-only files, and for clearing its own stale temporaries, and ReadFile for
 * telling Missing from Failed.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Windows1252.h"
#include "win32/Win32.h"
#include "win32/Win32CodePage.h"
#include "win32/Win32FileSystem.h"
#include "win32/Win32System.h"

namespace quendrix::win32 {
namespace {

class Win32FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char base[MAX_PATH];
    ::GetTempPathA(MAX_PATH, base);
    // The process id keeps two test processes running at once from sharing a folder.
    dir_ = std::string(base) + "qx_fs_" + std::to_string(::GetCurrentProcessId());
    ::CreateDirectoryA(dir_.c_str(), nullptr);
  }
  // Clears only one level: subfolders go through RemoveDirectoryA, which needs them empty, so each
  // case leaves its folders empty or clears them itself.
  void TearDown() override {
    WIN32_FIND_DATAA found;
    const HANDLE search = ::FindFirstFileA((dir_ + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string path = dir_ + "\\" + found.cFileName;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          ::RemoveDirectoryA(path.c_str());
        else
          ::DeleteFileA(path.c_str());
      } while (::FindNextFileA(search, &found));
      ::FindClose(search);
    }
    ::RemoveDirectoryA(dir_.c_str());
  }
  std::string Path(const std::string& name) const { return dir_ + "\\" + name; }
  // Counts what lies directly in dir_, skipping the . and .. entries every listing returns; cases
  // use it to show that no temporary file stayed.
  int EntriesInDir() const {
    WIN32_FIND_DATAA found;
    const HANDLE search = ::FindFirstFileA((dir_ + "\\*").c_str(), &found);
    int count = 0;
    do {
      if (std::string(found.cFileName) != "." && std::string(found.cFileName) != "..") ++count;
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return count;
  }

  Win32FileSystem files_;
  std::string dir_;
};

TEST_F(Win32FileSystemTest, ReplaceFileWritesAndReplacesWholeContentsByteForByte) {
  const std::string path = Path("q.ini");
  // The length argument keeps the zero byte and the byte after it; built from the literal alone,
  // the string would end at the zero.
  const std::string first("[Common]\r\n1=xp|advert\r\n\xE4\xDF\x00\xFF", 27);
  ASSERT_TRUE(files_.ReplaceFile(path, first));
  // The second, shorter write must drop the whole first content, so the read must give exactly the
  // short text with nothing of the old bytes after it.
  ASSERT_TRUE(files_.ReplaceFile(path, "short"));
  std::string contents;
  EXPECT_EQ(files_.ReadFile(path, contents), ReadResult::Ok);
  EXPECT_EQ(contents, "short");
  EXPECT_EQ(EntriesInDir(), 1) << "no temporary file may stay behind";
}

TEST_F(Win32FileSystemTest, ReplaceFileOverADirectoryFailsAndLeavesNoTemporaryFile) {
  const std::string path = Path("sub");
  ::CreateDirectoryA(path.c_str(), nullptr);
  // Replacing a folder must fail and keep the folder, and the count of one shows that no temporary
  // was left beside it.
  EXPECT_FALSE(files_.ReplaceFile(path, "data"));
  EXPECT_EQ(EntriesInDir(), 1);
  EXPECT_EQ(::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
}

TEST_F(Win32FileSystemTest, ReplaceFileInAMissingFolderFails) {
  EXPECT_FALSE(files_.ReplaceFile(Path("nowhere\\q.ini"), "data"));
}

TEST_F(Win32FileSystemTest, FileExistsOnlyForFiles) {
  ASSERT_TRUE(files_.ReplaceFile(Path("a.ini"), "x"));
  ::CreateDirectoryA(Path("d").c_str(), nullptr);
  EXPECT_TRUE(files_.FileExists(Path("a.ini")));
  EXPECT_FALSE(files_.FileExists(Path("d")));
  EXPECT_FALSE(files_.FileExists(Path("missing.ini")));
}

TEST_F(Win32FileSystemTest, ReadFileTellsMissingFromFailed) {
  ::CreateDirectoryA(Path("d").c_str(), nullptr);
  // Contents starts non-empty to show that a Missing read clears it instead of leaving the old
  // text.
  std::string contents = "stale";
  EXPECT_EQ(files_.ReadFile(Path("missing.ini"), contents), ReadResult::Missing);
  EXPECT_EQ(contents, "");
  // A missing parent folder also counts as Missing, while a folder standing where the file should
  // be gives Failed.
  EXPECT_EQ(files_.ReadFile(Path("nowhere\\q.ini"), contents), ReadResult::Missing);
  EXPECT_EQ(files_.ReadFile(Path("d"), contents), ReadResult::Failed);
}

// A save cut off before its move leaves its temporary file; the next save
// removes those of the same file, and nothing else, whatever the case of the
// name (the file system ignores it).
TEST_F(Win32FileSystemTest, ReplaceFileRemovesStaleTemporaryFilesOfTheSameFileOnly) {
  // Stale names are the file's name in any case plus .tmp and digits; the other list holds near
  // misses: no digits, a letter, text after the digits, another file's name, and a run of eleven
  // digits.
  const std::string stale[] = {"q.ini.tmp123", "Q.INI.tmp4294967295"};
  const std::string others[] = {"q.ini.tmp", "q.ini.tmpx", "q.ini.tmp12.bak", "other.ini.tmp5", "q.ini.tmp12345678901"};
  for (const std::string& name : stale) ASSERT_TRUE(files_.ReplaceFile(Path(name), "half"));
  for (const std::string& name : others) ASSERT_TRUE(files_.ReplaceFile(Path(name), "keep"));
  // Saving q.ini is what sweeps away its stale temporaries.
  ASSERT_TRUE(files_.ReplaceFile(Path("q.ini"), "saved"));
  for (const std::string& name : stale) EXPECT_FALSE(files_.FileExists(Path(name))) << name;
  for (const std::string& name : others) EXPECT_TRUE(files_.FileExists(Path(name))) << name;
  EXPECT_EQ(EntriesInDir(), 1 + static_cast<int>(std::size(others)));
}

TEST_F(Win32FileSystemTest, AReadOnlyFileIsNotReplacedAndNothingIsLeftBehind) {
  const std::string path = Path("q.ini");
  ASSERT_TRUE(files_.ReplaceFile(path, "kept"));
  ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  // The save must fail without touching the kept text or leaving a temporary.
  EXPECT_FALSE(files_.ReplaceFile(path, "new"));
  std::string contents;
  EXPECT_EQ(files_.ReadFile(path, contents), ReadResult::Ok);
  EXPECT_EQ(contents, "kept");
  EXPECT_EQ(EntriesInDir(), 1);
  // Clearing the flag lets the last save succeed and lets TearDown delete the file.
  ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(files_.ReplaceFile(path, "new"));
}

// The probe answers for the folder and leaves nothing in it.
TEST_F(Win32FileSystemTest, CanCreateFileInAnswersForTheFolderAndLeavesNothingBehind) {
  // The folder is accepted with or without a trailing backslash and a missing one is refused
  // either way; the count of zero shows the probe removed whatever it made.
  EXPECT_TRUE(files_.CanCreateFileIn(dir_));
  EXPECT_TRUE(files_.CanCreateFileIn(dir_ + "\\"));
  EXPECT_FALSE(files_.CanCreateFileIn(Path("missing")));
  EXPECT_FALSE(files_.CanCreateFileIn(Path("missing\\")));
  EXPECT_EQ(EntriesInDir(), 0);
}

TEST(Win32System, ThePerUserPlaceIsAQuendrixFolderInTheRoamingProfileMadeWhenMissing) {
  // Uses the real APPDATA of the account running the tests, and the Quendrix folder must exist
  // there once the call returns.
  const std::string path = Win32System({}).PerUserConfigPath();
  char appData[MAX_PATH] = {};
  ASSERT_GT(::GetEnvironmentVariableA("APPDATA", appData, MAX_PATH), 0u);
  EXPECT_EQ(path, std::string(appData) + "\\Quendrix\\Quendrix.INI");
  const DWORD attributes = ::GetFileAttributesA((std::string(appData) + "\\Quendrix").c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

// Paths are UTF-8 in the core; a folder and a file named outside the ANSI code
// page are found, written, read, and their stale temporaries cleared. The
// system sees them under their own wide names.
TEST_F(Win32FileSystemTest, NamesInAnyScriptReachTheFile) {
  const std::wstring wideDir(dir_.begin(), dir_.end());  // ASCII: the temporary folder
  const std::wstring wideFolder = wideDir + L"\\\x041D\x0430\x0441\x0442\x0440\x043E\x0439\x043A\x0438 \x914D\x7F6E";
  const std::wstring wideFile = wideFolder + L"\\\x041C\x043E\x0439\xD83D\xDE00.INI";
  ASSERT_TRUE(::CreateDirectoryW(wideFolder.c_str(), nullptr));
  // This UTF-8 path must name the same file as wideFile, which the wide lookup below checks for
  // after the save.
  const std::string path = Path("Настройки 配置\\Мой😀.INI");
  // A stale temporary of that file, written first so that the save of path has one to remove.
  const std::string stale = path + ".tmp77";
  EXPECT_FALSE(files_.FileExists(path));
  ASSERT_TRUE(files_.ReplaceFile(stale, "half"));
  ASSERT_TRUE(files_.ReplaceFile(path, "[Common]\r\n1=x|新闻\r\n"));
  EXPECT_TRUE(files_.FileExists(path));
  EXPECT_FALSE(files_.FileExists(stale));
  std::string contents;
  EXPECT_EQ(files_.ReadFile(path, contents), ReadResult::Ok);
  EXPECT_EQ(contents, "[Common]\r\n1=x|新闻\r\n");
  EXPECT_NE(::GetFileAttributesW(wideFile.c_str()), INVALID_FILE_ATTRIBUTES);
  ::DeleteFileW(wideFile.c_str());
  ::RemoveDirectoryW(wideFolder.c_str());
}

TEST(Win32CodePage, SystemCodePageUnderTheTestsIsWindows1252) {
  // The assert stops the case on any other code page, because the expected object is the shared
  // 1252 one, compared by address.
  ASSERT_EQ(::GetACP(), 1252u);
  EXPECT_EQ(SystemAnsiCodePage(), &Windows1252CodePage());
}

// Another ANSI code page through the system's conversion: Cyrillic fits
// Windows-1251 and comes back as itself; Chinese and Ä do not fit.
TEST(Win32CodePage, OtherCodePagesConvertThroughTheSystem) {
  const Win32CodePage cyrillic(1251);
  const std::string reklama = "\xD1\x80\xD0\xB5\xD0\xBA\xD0\xBB\xD0\xB0\xD0\xBC\xD0\xB0";
  EXPECT_EQ(cyrillic.ToUtf8("\xF0\xE5\xEA\xEB\xE0\xEC\xE0 ok"), reklama + " ok");
  EXPECT_EQ(cyrillic.FromUtf8(reklama + " ok"), "\xF0\xE5\xEA\xEB\xE0\xEC\xE0 ok");
  // Text that has no place in the target code page gives nullopt instead of a converted string.
  EXPECT_EQ(cyrillic.FromUtf8("\xE6\x96\xB0"), std::nullopt);
  EXPECT_EQ(cyrillic.FromUtf8("\xC3\x84"), std::nullopt);
  EXPECT_EQ(cyrillic.FromUtf8(""), "");
}

}  // namespace
}  // namespace quendrix::win32
