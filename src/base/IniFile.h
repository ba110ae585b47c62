#pragma once
// The configuration file in INI form. An IniFile reads its file once when it
// is made, answers reads and applies edits in memory, and UpdateFile writes the
// whole new text in one step, so that a save that fails leaves the old file
// whole. Section and key names are matched without regard to case.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/IniDocument.h"
#include "platform/FileSystem.h"

namespace quendrix {

class IniFile {
 public:
  IniFile(FileSystem& files, std::string path);

  // The key's value without white space at both ends and without one pair of
  // enclosing quotation marks, cut to 1023 characters; defaultValue when the
  // file, the section or the key is missing.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // The value read as a whole number, "0x" standing for "$"; defaultValue when
  // it denotes none.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
  // The section's lines key=value in the order of the keys, one per key name,
  // keys with empty values left out. Only the key names that fit a list of
  // 8192 bytes are taken (each name and a zero byte, a zero byte at the end).
  std::vector<std::string> ReadSectionValues(std::string_view section) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  void EraseSection(std::string_view section);

  // Writes the edited text over the file when anything was changed; raises
  // the library's write error when it cannot, leaving the file as it was.
  void UpdateFile();

 private:
  FileSystem& files_;
  std::string path_;
  IniDocument document_;
  bool readable_ = false;
  bool changed_ = false;
};

}  // namespace quendrix
