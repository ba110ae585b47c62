#pragma once
// The configuration file in INI form. An IniFile reads its file once when it
// is made, answers reads and applies edits in memory, and UpdateFile writes the
// whole new text in one step, so that a save that fails leaves the old file
// whole. The file keeps its encoding and its line ends (TextFileEncoding.h,
// IniDocument.h); inside, text is UTF-8. Section and key names are matched
// without regard to case.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/IniDocument.h"
#include "base/TextFileEncoding.h"
#include "platform/FileSystem.h"

namespace quendrix {

class IniFile {
 public:
  IniFile(FileSystem& files, std::string path);

  // The key's value without white space at both ends and without one pair of
  // enclosing quotation marks; defaultValue when the file, the section or the
  // key is missing.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // The value read as a whole number, "0x" standing for "$"; defaultValue when
  // it denotes none.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
  // The section's lines key=value in the order of the keys, one per key name,
  // keys with empty values left out.
  std::vector<std::string> ReadSectionValues(std::string_view section) const;

  // A value with white space at an end, or in quotation marks of its own, is
  // written in quotation marks, so that it reads back as it was given. A line
  // break or a NUL in a section, key or value would change the file's
  // structure: the write raises the library's write error instead.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  // The keys that ReadSectionValues takes give way to these, in this order;
  // every other line of the file stays as it stands. Values as WriteString.
  void ReplaceSectionValues(std::string_view section, const std::vector<IniKey>& keys);

  // Writes the edited text over the file when anything was changed; raises
  // the library's write error when it cannot, leaving the file as it was.
  void UpdateFile();

 private:
  void RequireOneLine(std::string_view text) const;

  FileSystem& files_;
  std::string path_;
  const CodePage* ansi_;
  IniDocument document_;
  TextEncoding encoding_;
  bool readable_ = false;
  bool changed_ = false;
};

}  // namespace quendrix
