#include "linux/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace quendrix::linuxqt {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// ":0" and ":0.0" name the same display.
std::string WithoutScreenNumber(const std::string& display) {
  const std::size_t colon = display.rfind(':');
  const std::size_t dot = display.rfind('.');
  return colon != std::string::npos && dot != std::string::npos && dot > colon ? display.substr(0, dot) : display;
}

}  // namespace

std::string DisplaySessionOfProcess() {
  const std::string display = Environment("DISPLAY");
  return display.empty() ? Environment("WAYLAND_DISPLAY") : WithoutScreenNumber(display);
}

std::string InstanceLockPath(const std::string& name, unsigned userId, const std::string& displaySession) {
  std::string session = displaySession;
  std::replace(session.begin(), session.end(), '/', '_');
  return "/tmp/" + name + "-" + std::to_string(userId) + "-" + session + ".lock";
}

// O_NOFOLLOW and the owner test: in a shared /tmp a planted link or another
// user's file must neither lock us out nor make us lock a file elsewhere.
InstanceLock AcquireInstanceLock(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return {};
  struct stat info {};
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    ::close(descriptor);
    return {};
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return {descriptor, false};
  const bool busy = errno == EWOULDBLOCK;
  ::close(descriptor);
  return {-1, busy};
}

void ReleaseInstanceLock(int descriptor) {
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace quendrix::linuxqt
