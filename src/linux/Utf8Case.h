#pragma once
// Upper and lower case of UTF-8 text, non-ASCII letters included, in place.
// A letter is mapped only when its counterpart takes as many bytes, so the
// text keeps its length (the core cases byte buffers in place). Bytes that
// are not UTF-8 stay as they are.
#include "base/TextCase.h"

namespace quendrix::linuxqt {

class Utf8Case : public TextCase {
 public:
  using TextCase::Lower;
  using TextCase::Upper;
  void Upper(char* text, std::size_t length) const override;
  void Lower(char* text, std::size_t length) const override;
};

}  // namespace quendrix::linuxqt
