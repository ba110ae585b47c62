#include "base/IniFile.h"

#include <unordered_map>
#include <utility>

#include "base/Error.h"
#include "base/WholeNumber.h"

namespace quendrix {
namespace {

constexpr std::size_t kLongestValue = 1023;
constexpr std::size_t kKeyListBytes = 8192;

bool IsQuote(char c) { return c == '"' || c == '\''; }

std::string_view WithoutQuotes(std::string_view value) {
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::string CleanValue(std::string_view raw) {
  return std::string(WithoutQuotes(TrimIniSpace(raw)).substr(0, kLongestValue));
}

}  // namespace

// A file that exists but cannot be read is kept from being overwritten: its
// contents are unknown, so a save would destroy what it holds.
IniFile::IniFile(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {
  std::string text;
  readable_ = files_.ReadFile(path_, text) != ReadResult::Failed;
  document_ = IniDocument(text);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const IniSection* found = document_.FindSection(section);
  const IniLine* line = found == nullptr ? nullptr : found->FindKey(key);
  return line == nullptr ? std::string(defaultValue) : CleanValue(line->Value());
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const {
  std::string text = ReadString(section, key, "");
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.replace(0, 2, "$");
  return ParseWholeNumber(text, defaultValue);
}

// A name's value is that of its first line, so a name that comes again yields
// the same value: it never adds or removes a line, only respells its key.
std::vector<std::string> IniFile::ReadSectionValues(std::string_view section) const {
  std::vector<std::string> lines;
  const IniSection* found = document_.FindSection(section);
  if (found == nullptr) return lines;
  std::unordered_map<std::string, std::size_t> lineOfKey;
  std::size_t listBytes = 1;
  for (const IniLine& line : found->Lines()) {
    if (line.key.empty()) continue;
    listBytes += line.key.size() + 1;
    if (listBytes > kKeyListBytes) break;
    const std::string value = ReadString(section, line.key, "");
    if (value.empty()) continue;
    std::string text = line.key + "=" + value;
    const auto [entry, added] = lineOfKey.try_emplace(FoldIniName(line.key), lines.size());
    if (added)
      lines.push_back(std::move(text));
    else
      lines[entry->second] = std::move(text);
  }
  return lines;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  document_.SetValue(section, key, value);
  changed_ = true;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::EraseSection(std::string_view section) {
  if (document_.EraseSection(section)) changed_ = true;
}

void IniFile::UpdateFile() {
  if (!changed_) return;
  if (!readable_ || !files_.ReplaceFile(path_, document_.Text())) throw messages::CannotWrite(path_);
  changed_ = false;
}

}  // namespace quendrix
