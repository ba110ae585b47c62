/*
 * Chooses the language identifier from the locale variables, looking at LC_ALL, then LC_MESSAGES,
 * then LANG.
 */
#include "linux/UserLanguage.h"

#include <cstdlib>
#include <string_view>

namespace quendrix::linuxqt {
namespace {

constexpr std::uint16_t kGerman = 0x0407;
constexpr std::uint16_t kEnglishUs = 0x0409;

}  // namespace

std::uint16_t LangIdFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  // The first set, non-empty variable decides alone, so LC_ALL=C with LANG=de_DE gives kEnglishUs;
  // with none set the result is kEnglishUs as well.
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || value[0] == '\0') continue;
    return std::string_view(value).starts_with("de") ? kGerman : kEnglishUs;
  }
  return kEnglishUs;
}

std::uint16_t UserLangIdFromEnvironment() {
  return LangIdFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace quendrix::linuxqt
