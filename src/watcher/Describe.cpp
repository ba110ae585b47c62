#include "watcher/Describe.h"

#include <cstdio>

namespace quendrix {

std::string HexHandle(WindowHandle window) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(window));
  return text;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace quendrix
