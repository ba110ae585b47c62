/*
 * Provides the process-wide System services on Linux by passing on to the helpers for the instance
 * lock, the locale, the configuration location and paths. The instance mutex handle is a lock
 * file's descriptor plus one, so CloseInstanceMutex must get exactly the value CreateInstanceMutex
 * returned.
 */
#include "linux/LinuxSystem.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "linux/ConfigLocation.h"
#include "linux/InstanceLock.h"
#include "linux/UserLanguage.h"

namespace quendrix::linuxqt {

LinuxSystem::LinuxSystem(std::vector<std::string> arguments, FileSystem& files)
    : arguments_(std::move(arguments)), files_(files) {}

InstanceMutexResult LinuxSystem::CreateInstanceMutex(const std::string& name) {
  const InstanceLock lock = AcquireInstanceLock(InstanceLockPath(name, ::geteuid(), DisplaySessionOfProcess()));
  // Without a descriptor the handle is 0; heldElsewhere tells apart another running instance from
  // a lock that could not be taken at all.
  if (lock.descriptor < 0) return {0, lock.heldElsewhere};
  // Descriptor 3 becomes handle 4, and CloseInstanceMutex subtracts the one again.
  return {static_cast<std::uint64_t>(lock.descriptor) + 1, false};
}

void LinuxSystem::CloseInstanceMutex(std::uint64_t handle) {
  if (handle != 0) ReleaseInstanceLock(static_cast<int>(handle - 1));
}

std::uint16_t LinuxSystem::UserDefaultLangId() { return UserLangIdFromEnvironment(); }

std::string LinuxSystem::ModuleFileName() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // An unreadable /proc/self/exe gives an empty name, not a fallback.
  return error ? std::string() : executable.string();
}

std::vector<std::string> LinuxSystem::Arguments() {
  return ConfigArguments(arguments_, ModuleFileName(), ConfigEnvironmentOfProcess(),
                         [this](const std::string& path) { return files_.FileExists(path); });
}

std::string LinuxSystem::FullPath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace quendrix::linuxqt
