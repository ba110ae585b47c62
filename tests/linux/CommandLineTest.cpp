// The Linux side of the command line: Qt's own options, the autostart entry
// and the log's place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScratchDirectory.h"
#include "linux/Autostart.h"
#include "linux/LogLocation.h"
#include "linux/QtOptions.h"

namespace quendrix::linuxqt {
namespace {

std::string Read(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(QtOptions, QtsOptionsWithTheirValuesAndNoOthers) {
  const struct {
    const char* argument;
    std::optional<int> values;
  } cases[] = {
      {"-display", 1},      {"--display", 1}, {"-platform", 1}, {"-style=fusion", 0}, {"--stylesheet=a.qss", 0},
      {"-reverse", 0},      {"-sync", 0},     {"-list", {}},    {"--list", {}},       {"--ini", {}},
      {"-displayx", {}},    {"display", {}},  {"-", {}},        {"---display", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(QtOptionValues(c.argument), c.values) << c.argument;
}

TEST(LogLocation, StateHomeOrTheUsualPlaceUnderHome) {
  EXPECT_EQ(LogPath("/xdg/state", "/home/u"), "/xdg/state/quendrix/Quendrix.log");
  EXPECT_EQ(LogPath("", "/home/u"), "/home/u/.local/state/quendrix/Quendrix.log");
  EXPECT_EQ(LogPath("relative", "/home/u"), "/home/u/.local/state/quendrix/Quendrix.log");
}

TEST(Autostart, ExecArgumentsAreQuotedWhereTheKeyReservesACharacter) {
  EXPECT_EQ(ExecArgument("/usr/bin/quendrix"), "/usr/bin/quendrix");
  EXPECT_EQ(ExecArgument("/home/u/my rules.INI"), "\"/home/u/my rules.INI\"");
  EXPECT_EQ(ExecArgument("/a/$HOME\"x`"), "\"/a/\\\\$HOME\\\\\"x\\\\`\"");
  EXPECT_EQ(ExecArgument("/a/b\\c"), "\"/a/b\\\\\\\\c\"");
  EXPECT_EQ(ExecArgument("/a/100%"), "/a/100%%");
  EXPECT_EQ(ExecArgument(""), "\"\"");
}

TEST(Autostart, OnWritesAnEntryThatStartsTheProgramOffRemovesIt) {
  ScratchDirectory home;
  const std::string entry = AutostartEntryPath({home / "config", home.Path()});
  EXPECT_EQ(entry, home / "config/autostart/quendrix.desktop");
  EXPECT_EQ(AutostartEntryPath({"", "/home/u"}), "/home/u/.config/autostart/quendrix.desktop");

  std::string report;
  ASSERT_EQ(SetAutostart(true, entry, "/usr/bin/quendrix", home / "my rules.INI", report), 0) << report;
  EXPECT_EQ(report, "Quendrix starts at every login: wrote " + entry + ".\n");
  const std::string text = Read(entry);
  EXPECT_NE(text.find("\nExec=/usr/bin/quendrix --ini \"" + home / "my rules.INI" + "\"\n"), std::string::npos) << text;
  if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
    EXPECT_EQ(std::system(("desktop-file-validate '" + entry + "'").c_str()), 0);
  }

  ASSERT_EQ(SetAutostart(false, entry, "", std::nullopt, report), 0);
  EXPECT_EQ(report, "Removed the autostart entry " + entry + ".\n");
  EXPECT_FALSE(std::filesystem::exists(entry));
  ASSERT_EQ(SetAutostart(false, entry, "", std::nullopt, report), 0);
  EXPECT_EQ(report, "There is no autostart entry " + entry + ".\n");
}

TEST(Autostart, AFolderThatCannotBeMadeIsReported) {
  ScratchDirectory home;
  std::ofstream(home / "config") << "a file where the folder should be";
  std::string report;
  const std::string entry = AutostartEntryPath({home / "config", home.Path()});
  EXPECT_EQ(SetAutostart(true, entry, "/usr/bin/quendrix", std::nullopt, report), 1);
  EXPECT_EQ(report.rfind("quendrix: cannot make the folder of " + entry + ": ", 0), 0u) << report;
}

}  // namespace
}  // namespace quendrix::linuxqt
