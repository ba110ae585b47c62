#pragma once
// Process-wide services of the operating system.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Desktop.h"

namespace quendrix {

struct InstanceMutexResult {
  std::uint64_t handle = 0;  // 0 when no mutex could be created
  bool alreadyExists = false;
};

class System {
 public:
  virtual ~System() = default;
  virtual InstanceMutexResult CreateInstanceMutex(const std::string& name) = 0;
  virtual void CloseInstanceMutex(std::uint64_t handle) = 0;
  virtual std::uint16_t UserDefaultLangId() = 0;
  virtual OsVersion Version() = 0;
  virtual std::string ModuleFileName() = 0;
  // The command-line arguments after the program name.
  virtual std::vector<std::string> Arguments() = 0;
  // An absolute path from a relative one, against the current directory.
  virtual std::string FullPath(const std::string& path) = 0;
  // Where the configuration file goes when the program's own folder cannot be
  // written: a file in a folder of the user's own, the folder made when
  // missing; empty where the platform has no such place.
  virtual std::string PerUserConfigPath() { return {}; }
};

}  // namespace quendrix
