#pragma once
// Process-wide services on Linux: the single-instance lock, the user's
// language, the executable's path, the arguments and full paths.
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/System.h"

namespace quendrix::linuxqt {

class LinuxSystem : public System {
 public:
  // `arguments` are those after the program name; `files` tells whether a
  // portable configuration stands beside the executable.
  LinuxSystem(std::vector<std::string> arguments, FileSystem& files);

  // The instance mutex is a lock file; its handle is the descriptor plus one,
  // since 0 means none.
  InstanceMutexResult CreateInstanceMutex(const std::string& name) override;
  void CloseInstanceMutex(std::uint64_t handle) override;
  std::uint16_t UserDefaultLangId() override;
  // All zero: no Windows version, so the core brings windows to the front
  // directly.
  OsVersion Version() override { return {}; }
  std::string ModuleFileName() override;
  // Without arguments, the Linux configuration path (see ConfigLocation.h).
  std::vector<std::string> Arguments() override;
  std::string FullPath(const std::string& path) override;

 private:
  std::vector<std::string> arguments_;
  FileSystem& files_;
};

}  // namespace quendrix::linuxqt
