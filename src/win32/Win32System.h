/*
 * Declares the system queries of the Windows platform. The argument list is the only answer kept
 * in the object; each other answer is asked of Windows at every call.
 */
#pragma once
#include "platform/System.h"

namespace quendrix::win32 {

class Win32System : public System {
 public:
  // `arguments` are those the configuration file is taken from.
  explicit Win32System(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

  // The mutex handle travels as a 64-bit integer, so the portable interface carries no Windows
  // types.
  InstanceMutexResult CreateInstanceMutex(const std::string& name) override;
  void CloseInstanceMutex(std::uint64_t handle) override;
  std::uint16_t UserDefaultLangId() override;
  OsVersion Version() override;
  std::string ModuleFileName() override;
  // Returns a copy, so a caller may change it without affecting later calls.
  std::vector<std::string> Arguments() override { return arguments_; }
  std::string FullPath(const std::string& path) override;
  // %APPDATA%\Quendrix\Quendrix.INI.
  std::string PerUserConfigPath() override;

 private:
  std::vector<std::string> arguments_;
};

}  // namespace quendrix::win32
