/*
 * Configuration files on POSIX systems: whole files are written through a temporary file that is
 * renamed over the target, and there is no 8-bit code page.
 */
#pragma once
#include "platform/FileSystem.h"

namespace quendrix {

class PosixFileSystem : public FileSystem {
 public:
  bool FileExists(const std::string& path) override;
  ReadResult ReadFile(const std::string& path, std::string& contents) override;
  bool ReplaceFile(const std::string& path, const std::string& contents) override;
  // None: the system's text files are UTF-8.
  const CodePage* AnsiCodePage() override;
  bool CanCreateFileIn(const std::string& folder) override;
};

}  // namespace quendrix
