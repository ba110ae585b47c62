#pragma once
#include "platform/LogFiles.h"

namespace quendrix {

class PosixLogFiles : public LogFiles {
 public:
  std::uint64_t SizeOf(const std::string& path) override;
  bool AppendText(const std::string& path, std::string_view text) override;
  bool RenameFile(const std::string& from, const std::string& to) override;
};

}  // namespace quendrix
