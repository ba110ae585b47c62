#pragma once
// The text of an INI file held as lines grouped into sections. Edits touch only
// the lines they concern; everything else (comments, blank lines, other
// sections, lines that mean nothing, names that stand twice) is written back
// as it stood. Section and key names are matched without regard to the case
// of ASCII letters.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quendrix {

struct IniLine {
  std::string text;         // as it stands in the file, without the line end
  std::string key;          // the trimmed key name; empty when the line holds no key
  std::size_t valueAt = 0;  // where the value begins in text

  std::string_view Value() const { return std::string_view(text).substr(valueAt); }
};

struct IniKey {
  std::string name;
  std::string value;
};

class IniSection {
 public:
  // The lines before the first header form a section without a header.
  IniSection() = default;
  IniSection(std::string header, std::string_view name);

  bool HasHeader() const { return !header_.empty(); }
  const std::string& Header() const { return header_; }
  const std::string& FoldedName() const { return foldedName_; }
  const std::vector<IniLine>& Lines() const { return lines_; }
  // True when no line but blank ones stands in it.
  bool IsBlank() const;

  // The first line of the key, or nullptr.
  const IniLine* FindKey(std::string_view key) const;
  void Append(IniLine line);
  // Updates the key's first line, or adds the key after the section's last key.
  void SetKey(std::string_view key, std::string_view value);
  // The first line of every key name gives way to the keys, which stand where
  // the first of those lines stood; lines that repeat a name, comments and
  // other lines stay as they stand.
  void ReplaceKeys(const std::vector<IniKey>& keys);

 private:
  std::size_t NewKeyAt() const;
  void IndexKeys();

  std::string header_;
  std::string foldedName_;
  std::vector<IniLine> lines_;
  std::size_t keysEnd_ = 0;  // one past the last key line
  std::unordered_map<std::string, std::size_t> firstLineOfKey_;
};

class IniDocument {
 public:
  // Lines end at CR LF, LF or a lone CR.
  explicit IniDocument(std::string_view text = {});

  // The whole text, every line ended the way the first line end of the text
  // read was (CR LF for a text without one).
  std::string Text() const;
  const std::vector<IniSection>& Sections() const { return sections_; }
  // The first section of that name, or nullptr.
  const IniSection* FindSection(std::string_view name) const;
  // A missing section is added at the end of the text.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  // Replaces the keys of the first section of that name (see
  // IniSection::ReplaceKeys). A section left blank goes, unless another of
  // its name follows, which would then be read in its place.
  void ReplaceKeys(std::string_view section, const std::vector<IniKey>& keys);

 private:
  void AddLine(std::string_view line);
  IniSection& SectionForWriting(std::string_view name);
  void SeparateNewSection();
  void IndexSections();

  std::string lineEnd_ = "\r\n";
  std::vector<IniSection> sections_;  // the first one holds the lines before any header
  std::unordered_map<std::string, std::size_t> firstSection_;
};

// The form in which names are compared.
std::string FoldIniName(std::string_view name);

// The text without the white space at both ends.
std::string_view TrimIniSpace(std::string_view text);

}  // namespace quendrix
