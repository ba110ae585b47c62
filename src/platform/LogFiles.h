#pragma once
// Append-only text files, for the activity log. Rotation is the core's; a
// backend only appends, measures and renames.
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
};

}  // namespace quendrix
