#pragma once
#include "platform/FileSystem.h"

namespace quendrix::win32 {

class Win32FileSystem : public FileSystem {
 public:
  Win32FileSystem();
  bool FileExists(const std::string& path) override;
  ReadResult ReadFile(const std::string& path, std::string& contents) override;
  bool ReplaceFile(const std::string& path, const std::string& contents) override;
  // The system's ANSI code page (GetACP); nullptr when it is UTF-8.
  const CodePage* AnsiCodePage() override;
  // Tried with a file that goes when it is closed: only that answers for
  // access rights, read-only media and the like alike.
  bool CanCreateFileIn(const std::string& folder) override;

 private:
  const CodePage* ansi_;
};

}  // namespace quendrix::win32
