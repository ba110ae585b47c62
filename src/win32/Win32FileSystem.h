#pragma once
#include "platform/FileSystem.h"

namespace quendrix::win32 {

class Win32FileSystem : public FileSystem {
 public:
  bool FileExists(const std::string& path) override;
  ReadResult ReadFile(const std::string& path, std::string& contents) override;
  bool ReplaceFile(const std::string& path, const std::string& contents) override;
};

}  // namespace quendrix::win32
