/*
 * Serves a single file's bytes from memory: the path is ignored, every file exists and can be
 * created, reads always succeed with the current contents, and ReplaceFile swaps them in whole, so
 * Contents shows what the last save left.
 */
#pragma once
// One file held in memory, for the fuzz targets.
#include <string>
#include <utility>

#include "platform/FileSystem.h"

namespace quendrix {

class MemoryFileSystem : public FileSystem {
 public:
  MemoryFileSystem(std::string contents, const CodePage* ansi) : contents_(std::move(contents)), ansi_(ansi) {}
  bool FileExists(const std::string&) override { return true; }
  ReadResult ReadFile(const std::string&, std::string& contents) override {
    contents = contents_;
    return ReadResult::Ok;
  }
  bool ReplaceFile(const std::string&, const std::string& contents) override {
    contents_ = contents;
    return true;
  }
  const CodePage* AnsiCodePage() override { return ansi_; }
  bool CanCreateFileIn(const std::string&) override { return true; }

  const std::string& Contents() const { return contents_; }

 private:
  std::string contents_;
  // A nullptr stands for a system without an ANSI code page.
  const CodePage* ansi_;
};

}  // namespace quendrix
