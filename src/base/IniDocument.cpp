#include "base/IniDocument.h"

#include <utility>

#include "base/TextCase.h"

namespace quendrix {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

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

bool IsBlank(const IniLine& line) { return TrimIniSpace(line.text).empty(); }

}  // namespace

std::string FoldIniName(std::string_view name) { return Windows1252Case().Lower(std::string(name)); }

std::string_view TrimIniSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

IniSection::IniSection(std::string header, std::string_view name)
    : header_(std::move(header)), foldedName_(FoldIniName(name)) {}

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
  const auto [found, added] = firstLineOfKey_.try_emplace(FoldIniName(key), keysEnd_);
  if (!added) {
    IniLine& line = lines_[found->second];
    line = KeyLine(line.key, value);
    return;
  }
  // Only lines without keys follow keysEnd_, so no other key's index moves.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(keysEnd_), KeyLine(key, value));
  ++keysEnd_;
}

IniDocument::IniDocument(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    byteOrderMark_ = true;
    text.remove_prefix(kByteOrderMark.size());
  }
  sections_.emplace_back();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    AddLine(line);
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

// The mark is kept so that a rewritten file starts the way it did: dropping it
// would turn a second mark, or a line that follows it, into different text.
std::string IniDocument::Text() const {
  std::string text(byteOrderMark_ ? kByteOrderMark : std::string_view{});
  for (const IniSection& section : sections_) {
    if (section.HasHeader()) text.append(section.Header()).append(kLineEnd);
    for (const IniLine& line : section.Lines()) text.append(line.text).append(kLineEnd);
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
  const bool endsBlank = !last.Lines().empty() && IsBlank(last.Lines().back());
  if (!empty && !endsBlank) last.Append(IniLine{});
}

bool IniDocument::EraseSection(std::string_view name) {
  const std::string folded = FoldIniName(name);
  if (firstSection_.count(folded) == 0) return false;
  std::vector<IniSection> kept;
  for (IniSection& section : sections_) {
    if (!section.HasHeader() || section.FoldedName() != folded) {
      kept.push_back(std::move(section));
      continue;
    }
    for (const IniLine& line : section.Lines())
      if (IsComment(TrimIniSpace(line.text))) kept.back().Append(line);
  }
  sections_ = std::move(kept);
  IndexSections();
  return true;
}

void IniDocument::IndexSections() {
  firstSection_.clear();
  for (std::size_t i = 1; i < sections_.size(); ++i) firstSection_.try_emplace(sections_[i].FoldedName(), i);
}

}  // namespace quendrix
