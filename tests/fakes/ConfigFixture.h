#pragma once
// The routines of the configuration file on real files in a fresh directory:
// the entry lists, the timers on a fake clock, and a file system that fails
// when a test asks it to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "config/Configuration.h"
#include "fakes/FailingFileSystem.h"
#include "fakes/FakeClock.h"
#include "fakes/TempDirectory.h"

namespace quendrix {

using Entry = std::pair<std::string, std::string>;  // letters, fragment
using Entries = std::vector<Entry>;

inline std::string CannotWriteMessage(const std::string& path) { return "nach " + path + " kann nicht geschrieben werden"; }

class ConfigFixture : public ::testing::Test {
 protected:
  ConfigFixture() { starttimer.OnTimer = [this] { ++startTimerFired; }; }

  void Load() { LoadConfig(context, path); }
  void Save() { SaveConfig(context, path); }
  void LoadFrom(const std::string& contents) {
    WriteWholeFile(path, contents);
    Load();
  }

  Entries LoadedEntries() const {
    EXPECT_EQ(OpCodes.Count(), Titles.Count());
    Entries entries;
    for (int i = 0; i < OpCodes.Count() && i < Titles.Count(); ++i) entries.emplace_back(OpCodes[i], Titles[i]);
    return entries;
  }

  void SetEntries(const Entries& entries) {
    OpCodes.Clear();
    Titles.Clear();
    for (const auto& [letters, fragment] : entries) {
      OpCodes.Add(letters);
      Titles.Add(fragment);
    }
  }

  template <typename Call>
  void ExpectCannotWrite(Call call, const std::string& target) {
    try {
      call();
      ADD_FAILURE() << "no error for " << target;
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), CannotWriteMessage(target));
    }
  }

  TempDirectory directory;
  FailingFileSystem files;  // real files until a test switches a failure on
  FakeClock clock;
  Timer Timer1{clock};
  Timer starttimer{clock};
  StringList OpCodes;
  StringList Titles;
  std::int32_t StartDelay = 0;
  int toolTipUpdates = 0;
  int startTimerFired = 0;
  bool fileWritable = true;
  std::string path = directory.Path("Quendrix.INI");
  ConfigContext context{OpCodes, Titles, StartDelay, Timer1, starttimer, files, [this] { ++toolTipUpdates; }, fileWritable};
};

}  // namespace quendrix
