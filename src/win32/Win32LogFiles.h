/*
 * Writes the activity log on Windows: appending, sizing, renaming and echoing lines, with the log
 * kept beside the configuration file.
 */
#pragma once
#include "platform/LogFiles.h"
#include "watcher/ActivityLog.h"

namespace quendrix::win32 {

class Win32LogFiles : public LogFiles {
 public:
  std::uint64_t SizeOf(const std::string& path) override;
  bool AppendText(const std::string& path, std::string_view text) override;
  bool RenameFile(const std::string& from, const std::string& to) override;
  std::string ActivityLogPath(const std::string& iniPath) override { return LogPathBeside(iniPath); }
  void Echo(std::string_view line) override;
};

}  // namespace quendrix::win32
