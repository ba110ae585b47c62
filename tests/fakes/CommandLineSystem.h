#pragma once
// A system given by a module path and a command line, its arguments split as
// the Windows program splits them; relative paths are taken against C:\Work.
#include <string>
#include <utility>
#include <vector>

#include "base/CommandLine.h"
#include "platform/System.h"

namespace quendrix {

class CommandLineSystem : public System {
 public:
  CommandLineSystem(std::string module, std::string commandLine)
      : module_(std::move(module)), commandLine_(std::move(commandLine)) {}
  InstanceMutexResult CreateInstanceMutex(const std::string&) override { return {}; }
  void CloseInstanceMutex(std::uint64_t) override {}
  std::uint16_t UserDefaultLangId() override { return 0; }
  OsVersion Version() override { return {}; }
  std::string ModuleFileName() override { return module_; }
  std::vector<std::string> Arguments() override { return SplitCommandLine(commandLine_); }
  std::string FullPath(const std::string& path) override {
    return path.size() > 1 && path[1] == ':' ? path : "C:\\Work\\" + path;
  }
  std::string PerUserConfigPath() override { return perUserConfigPath; }

  std::string perUserConfigPath;

 private:
  std::string module_;
  std::string commandLine_;
};

}  // namespace quendrix
