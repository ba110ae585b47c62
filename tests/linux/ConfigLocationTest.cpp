#include "linux/ConfigLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "config/Configuration.h"
#include "linux/LinuxSystem.h"
#include "posix/PosixFileSystem.h"
#include "ScratchDirectory.h"

namespace quendrix::linuxqt {
namespace {

struct LocationRow {
  const char* name;
  std::string executable;
  ConfigEnvironment environment;
  std::set<std::string> existing;
  std::string expected;
};

const LocationRow kRows[] = {
    {"ConventionalPlace", "/usr/bin/quendrix", {"/home/u/.cfg", "/home/u"}, {}, "/home/u/.cfg/quendrix/Quendrix.INI"},
    {"HomeWhenUnset", "/usr/bin/quendrix", {"", "/home/u"}, {}, "/home/u/.config/quendrix/Quendrix.INI"},
    {"RelativeXdgIgnored", "/usr/bin/quendrix", {"cfg", "/home/u"}, {}, "/home/u/.config/quendrix/Quendrix.INI"},
    {"PortableBesideTheExecutable", "/opt/q/quendrix", {"/home/u/.cfg", "/home/u"}, {"/opt/q/quendrix.INI"},
     "/opt/q/quendrix.INI"},
    // Dots in folder names are no extension.
    {"PortableInADottedFolder", "/opt/quendrix-1.1/quendrix", {"", "/home/u"}, {"/opt/quendrix-1.1/quendrix.INI"},
     "/opt/quendrix-1.1/quendrix.INI"},
    {"OtherFilesBesideDoNotCount", "/opt/q/quendrix", {"", "/home/u"}, {"/opt/q/Quendrix.INI", "/opt/q/quendrix.ini"},
     "/home/u/.config/quendrix/Quendrix.INI"},
};

class LocationRows : public testing::TestWithParam<LocationRow> {};

TEST_P(LocationRows, ChoosesThePortableFileElseTheConventionalPlace) {
  const LocationRow& row = GetParam();
  const auto exists = [&row](const std::string& path) { return row.existing.count(path) != 0; };
  EXPECT_EQ(DefaultConfigPath(row.executable, row.environment, exists), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LocationRows, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<LocationRow>& info) { return info.param.name; });

TEST(ConfigArguments, TheUsersArgumentsWinAndNoFolderIsMade) {
  ScratchDirectory dir;
  const ConfigEnvironment environment{dir / "cfg", dir.Path()};
  const std::vector<std::string> given{"my.ini", "ignored"};
  EXPECT_EQ(ConfigArguments(given, "/usr/bin/quendrix", environment, [](const std::string&) { return false; }), given);
  EXPECT_FALSE(std::filesystem::exists(dir / "cfg"));
}

TEST(ConfigArguments, AnEmptyArgumentIsNotCounted) {
  ScratchDirectory dir;
  const ConfigEnvironment environment{dir / "cfg", dir.Path()};
  const auto none = [](const std::string&) { return false; };
  EXPECT_EQ(ConfigArguments({"", "other.ini"}, "/usr/bin/quendrix", environment, none),
            std::vector<std::string>{"other.ini"});
  EXPECT_EQ(ConfigArguments({""}, "/usr/bin/quendrix", environment, none),
            std::vector<std::string>{dir / "cfg/quendrix/Quendrix.INI"});
}

TEST(ConfigArguments, WithoutArgumentsTheConventionalFolderIsMade) {
  ScratchDirectory dir;
  const ConfigEnvironment environment{dir / "cfg", dir.Path()};
  const auto arguments =
      ConfigArguments({}, "/usr/bin/quendrix", environment, [](const std::string&) { return false; });
  ASSERT_EQ(arguments.size(), 1u);
  EXPECT_EQ(arguments[0], dir / "cfg/quendrix/Quendrix.INI");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "cfg/quendrix"));
}

// The whole road: the core's own resolution on the Linux system.
TEST(ConfigArguments, TheCoreResolvesTheLinuxPath) {
  ScratchDirectory dir;
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string savedValue = saved != nullptr ? saved : "";
  ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
  PosixFileSystem files;
  LinuxSystem withoutArguments({}, files);
  EXPECT_EQ(ResolveIniPath(withoutArguments, files), dir / "cfg/quendrix/Quendrix.INI");

  const std::string cwd = std::filesystem::current_path().string();
  LinuxSystem withArgument({"sub/../my.ini"}, files);
  EXPECT_EQ(ResolveIniPath(withArgument, files), cwd + "/my.ini");
  if (saved != nullptr) ::setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace quendrix::linuxqt
