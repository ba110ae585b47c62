#include "watcher/TitleByteOdds.h"

#include <array>

namespace quendrix {
namespace {

// In English, German and the like: the blank most, then the common letters,
// digits and the usual punctuation, the bytes of letters beyond ASCII, the
// rare letters.
constexpr std::array<unsigned, 256> kCommonness = [] {
  std::array<unsigned, 256> commonness{};
  for (unsigned& c : commonness) c = 1;
  const auto set = [&commonness](const char* bytes, unsigned value) {
    for (; *bytes; ++bytes) commonness[static_cast<unsigned char>(*bytes)] = value;
  };
  set("0123456789-.:_/\\()[],", 4);
  set("vk", 2);
  set("pfgwyb", 4);
  set("hldcum", 7);
  set("taoinsr", 12);
  set("e", 20);
  set(" ", 40);
  for (int b = 0x80; b < 0xC0; ++b) commonness[b] = 3;  // continuation bytes
  for (int b = 0xC2; b < 0xE0; ++b) commonness[b] = 6;  // leads of Latin, Greek, Cyrillic letters
  for (int b = 0xE0; b < 0xF0; ++b) commonness[b] = 4;
  return commonness;
}();

}  // namespace

std::uint64_t LikelihoodInTitles(std::string_view bytes) {
  std::uint64_t likelihood = 1;
  for (char c : bytes) likelihood *= kCommonness[static_cast<unsigned char>(c)];
  return likelihood;
}

}  // namespace quendrix
