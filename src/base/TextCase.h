#pragma once
// Upper and lower case of 8-bit text. On Windows this is the system's ANSI
// mapping (the Win32 layer fills a table from CharUpperBuffA); elsewhere the
// Windows-1252 letters are mapped.
#include <array>
#include <cstddef>
#include <string>

namespace quendrix {

class TextCase {
 public:
  virtual ~TextCase() = default;
  virtual void Upper(char* text, std::size_t length) const = 0;
  virtual void Lower(char* text, std::size_t length) const = 0;

  std::string Upper(std::string text) const {
    Upper(text.data(), text.size());
    return text;
  }
  std::string Lower(std::string text) const {
    Lower(text.data(), text.size());
    return text;
  }
};

// A byte-to-byte mapping held in two tables of 256 entries.
class TableCase : public TextCase {
 public:
  using Table = std::array<unsigned char, 256>;
  TableCase(const Table& upper, const Table& lower) : upper_(upper), lower_(lower) {}
  using TextCase::Lower;
  using TextCase::Upper;
  void Upper(char* text, std::size_t length) const override { Map(upper_, text, length); }
  void Lower(char* text, std::size_t length) const override { Map(lower_, text, length); }

 private:
  static void Map(const Table& table, char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
      text[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
  }
  Table upper_;
  Table lower_;
};

// ASCII and the Windows-1252 letters (à-þ <-> À-Þ except ÷/×, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ).
const TableCase& Windows1252Case();

}  // namespace quendrix
