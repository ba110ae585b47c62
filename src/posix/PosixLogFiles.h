#pragma once
#include <functional>

#include "platform/LogFiles.h"

namespace quendrix {

class PosixLogFiles : public LogFiles {
 public:
  // Gives the log's path for a configuration file; the log lies beside the
  // configuration file when none is given.
  using Place = std::function<std::string(const std::string& iniPath)>;
  explicit PosixLogFiles(Place place = {}) : place_(std::move(place)) {}

  std::uint64_t SizeOf(const std::string& path) override;
  bool AppendText(const std::string& path, std::string_view text) override;
  bool RenameFile(const std::string& from, const std::string& to) override;
  std::string ActivityLogPath(const std::string& iniPath) override;
  void Echo(std::string_view line) override;

 private:
  Place place_;
};

}  // namespace quendrix
