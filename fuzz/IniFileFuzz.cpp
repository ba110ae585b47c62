// Feeds arbitrary bytes to the INI reader as a configuration file and checks
// that an edit changes only what it names: after a save, the entries read the
// same and the written key reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "MemoryFileSystem.h"
#include "base/IniFile.h"

namespace {

using quendrix::IniFile;
using quendrix::MemoryFileSystem;

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckEditKeepsTheRest(MemoryFileSystem& files) {
  IniFile before(files, "fuzz.ini");
  const std::vector<std::string> entries = before.ReadSectionValues("Common");
  const std::vector<std::string> other = before.ReadSectionValues("Other");
  before.ReadString("Common", "1", "");
  before.WriteInteger("Control", "Wait", -500);
  before.UpdateFile();

  const IniFile after(files, "fuzz.ini");
  Require(after.ReadSectionValues("Common") == entries);
  Require(after.ReadSectionValues("Other") == other);
  Require(after.ReadInteger("Control", "Wait", 0) == -500);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryFileSystem files(std::string(reinterpret_cast<const char*>(data), size), nullptr);
  CheckEditKeepsTheRest(files);
  return 0;
}
