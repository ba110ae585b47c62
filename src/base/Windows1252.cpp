#include "base/Windows1252.h"

#include <unordered_map>

#include "base/Utf8.h"

namespace quendrix {
namespace {

// 0x80 to 0x9F; the other bytes are the code points of the same number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CharacterOf(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

class Windows1252 : public CodePage {
 public:
  Windows1252() {
    for (int byte = 0; byte < 256; ++byte) byteOf_.emplace(CharacterOf(static_cast<unsigned char>(byte)), byte);
  }

  std::string ToUtf8(std::string_view bytes) const override {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) AppendUtf8(text, CharacterOf(static_cast<unsigned char>(byte)));
    return text;
  }

  std::optional<std::string> FromUtf8(std::string_view text) const override {
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
      const std::size_t length = Utf8SequenceLength(text);
      if (length == 0) return std::nullopt;
      const auto found = byteOf_.find(DecodeUtf8Sequence(text, length));
      if (found == byteOf_.end()) return std::nullopt;
      bytes.push_back(static_cast<char>(found->second));
      text.remove_prefix(length);
    }
    return bytes;
  }

 private:
  std::unordered_map<char32_t, int> byteOf_;
};

}  // namespace

const CodePage& Windows1252CodePage() {
  static const Windows1252 codePage;
  return codePage;
}

}  // namespace quendrix
