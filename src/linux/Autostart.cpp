/*
 * Builds the per-user autostart desktop entry and writes or removes it. AutostartEntryPath chooses
 * the folder by the same rule as the configuration location. ExecArgument prepares each word of
 * the Exec line by quoting first and escaping second. SetAutostart writes the text AutostartEntry
 * makes, or deletes the file, and turns each outcome into an exit code and a message.
 */
#include "linux/Autostart.h"

#include <filesystem>
#include <system_error>

#include "posix/PosixFileSystem.h"

namespace quendrix::linuxqt {
namespace {

// Any one of these characters in an argument forces it into double quotes.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

std::string QuotedForExec(const std::string& argument) {
  // An empty argument is quoted too, as "", so it still stands as an argument of its own.
  if (argument.find_first_of(kReserved) == std::string::npos && !argument.empty()) return argument;
  std::string quoted = "\"";
  for (char c : argument) {
    // Inside the quotes only these four take a backslash: a$b becomes "a\$b".
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Runs on the already quoted argument, so a backslash added by quoting is doubled again: "a\$b"
// becomes "a\\$b".
std::string EscapedAsValue(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\t': escaped += "\\t"; break;
      case '\r': escaped += "\\r"; break;
      case '%': escaped += "%%"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string AutostartEntryPath(const ConfigEnvironment& environment) {
  // A relative or empty XDG_CONFIG_HOME is ignored, as in ConfigHome.
  const std::filesystem::path configHome = !environment.xdgConfigHome.empty() && environment.xdgConfigHome.front() == '/'
                                               ? std::filesystem::path(environment.xdgConfigHome)
                                               : std::filesystem::path(environment.home) / ".config";
  return (configHome / "autostart" / "quendrix.desktop").string();
}

std::string ExecArgument(const std::string& argument) { return EscapedAsValue(QuotedForExec(argument)); }

std::string AutostartEntry(const std::string& executable, const std::optional<std::string>& configPath) {
  std::string exec = ExecArgument(executable);
  if (configPath) exec += " --ini " + ExecArgument(*configPath);
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Quendrix\n"
         "Comment=Closes, maximizes, minimizes or raises windows by their titles\n"
         "Exec=" + exec + "\n"
         "Icon=quendrix\n"
         "Terminal=false\n";
}

int SetAutostart(bool on, const std::string& entryPath, const std::string& executable,
                 const std::optional<std::string>& configPath, std::string& report) {
  const std::filesystem::path entry(entryPath);
  std::error_code error;
  if (!on) {
    // remove returns false with no error when there was no file; that counts as success, exit code
    // 0.
    if (!std::filesystem::remove(entry, error) && !error) {
      report = "There is no autostart entry " + entryPath + ".\n";
      return 0;
    }
    if (error) {
      report = "quendrix: cannot remove " + entryPath + ": " + error.message() + "\n";
      return 1;
    }
    report = "Removed the autostart entry " + entryPath + ".\n";
    return 0;
  }
  // The parent folder must exist before ReplaceFile can write the entry.
  std::filesystem::create_directories(entry.parent_path(), error);
  PosixFileSystem files;
  if (error) {
    report = "quendrix: cannot make the folder of " + entryPath + ": " + error.message() + "\n";
    return 1;
  }
  if (!files.ReplaceFile(entryPath, AutostartEntry(executable, configPath))) {
    report = "quendrix: cannot write " + entryPath + "\n";
    return 1;
  }
  report = "Quendrix starts at every login: wrote " + entryPath + ".\n";
  return 0;
}

}  // namespace quendrix::linuxqt
