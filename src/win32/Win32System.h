#pragma once
#include "platform/System.h"

namespace quendrix::win32 {

class Win32System : public System {
 public:
  InstanceMutexResult CreateInstanceMutex(const std::string& name) override;
  void CloseInstanceMutex(std::uint64_t handle) override;
  std::uint16_t UserDefaultLangId() override;
  OsVersion Version() override;
  std::string ModuleFileName() override;
  std::vector<std::string> Arguments() override;
  std::string FullPath(const std::string& path) override;
  // %APPDATA%\Quendrix\Quendrix.INI.
  std::string PerUserConfigPath() override;
};

}  // namespace quendrix::win32
