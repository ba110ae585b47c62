/*
 * Loads the file once through FileSystem, decodes its bytes to UTF-8 text and keeps that text as
 * an IniDocument that every read and write works on. Reads find the section, then the key, and
 * clean the value: they trim it, then drop one pair of matching quotation marks. Writes first
 * reject line breaks and NULs, quote values that cleaning would alter, and set changed_.
 * UpdateFile re-encodes the text in the remembered encoding and replaces the file. It records the
 * new encoding and clears changed_ only once the replace has succeeded.
 */
#include "base/IniFile.h"

#include <unordered_map>
#include <utility>

#include "base/Error.h"
#include "base/WholeNumber.h"

namespace quendrix {
namespace {

bool IsQuote(char c) { return c == '"' || c == '\''; }

std::string_view WithoutQuotes(std::string_view value) {
  // Both ends must hold the same mark, so `"abc'` is kept whole. Size 2 is the least, so a lone
  // `"` also stays as it is.
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Trimming comes before unquoting: ` "x" ` reads as `x`, while `"  x "` keeps its inner spaces.
std::string_view CleanValue(std::string_view raw) { return WithoutQuotes(TrimIniSpace(raw)); }

// Quotation marks around a value that reading would change: it reads back
// without them and keeps everything inside.
std::string StoredValue(std::string_view value) {
  // Example: `abc` is stored as it is. ` abc` is stored as `" abc"` and reads back as ` abc`.
  // `"x"` is stored as `""x""`, which reads back as `"x"`.
  if (CleanValue(value) == value) return std::string(value);
  std::string quoted = "\"";
  quoted.append(value).append("\"");
  return quoted;
}

}  // namespace

// A file that exists but cannot be read is kept from being overwritten: its
// contents are unknown, so a save would destroy what it holds.
IniFile::IniFile(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)), ansi_(files_.AnsiCodePage()) {
  std::string bytes;
  // Only a Failed read marks the file unreadable. Decoding still runs on whatever bytes holds, but
  // UpdateFile will then refuse to save.
  readable_ = files_.ReadFile(path_, bytes) != ReadResult::Failed;
  DecodedText decoded = DecodeTextFile(bytes, ansi_);
  document_ = IniDocument(decoded.text);
  // Kept so that UpdateFile writes the file back in the encoding it was found in.
  encoding_ = decoded.encoding;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const IniSection* found = document_.FindSection(section);
  const IniLine* line = found == nullptr ? nullptr : found->FindKey(key);
  return std::string(line == nullptr ? defaultValue : CleanValue(line->Value()));
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const {
  std::string text = ReadString(section, key, "");
  // Example: `0x1F` becomes `$1F` before parsing. Because size must exceed 2, a bare `0x` is
  // passed on unchanged, and so is the empty text of a missing key.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.replace(0, 2, "$");
  return ParseWholeNumber(text, defaultValue);
}

// A name's value is that of its first line, so a name that comes again yields
// the same value: it never adds or removes a line, only respells its key.
std::vector<std::string> IniFile::ReadSectionValues(std::string_view section) const {
  std::vector<std::string> lines;
  const IniSection* found = document_.FindSection(section);
  if (found == nullptr) return lines;
  // Maps the first line of each key name to that name's slot in lines, so a repeated name
  // overwrites its slot instead of appending a new one.
  std::unordered_map<const IniLine*, std::size_t> lineOfKey;
  for (const IniLine& line : found->Lines()) {
    if (line.key.empty()) continue;
    const IniLine* first = found->FindKey(line.key);
    const std::string_view value = CleanValue(first->Value());
    // The value is the first line's, so when it is empty every line of that name is skipped and
    // the name takes no slot.
    if (value.empty()) continue;
    std::string text = line.key;
    text.append("=").append(value);
    // Example: the lines `A=1` and `a=2` give the slot "A=1", then the second line finds the same
    // first line and rewrites the slot as "a=1". The result is one entry, ["a=1"].
    const auto [entry, added] = lineOfKey.try_emplace(first, lines.size());
    if (added)
      lines.push_back(std::move(text));
    else
      lines[entry->second] = std::move(text);
  }
  return lines;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // All three checks run before any change, so a throw leaves the document and changed_ as they
  // were.
  RequireOneLine(section);
  RequireOneLine(key);
  RequireOneLine(value);
  document_.SetValue(section, key, StoredValue(value));
  // Set even when the new value equals the old one, so UpdateFile still rewrites the file.
  changed_ = true;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  // The decimal text has no space and no quotation marks, so StoredValue leaves it unquoted.
  WriteString(section, key, std::to_string(value));
}

void IniFile::ReplaceSectionValues(std::string_view section, const std::vector<IniKey>& keys) {
  RequireOneLine(section);
  std::vector<IniKey> stored;
  // Every key is checked before ReplaceKeys runs, so one bad key throws with the document
  // untouched.
  stored.reserve(keys.size());
  for (const IniKey& key : keys) {
    RequireOneLine(key.name);
    RequireOneLine(key.value);
    stored.push_back({key.name, StoredValue(key.value)});
  }
  // Tested before ReplaceKeys, so it sees the section as it stood. Replacing a missing section
  // with no keys leaves changed_ as it was.
  changed_ = changed_ || !keys.empty() || document_.FindSection(section) != nullptr;
  document_.ReplaceKeys(section, stored);
}

void IniFile::RequireOneLine(std::string_view text) const {
  // The explicit length 3 puts the NUL into the set; the plain literal would end before it.
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    throw messages::CannotWrite(path_);
}

void IniFile::UpdateFile() {
  // Nothing is written when nothing changed, even for an unreadable file.
  if (!changed_) return;
  // A copy, because EncodeTextFile may switch it to Utf8WithBom. After a failed save, encoding_
  // and changed_ are left as they were, so a retry starts from the same state.
  TextEncoding encoding = encoding_;
  const std::string bytes = EncodeTextFile(document_.Text(), encoding, ansi_);
  // When the file is unreadable, the check short-circuits and ReplaceFile is never called.
  if (!readable_ || !files_.ReplaceFile(path_, bytes)) throw messages::CannotWrite(path_);
  encoding_ = encoding;
  changed_ = false;
}

}  // namespace quendrix
