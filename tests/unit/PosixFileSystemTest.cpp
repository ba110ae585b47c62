/*
 * Checks that PosixFileSystem::ReplaceFile swaps in new contents while keeping the file's
 * permission bits, refuses a file the user may not write without leaving a temporary file behind,
 * follows chains of relative and absolute symbolic links to write their final target, creates the
 * missing target of a dangling link, and fails on a link loop. Each test works in its own
 * temporary directory, where path names Q.INI.
 */
#include "posix/PosixFileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fakes/TempDirectory.h"

namespace quendrix {
namespace {

namespace fs = std::filesystem;

class PosixFileSystemTest : public ::testing::Test {
 protected:
  // Returns the permission bits, setuid, setgid and sticky included, or 0 when stat fails, so a
  // missing file never matches an expected mode.
  mode_t ModeOf(const std::string& file) const {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
  }

  TempDirectory directory;
  PosixFileSystem files;
  const std::string path = directory.Path("Q.INI");
};

TEST_F(PosixFileSystemTest, AReplacedFileKeepsItsPermissions) {
  WriteWholeFile(path, "old");
  // Three different modes in turn, each set just before its own replacement, so a save that fell
  // back to one fixed mode could not pass every round.
  for (const mode_t mode : {0600, 0640, 0664}) {
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(files.ReplaceFile(path, "new"));
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_EQ(ReadWholeFile(path), "new");
  }
}

// Root may write any file; the refusal is the user's, as on Windows.
TEST_F(PosixFileSystemTest, AReadOnlyFileIsNotWritableAndStaysAsItIs) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
  WriteWholeFile(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_FALSE(files.ReplaceFile(path, "new"));
  EXPECT_EQ(ReadWholeFile(path), "old");
  EXPECT_EQ(ModeOf(path), 0444u);
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST_F(PosixFileSystemTest, ASaveWritesThroughSymbolicLinksToTheirTarget) {
  fs::create_directory(directory.Path("real"));
  const std::string target = directory.Path("real/Quendrix.INI");
  WriteWholeFile(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  fs::create_symlink("real/Quendrix.INI", directory.Path("hop"));  // relative, from the link's folder
  fs::create_symlink(directory.Path("hop"), path);                 // absolute, to another link

  ASSERT_TRUE(files.ReplaceFile(path, "new"));
  // Both links are still links after the save, and the new contents and the 0640 mode are found on
  // real/Quendrix.INI.
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_TRUE(fs::is_symlink(directory.Path("hop")));
  EXPECT_EQ(ReadWholeFile(target), "new");
  EXPECT_EQ(ModeOf(target), 0640u);
}

TEST_F(PosixFileSystemTest, ADanglingLinkGetsItsTargetCreated) {
  // The relative target resolves in the link's own folder, which is where the save must create it.
  fs::create_symlink("made-by-save.INI", path);
  ASSERT_TRUE(files.ReplaceFile(path, "new"));
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(ReadWholeFile(directory.Path("made-by-save.INI")), "new");
}

TEST_F(PosixFileSystemTest, ALinkLoopIsNotWritable) {
  fs::create_symlink(directory.Path("b"), directory.Path("a"));
  fs::create_symlink(directory.Path("a"), directory.Path("b"));
  EXPECT_FALSE(files.ReplaceFile(directory.Path("a"), "new"));
  EXPECT_TRUE(fs::is_symlink(directory.Path("a")));
}

}  // namespace
}  // namespace quendrix
