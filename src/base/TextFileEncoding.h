#pragma once
// The bytes of a text file and the program's UTF-8 text, both ways, in the
// encodings users and older versions write: UTF-8 with or without a
// byte-order mark, UTF-16 little- or big-endian with one, and otherwise the
// system's ANSI code page.
//
// A file without a mark is UTF-8 when its bytes are UTF-8 and it has a
// character beyond ASCII; a file of plain ASCII follows the system: ANSI
// where there is an ANSI code page, UTF-8 where the system writes UTF-8.
// Bytes that are no UTF-8 are read through the ANSI code page, Windows-1252
// where the system has none.
#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace quendrix {

enum class TextEncoding { Ansi, Utf8, Utf8WithBom, Utf16Le, Utf16Be };

struct DecodedText {
  std::string text;
  TextEncoding encoding;
};

// `ansi` is the system's ANSI code page, nullptr where it has none.
DecodedText DecodeTextFile(std::string_view bytes, const CodePage* ansi);

// The text in the encoding. When a character has no byte form in the ANSI
// code page, or the bytes of a file without a mark would read as another
// text, the whole text is written as UTF-8 with a byte-order mark and
// `encoding` becomes that.
std::string EncodeTextFile(std::string_view text, TextEncoding& encoding, const CodePage* ansi);

}  // namespace quendrix
