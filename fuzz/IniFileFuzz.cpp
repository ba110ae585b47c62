// Feeds arbitrary bytes to the INI reader as a configuration file and checks
// that an edit changes only what it names: after a save, the entries read the
// same, the written key reads back, and erasing the entries leaves the rest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/IniFile.h"

namespace {

using quendrix::FileSystem;
using quendrix::IniFile;
using quendrix::ReadResult;

class MemoryFileSystem : public FileSystem {
 public:
  explicit MemoryFileSystem(std::string contents) : contents_(std::move(contents)) {}
  bool FileExists(const std::string&) override { return true; }
  ReadResult ReadFile(const std::string&, std::string& contents) override {
    contents = contents_;
    return ReadResult::Ok;
  }
  bool ReplaceFile(const std::string&, const std::string& contents) override {
    contents_ = contents;
    return true;
  }

 private:
  std::string contents_;
};

void Require(bool condition) {
  if (!condition) std::abort();
}

// Each listed name costs at least two bytes of the 8192-byte list.
void CheckReads(const IniFile& ini) {
  Require(ini.ReadString("Common", "1", "").size() <= 1023);
  ini.ReadInteger("Control", "Wait", 1000);
  Require(ini.ReadSectionValues("Common").size() <= 4095);
}

void CheckEditKeepsTheRest(MemoryFileSystem& files) {
  IniFile before(files, "fuzz.ini");
  const std::vector<std::string> entries = before.ReadSectionValues("Common");
  const std::vector<std::string> other = before.ReadSectionValues("Other");
  before.WriteInteger("Control", "Wait", -500);
  before.UpdateFile();

  IniFile after(files, "fuzz.ini");
  Require(after.ReadSectionValues("Common") == entries);
  Require(after.ReadInteger("Control", "Wait", 0) == -500);
  after.EraseSection("Common");
  after.UpdateFile();

  const IniFile erased(files, "fuzz.ini");
  Require(erased.ReadSectionValues("Common").empty());
  Require(erased.ReadSectionValues("Other") == other);
  Require(erased.ReadInteger("Control", "Wait", 0) == -500);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryFileSystem files(std::string(reinterpret_cast<const char*>(data), size));
  CheckReads(IniFile(files, "fuzz.ini"));
  CheckEditKeepsTheRest(files);
  return 0;
}
