/*
 * Backs the activity log with plain POSIX file calls: sizes come from stat, appends go through an
 * O_APPEND descriptor opened for each call, renames use std::rename, and echoed lines go to
 * stderr. The log's path comes from place_ when one is set, and from LogPathBeside otherwise.
 */
#include "posix/PosixLogFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "watcher/ActivityLog.h"

namespace quendrix {

std::uint64_t PosixLogFiles::SizeOf(const std::string& path) {
  struct stat status {};
  // A missing file and a stat failure both read as size 0.
  if (::stat(path.c_str(), &status) != 0) return 0;
  return static_cast<std::uint64_t>(status.st_size);
}

// O_APPEND puts every write at the end, also when another process appends to
// the same file.
bool PosixLogFiles::AppendText(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = true;
  while (!text.empty()) {
    const ssize_t count = ::write(fd, text.data(), text.size());
    // An interrupted write is retried; a write of zero bytes counts as a failure, so the loop
    // cannot spin without progress.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      written = false;
      break;
    }
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  // The descriptor is closed even after a failed write, and a failing close also makes the append
  // count as failed.
  return ::close(fd) == 0 && written;
}

bool PosixLogFiles::RenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string PosixLogFiles::ActivityLogPath(const std::string& iniPath) {
  return place_ ? place_(iniPath) : LogPathBeside(iniPath);
}

void PosixLogFiles::Echo(std::string_view line) { std::fwrite(line.data(), 1, line.size(), stderr); }

}  // namespace quendrix
