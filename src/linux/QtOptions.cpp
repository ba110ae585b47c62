/*
 * Recognises Qt's own command-line options by name against two fixed lists, those that take a
 * value and those that take none, and tells how many following arguments belong to the option.
 */
#include "linux/QtOptions.h"

#include <array>

namespace quendrix::linuxqt {
namespace {

constexpr std::array<std::string_view, 15> kWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title",
    "qwindowicon", "icon", "session", "display", "name", "style", "stylesheet"};
constexpr std::array<std::string_view, 7> kWithoutValue = {"reverse", "widgetcount", "sync", "nograb", "dograb",
                                                            "testability", "qmljsdebugger"};

bool Contains(const auto& names, std::string_view name) {
  for (std::string_view candidate : names)
    if (candidate == name) return true;
  return false;
}

}  // namespace

// Qt reads "--name" as "-name", and takes "-name=value" where it takes a value.
std::optional<int> QtOptionValues(std::string_view argument) {
  // "--style" becomes "-style", so both spellings meet the same lists; an argument without a dash
  // is never one of Qt's options.
  if (argument.starts_with("--")) argument.remove_prefix(1);
  if (!argument.starts_with("-")) return std::nullopt;
  argument.remove_prefix(1);
  const std::size_t equals = argument.find('=');
  const std::string_view name = argument.substr(0, equals);
  // "-display :1" has no '=', so one argument follows; "--style=fusion" carries its value, so none
  // follows.
  if (Contains(kWithValue, name)) return equals == std::string_view::npos ? 1 : 0;
  if (Contains(kWithoutValue, name)) return 0;
  return std::nullopt;
}

}  // namespace quendrix::linuxqt
