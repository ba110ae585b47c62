// Round trips of arbitrary bytes as a configuration file, on a system with an
// ANSI code page and on one without:
// - parse, write the entries and timings back, parse again: the same entries,
//   the same timings, the other sections and the other keys of "Control" as
//   they were;
// - LoadConfig, SaveConfig, LoadConfig: every entry and both timings kept.
// A value holding a NUL cannot be written; the save must then fail and leave
// the file as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "MemoryFileSystem.h"
#include "base/Error.h"
#include "base/IniFile.h"
#include "base/TextFileEncoding.h"
#include "base/Windows1252.h"
#include "config/Configuration.h"

namespace {

using namespace quendrix;

// Every open and save names this path; the in-memory file system serves its one file whatever the
// path.
constexpr char kPath[] = "fuzz.ini";

void Require(bool condition) {
  if (!condition) std::abort();
}

// Predicts whether a save has to fail, which the checks below then hold the code to.
bool HoldsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

struct Reading {
  std::vector<std::string> entries;  // the values of "Common"
  std::int32_t wait = 0;
  std::int32_t startWait = 0;
  std::vector<std::string> otherControl;
  std::map<std::string, std::vector<std::string>> otherSections;

  bool operator==(const Reading&) const = default;
};

Reading Read(MemoryFileSystem& files) {
  const IniFile ini(files, kPath);
  Reading reading;
  // Only the value is kept, because the write-back renumbers the keys; a line without "=" gives
  // npos + 1, which wraps to 0 and keeps the whole line.
  for (const std::string& line : ini.ReadSectionValues("Common")) reading.entries.push_back(line.substr(line.find('=') + 1));
  // The same defaults of 1000 and 5 are used before and after, so a missing key is written back as
  // its default and still reads equal.
  reading.wait = ini.ReadInteger("Control", "Wait", 1000);
  reading.startWait = ini.ReadInteger("Control", "StartWait", 5);
  for (const std::string& line : ini.ReadSectionValues("Control")) {
    // Folded so that Wait and StartWait in any case of ASCII letters are left out.
    const std::string key = FoldIniName(line.substr(0, line.find('=')));
    if (key != "wait" && key != "startwait") reading.otherControl.push_back(line);
  }
  // The text is parsed directly only to list the section headers, decoded with the code page the
  // file system reports; emplace keeps the first of several sections that share a folded name.
  const IniDocument document(DecodeTextFile(files.Contents(), files.AnsiCodePage()).text);
  for (const IniSection& section : document.Sections())
    if (section.HasHeader() && section.FoldedName() != "common" && section.FoldedName() != "control")
      reading.otherSections.emplace(section.FoldedName(), ini.ReadSectionValues(section.FoldedName()));
  return reading;
}

void CheckParseWriteParse(const std::string& bytes, const CodePage* ansi) {
  MemoryFileSystem files(bytes, ansi);
  const Reading before = Read(files);
  std::vector<IniKey> keys;
  bool writable = true;
  for (std::size_t i = 0; i < before.entries.size(); ++i) {
    // A key's name is its one-based position, so the third entry is written as 3=value.
    keys.push_back({std::to_string(i + 1), before.entries[i]});
    writable = writable && !HoldsNul(before.entries[i]);
  }
  IniFile ini(files, kPath);
  try {
    ini.ReplaceSectionValues("Common", keys);
    ini.WriteInteger("Control", "Wait", before.wait);
    ini.WriteInteger("Control", "StartWait", before.startWait);
    ini.UpdateFile();
  } catch (const Error&) {
    // A failed save must be one that was predicted, and it must leave the bytes exactly as they
    // were.
    Require(!writable && files.Contents() == bytes);
    return;
  }
  Require(writable);
  Require(Read(files) == before);
}

class NoTimers : public TimerService {
 public:
  // Arming always succeeds, so loading can set the intervals without a real timer behind them.
  bool Arm(Timer&, std::uint32_t) override { return true; }
  void Disarm(Timer&) override {}
};

struct Loaded {
  std::vector<std::string> opCodes, titles;
  std::int32_t startDelay;
  std::uint32_t wait;
  bool operator==(const Loaded&) const = default;
};

void CheckLoadSaveLoad(const std::string& bytes, const CodePage* ansi) {
  MemoryFileSystem files(bytes, ansi);
  NoTimers timers;
  Timer timer1(timers), starttimer(timers);
  StringList opCodes, titles;
  std::int32_t startDelay = 0;
  bool fileWritable = true;
  ConfigContext c{opCodes, titles, startDelay, timer1, starttimer, files, [] {}, fileWritable};
  const auto loaded = [&] {
    // The two timings compared are the start delay and the interval timer1 was given.
    Loaded state{{}, {}, startDelay, timer1.Interval()};
    for (int i = 0; i < opCodes.Count(); ++i) {
      state.opCodes.push_back(opCodes[i]);
      state.titles.push_back(titles[i]);
    }
    return state;
  };
  LoadConfig(c, kPath);
  const Loaded first = loaded();
  bool writable = true;
  for (int i = 0; i < opCodes.Count(); ++i) writable = writable && !HoldsNul(opCodes[i]) && !HoldsNul(titles[i]);
  try {
    SaveConfig(c, kPath);
  } catch (const Error&) {
    Require(!writable && files.Contents() == bytes);
    return;
  }
  Require(writable);
  LoadConfig(c, kPath);
  Require(loaded() == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // Each input is checked twice: first with nullptr for no ANSI code page, then with Windows-1252.
  for (const CodePage* ansi : {static_cast<const CodePage*>(nullptr), &Windows1252CodePage()}) {
    CheckParseWriteParse(bytes, ansi);
    CheckLoadSaveLoad(bytes, ansi);
  }
  return 0;
}
