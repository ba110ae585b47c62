#pragma once
// The files the configuration lives in.
#include <string>

namespace quendrix {

enum class ReadResult { Ok, Missing, Failed };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True when a file (not a directory) stands at the path.
  virtual bool FileExists(const std::string& path) = 0;
  virtual ReadResult ReadFile(const std::string& path, std::string& contents) = 0;
  // Writes the whole file in one step: a temporary file beside it, flushed and
  // moved over the old one. False when that fails; the old file is then intact.
  virtual bool ReplaceFile(const std::string& path, const std::string& contents) = 0;
};

}  // namespace quendrix
