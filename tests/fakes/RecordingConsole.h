#pragma once
// A console that keeps what was written to each stream.
#include <string>

#include "platform/Console.h"

namespace quendrix {

class RecordingConsole : public Console {
 public:
  std::string out;
  std::string err;
  void Out(std::string_view text) override { out += text; }
  void Err(std::string_view text) override { err += text; }
};

}  // namespace quendrix
