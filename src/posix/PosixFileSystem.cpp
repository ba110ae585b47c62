#include "posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/TemporaryFileName.h"

namespace quendrix {
namespace {

bool WriteAll(int fd, const std::string& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The file a path ends at once symbolic links are followed; a save writes
// there, so the link stays a link. A dangling link names the file it would
// create. Relative link targets count from the link's own folder. False for
// a loop, or a link that cannot be read.
bool FollowLinks(std::string& path) {
  constexpr int kMostLinks = 40;  // as the kernel's own limit (ELOOP)
  for (int i = 0; i < kMostLinks; ++i) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) == target.size()) return false;
    target.resize(static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    path = target.front() == '/' || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
  }
  return false;
}

// A file that is there but that this user may not write is reported as not
// writable, as it is on Windows: the rename would replace it all the same,
// the folder being writable.
bool Writable(const std::string& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// The new file takes the old one's permissions, and its owner and group
// where this user may give them away (root may; anyone else writes the file
// as its owner anyway, and keeps their own group when not in the old one).
void TakeOverPermissions(int fd, const struct stat& old) {
  ::fchmod(fd, old.st_mode & 07777);
  (void)!::fchown(fd, old.st_uid, old.st_gid);
}

// Only this file's own temporary names are touched; a name that cannot be
// removed stays, and the save goes on without it.
void RemoveStaleTemporaries(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* const directory = ::opendir(folder.c_str());
  if (directory == nullptr) return;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, fileName.size()) == fileName && IsTemporarySuffix(name.substr(fileName.size())))
      ::unlinkat(::dirfd(directory), entry->d_name, 0);
  }
  ::closedir(directory);
}

}  // namespace

bool PosixFileSystem::FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

ReadResult PosixFileSystem::ReadFile(const std::string& path, std::string& contents) {
  contents.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
  char buffer[65536];
  ReadResult result = ReadResult::Ok;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result = ReadResult::Failed;  // also a directory at the path (EISDIR)
      break;
    }
    contents.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (result != ReadResult::Ok) contents.clear();
  return result;
}

bool PosixFileSystem::CanCreateFileIn(const std::string& folder) {
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool PosixFileSystem::ReplaceFile(const std::string& path, const std::string& contents) {
  std::string target = path;
  if (!FollowLinks(target)) return false;
  struct stat info {};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && (S_ISDIR(info.st_mode) || !Writable(target))) return false;
  RemoveStaleTemporaries(target);
  const std::string temporary = TemporaryFileName(target, static_cast<std::uint32_t>(::getpid()));
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (exists) TakeOverPermissions(fd, info);
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

const CodePage* PosixFileSystem::AnsiCodePage() { return nullptr; }

}  // namespace quendrix
