#pragma once
// Where the configuration file lies on Linux. The first argument names it, as
// on Windows. Without one, a "quendrix.INI" beside the executable is used
// (portable use); otherwise the conventional place,
// $XDG_CONFIG_HOME/quendrix/Quendrix.INI (~/.config when that is unset).
//
// The core derives its default by swapping the executable's extension for
// ".INI", which reads Windows paths; so the Linux layer hands the core the
// chosen path as if it had been the first argument.
#include <functional>
#include <string>
#include <vector>

namespace quendrix::linuxqt {

struct ConfigEnvironment {
  std::string xdgConfigHome;  // empty when unset
  std::string home;
};

ConfigEnvironment ConfigEnvironmentOfProcess();

// The configuration path when no argument names one.
std::string DefaultConfigPath(const std::string& executablePath, const ConfigEnvironment& environment,
                              const std::function<bool(const std::string&)>& fileExists);

// The arguments as the core is to see them: the user's non-empty ones when
// there are any, else the default path alone, its folder created when it
// lies in the conventional place.
std::vector<std::string> ConfigArguments(const std::vector<std::string>& arguments, const std::string& executablePath,
                                         const ConfigEnvironment& environment,
                                         const std::function<bool(const std::string&)>& fileExists);

}  // namespace quendrix::linuxqt
