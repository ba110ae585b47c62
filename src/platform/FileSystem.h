#pragma once
// The files the configuration lives in.
#include <string>

#include "platform/CodePage.h"

namespace quendrix {

enum class ReadResult { Ok, Missing, Failed };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True when a file (not a directory) stands at the path.
  virtual bool FileExists(const std::string& path) = 0;
  virtual ReadResult ReadFile(const std::string& path, std::string& contents) = 0;
  // Writes the whole file in one step: a temporary file beside it (named by
  // TemporaryFileName), flushed and moved over the old one. False when that
  // fails; the old file is then intact. Temporary files of the same file
  // that an earlier save left behind, cut off before its move, are removed.
  virtual bool ReplaceFile(const std::string& path, const std::string& contents) = 0;
  // The system's code page of 8-bit text files (Windows' ANSI code page), or
  // nullptr where the system has none and writes its text files as UTF-8.
  virtual const CodePage* AnsiCodePage() = 0;
  // Whether this user may make a new file in the folder.
  virtual bool CanCreateFileIn(const std::string& folder) = 0;
};

}  // namespace quendrix
