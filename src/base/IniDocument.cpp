#include "base/IniDocument.h"

#include <algorithm>
#include <utility>

namespace quendrix {
namespace {

bool IsComment(std::string_view trimmed) {
  return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

bool IsHeader(std::string_view trimmed) { return !trimmed.empty() && trimmed.front() == '['; }

// The name stands between "[" and the first "]", or the end of the line when
// the bracket is never closed.
std::string_view HeaderName(std::string_view trimmed) {
  const std::string_view inside = trimmed.substr(1);
  return TrimIniSpace(inside.substr(0, inside.find(']')));
}

IniLine ParseLine(std::string_view text) {
  IniLine line{std::string(text), {}, 0};
  if (IsComment(TrimIniSpace(text))) return line;
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return line;
  line.key = TrimIniSpace(text.substr(0, equals));
  if (!line.key.empty()) line.valueAt = equals + 1;
  return line;
}

IniLine KeyLine(std::string_view key, std::string_view value) {
  std::string text;
  text.reserve(key.size() + 1 + value.size());
  text.append(key).append("=").append(value);
  return IniLine{std::move(text), std::string(key), key.size() + 1};
}

bool IsBlankLine(const IniLine& line) { return TrimIniSpace(line.text).empty(); }

// The length of the line end at the start of `text`: CR LF, LF or a lone CR.
std::size_t LineEndLength(std::string_view text) { return text.substr(0, 2) == "\r\n" ? 2 : 1; }

}  // namespace

std::string FoldIniName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

std::string_view TrimIniSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

IniSection::IniSection(std::string header, std::string_view name)
    : header_(std::move(header)), foldedName_(FoldIniName(name)) {}

bool IniSection::IsBlank() const { return std::all_of(lines_.begin(), lines_.end(), IsBlankLine); }

const IniLine* IniSection::FindKey(std::string_view key) const {
  const auto found = firstLineOfKey_.find(FoldIniName(key));
  return found == firstLineOfKey_.end() ? nullptr : &lines_[found->second];
}

void IniSection::Append(IniLine line) {
  if (!line.key.empty()) {
    firstLineOfKey_.try_emplace(FoldIniName(line.key), lines_.size());
    keysEnd_ = lines_.size() + 1;
  }
  lines_.push_back(std::move(line));
}

void IniSection::SetKey(std::string_view key, std::string_view value) {
  const auto [found, added] = firstLineOfKey_.try_emplace(FoldIniName(key), NewKeyAt());
  if (!added) {
    IniLine& line = lines_[found->second];
    line = KeyLine(line.key, value);
    return;
  }
  // No key line follows the new one, so no other key's index moves.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(found->second), KeyLine(key, value));
  keysEnd_ = found->second + 1;
}

// A name that stands again stays unread: when none of the new keys has its
// name, an empty key of that name before it (which reads as no value) takes
// the place of the line that was read.
void IniSection::ReplaceKeys(const std::vector<IniKey>& keys) {
  std::vector<IniLine> kept;
  kept.reserve(lines_.size());
  std::size_t keysAt = keysEnd_ == 0 ? NewKeyAt() : lines_.size();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    IniLine& line = lines_[i];
    if (line.key.empty() || firstLineOfKey_.at(FoldIniName(line.key)) != i)
      kept.push_back(std::move(line));
    else
      keysAt = std::min(keysAt, kept.size());
  }
  std::vector<IniLine> block;
  block.reserve(keys.size());
  std::unordered_map<std::string, bool> inBlock;
  for (const IniKey& key : keys) {
    block.push_back(KeyLine(key.name, key.value));
    inBlock.emplace(FoldIniName(key.name), true);
  }
  for (const IniLine& line : kept)
    if (!line.key.empty() && inBlock.emplace(FoldIniName(line.key), true).second) block.push_back(KeyLine(line.key, ""));
  kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(std::min(keysAt, kept.size())),
              std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
  lines_ = std::move(kept);
  IndexKeys();
}

// After the last key; in a section without keys, after its last line that is
// not blank, so that a comment heading it stays above and a blank line
// separating it from the next stays below.
std::size_t IniSection::NewKeyAt() const {
  if (keysEnd_ > 0) return keysEnd_;
  std::size_t at = lines_.size();
  while (at > 0 && IsBlankLine(lines_[at - 1])) --at;
  return at;
}

void IniSection::IndexKeys() {
  firstLineOfKey_.clear();
  keysEnd_ = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].key.empty()) continue;
    firstLineOfKey_.try_emplace(FoldIniName(lines_[i].key), i);
    keysEnd_ = i + 1;
  }
}

IniDocument::IniDocument(std::string_view text) {
  sections_.emplace_back();
  bool lineEndSeen = false;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    AddLine(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const std::size_t endLength = LineEndLength(text.substr(end));
    if (!lineEndSeen) lineEnd_ = std::string(text.substr(end, endLength));
    lineEndSeen = true;
    text.remove_prefix(end + endLength);
  }
  IndexSections();
}

void IniDocument::AddLine(std::string_view line) {
  const std::string_view trimmed = TrimIniSpace(line);
  if (IsHeader(trimmed))
    sections_.emplace_back(std::string(line), HeaderName(trimmed));
  else
    sections_.back().Append(ParseLine(line));
}

std::string IniDocument::Text() const {
  std::string text;
  for (const IniSection& section : sections_) {
    if (section.HasHeader()) text.append(section.Header()).append(lineEnd_);
    for (const IniLine& line : section.Lines()) text.append(line.text).append(lineEnd_);
  }
  return text;
}

const IniSection* IniDocument::FindSection(std::string_view name) const {
  const auto found = firstSection_.find(FoldIniName(name));
  return found == firstSection_.end() ? nullptr : &sections_[found->second];
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  SectionForWriting(section).SetKey(key, value);
}

void IniDocument::ReplaceKeys(std::string_view name, const std::vector<IniKey>& keys) {
  const std::string folded = FoldIniName(name);
  const auto found = firstSection_.find(folded);
  if (found == firstSection_.end()) {
    if (!keys.empty()) SectionForWriting(name).ReplaceKeys(keys);
    return;
  }
  const std::size_t index = found->second;
  sections_[index].ReplaceKeys(keys);
  const bool another = std::any_of(sections_.begin() + static_cast<std::ptrdiff_t>(index) + 1, sections_.end(),
                                   [&folded](const IniSection& s) { return s.HasHeader() && s.FoldedName() == folded; });
  if (!sections_[index].IsBlank() || another) return;
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(index));
  IndexSections();
}

IniSection& IniDocument::SectionForWriting(std::string_view name) {
  const auto found = firstSection_.find(FoldIniName(name));
  if (found != firstSection_.end()) return sections_[found->second];
  SeparateNewSection();
  std::string header = "[";  // built by appending: GCC 12 misreads "[" + string as overlapping copies
  header.append(name).append("]");
  sections_.emplace_back(std::move(header), name);
  firstSection_.emplace(sections_.back().FoldedName(), sections_.size() - 1);
  return sections_.back();
}

// A blank line before a new section, unless the text is empty or already ends
// in one.
void IniDocument::SeparateNewSection() {
  IniSection& last = sections_.back();
  const bool empty = !last.HasHeader() && last.Lines().empty();
  const bool endsBlank = !last.Lines().empty() && IsBlankLine(last.Lines().back());
  if (!empty && !endsBlank) last.Append(IniLine{});
}

void IniDocument::IndexSections() {
  firstSection_.clear();
  for (std::size_t i = 1; i < sections_.size(); ++i) firstSection_.try_emplace(sections_[i].FoldedName(), i);
}

}  // namespace quendrix
