#pragma once
// The activity log's files and where its lines go. Rotation is the core's; a
// backend appends, measures and renames, and knows the platform's places.
#include <cstdint>
#include <string>
#include <string_view>

namespace quendrix {

class LogFiles {
 public:
  virtual ~LogFiles() = default;
  // The file's size in bytes; 0 when there is no file.
  virtual std::uint64_t SizeOf(const std::string& path) = 0;
  // Appends the bytes, creating the file when missing. False when the bytes
  // could not all be written.
  virtual bool AppendText(const std::string& path, std::string_view text) = 0;
  // Renames `from` to `to`, replacing a file at `to`. False when that fails.
  virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
  // Where the log of the configuration file at `iniPath` lies, its folder made
  // when missing (a folder that cannot be made shows as a log that cannot be
  // written).
  virtual std::string ActivityLogPath(const std::string& iniPath) = 0;
  // Shows a line as it is logged where the platform shows such lines: the
  // standard error stream, when the process has one. The line ends in "\n".
  virtual void Echo(std::string_view line) = 0;
};

}  // namespace quendrix
