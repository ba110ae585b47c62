#pragma once
// Log files held in memory, with switches that make appending or renaming fail.
#include <map>
#include <string>
#include <vector>

#include "platform/LogFiles.h"

namespace quendrix {

class MemoryLogFiles : public LogFiles {
 public:
  std::map<std::string, std::string> files;
  std::vector<std::string> echoed;
  bool appendFails = false;
  bool renameFails = false;
  static constexpr const char* kLogPath = "/state/Quendrix.log";

  std::uint64_t SizeOf(const std::string& path) override {
    const auto file = files.find(path);
    return file == files.end() ? 0 : file->second.size();
  }
  bool AppendText(const std::string& path, std::string_view text) override {
    if (appendFails) return false;
    files[path] += text;
    return true;
  }
  bool RenameFile(const std::string& from, const std::string& to) override {
    const auto file = files.find(from);
    if (renameFails || file == files.end()) return false;
    files[to] = std::move(file->second);
    files.erase(from);
    return true;
  }
  std::string ActivityLogPath(const std::string& /*iniPath*/) override { return kLogPath; }
  void Echo(std::string_view line) override { echoed.emplace_back(line); }
};

}  // namespace quendrix
