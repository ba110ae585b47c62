#pragma once
// Real files, except for the failures a test switches on: a file that exists
// but cannot be read, and a disk that takes no new file; and the ANSI code
// page a test gives the system.
#include "posix/PosixFileSystem.h"

namespace quendrix {

class FailingFileSystem : public PosixFileSystem {
 public:
  ReadResult ReadFile(const std::string& path, std::string& contents) override {
    if (failReads) return ReadResult::Failed;
    return PosixFileSystem::ReadFile(path, contents);
  }
  bool ReplaceFile(const std::string& path, const std::string& contents) override {
    if (failWrites) return false;
    return PosixFileSystem::ReplaceFile(path, contents);
  }
  const CodePage* AnsiCodePage() override { return ansiCodePage; }

  bool failReads = false;
  bool failWrites = false;
  const CodePage* ansiCodePage = nullptr;
};

}  // namespace quendrix
