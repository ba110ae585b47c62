#include "linux/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace quendrix::linuxqt {

std::string InstanceLockPath(const std::string& name) {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeDir != nullptr && runtimeDir[0] == '/') return std::string(runtimeDir) + "/" + name + ".lock";
  return "/tmp/" + name + "-" + std::to_string(::getuid()) + ".lock";
}

// O_NOFOLLOW: in a shared /tmp a planted link must not make us create or
// lock a file elsewhere.
InstanceLock AcquireInstanceLock(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return {};
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return {descriptor, false};
  const bool busy = errno == EWOULDBLOCK;
  ::close(descriptor);
  return {-1, busy};
}

void ReleaseInstanceLock(int descriptor) {
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace quendrix::linuxqt
