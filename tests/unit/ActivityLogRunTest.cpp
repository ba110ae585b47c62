// The activity log in the running program: what a check does is logged and
// echoed, [Control] Log=0 keeps it quiet, and a log that cannot be written
// leaves the watch as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeDesktop.h"
#include "fakes/FakePlatform.h"
#include "fakes/TempDirectory.h"
#include "shell/Program.h"
#include "shell/Tmx1.h"

namespace quendrix {
namespace {

// Runs the real Program on a FakePlatform built on a FakeDesktop and a temporary program folder,
// then reads what the platform's in-memory log files and echo received.
class ActivityLogRunTest : public ::testing::Test {
 protected:
  ActivityLogRunTest() : platform(desktop, ProgramDirectory()) {}

  // Path("") ends in a separator; pop_back removes it so the folder is passed without one.
  std::string ProgramDirectory() const {
    std::string root = dir.Path("");
    root.pop_back();
    return root;
  }

  // Starts with one entry; the start delay switches Active on after the first
  // tick, and the second tick acts.
  void StartAndTick(const std::string& control) {
    // One entry, 1=xi|advert; Wait is the tick in milliseconds and StartWait the start delay in
    // seconds. The control text is appended inside [Control].
    WriteWholeFile(dir.Path("Quendrix.INI"), "[Common]\r\n1=xi|advert\r\n[Control]\r\nWait=1000\r\nStartWait=1\r\n" + control);
    ASSERT_TRUE(program.Start());
    // 2000 ms is enough for the start delay and the tick after it, as the comment above describes.
    platform.clock.Advance(2000);
  }
  // Splits the log file at newlines. A final piece without a newline is dropped, and a missing
  // file gives no lines.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    const auto file = platform.logs.files.find(MemoryLogFiles::kLogPath);
    if (file == platform.logs.files.end()) return lines;
    std::string::size_type begin = 0;
    for (auto end = file->second.find('\n'); end != std::string::npos; end = file->second.find('\n', begin)) {
      lines.push_back(file->second.substr(begin, end - begin));
      begin = end + 1;
    }
    return lines;
  }

  // Members are built in declaration order: dir and desktop must exist before platform is built
  // from them, and platform before program.
  TempDirectory dir;
  FakeDesktop desktop;
  FakePlatform platform;
  Program program{platform};
};

// The time stamp is the clock's; everything after it is fixed.
std::string AfterTime(const std::string& line) { return line.size() > 24 ? line.substr(24) : line; }

TEST_F(ActivityLogRunTest, EachOperationOfATickIsLoggedOnceAndEchoed) {
  // Only the window whose title contains "advert" matches the entry.
  desktop.AddWindow(0x500, "An advert");
  desktop.AddWindow(0x600, "Plain");
  StartAndTick("");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // Letter x leads to the close line and i to the minimize line, in that order, both for entry 1
  // and coming from a tick.
  EXPECT_EQ(AfterTime(lines[0]), "close window 0x00000500 \"An advert\" entry 1 \"advert\" tick");
  EXPECT_EQ(AfterTime(lines[1]), "minimize window 0x00000500 \"An advert\" entry 1 \"advert\" tick");
  // The echo receives every line, each with its newline.
  EXPECT_EQ(platform.logs.echoed, (std::vector<std::string>{lines[0] + "\n", lines[1] + "\n"}));

  platform.clock.Advance(1000);
  // A further tick finds the same window and writes nothing new.
  EXPECT_EQ(Lines().size(), 2u) << "the window was handled: nothing more happens to it";
}

TEST_F(ActivityLogRunTest, LogZeroWritesNothingAnywhere) {
  desktop.AddWindow(0x500, "An advert");
  StartAndTick("Log=0\r\n");
  // The entry still acts; only the logging is switched off.
  EXPECT_EQ(desktop.Calls({"PostCloseRequest"}).size(), 1u);
  EXPECT_TRUE(platform.logs.files.empty());
  EXPECT_TRUE(platform.logs.echoed.empty());
}

TEST_F(ActivityLogRunTest, ALogThatCannotBeWrittenIsToldOnceAndTheWatchGoesOn) {
  // Appends fail from the start, so both ticks below write nothing.
  platform.logs.appendFails = true;
  desktop.AddWindow(0x500, "An advert");
  StartAndTick("");
  desktop.AddWindow(0x700, "Another advert");
  platform.clock.Advance(1000);

  EXPECT_EQ(desktop.Calls({"PostCloseRequest"}).size(), 2u);
  int told = 0;
  for (const std::string& echoed : platform.logs.echoed)
    told += echoed.rfind("quendrix: ", 0) == 0 && echoed.find(MemoryLogFiles::kLogPath) != std::string::npos;
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(platform.boxes.shown.empty()) << "no box interrupts the watch";
  // The trouble is shown in the tool tip instead of a message box.
  EXPECT_EQ(program.module().mx1->TI1.ToolTip(), "Quendrix 1.1 [ACTIVE] - activity log cannot be written");

  platform.logs.appendFails = false;
  platform.clock.Advance(1000);
  desktop.AddWindow(0x800, "A third advert");
  platform.clock.Advance(1000);
  // The tool tip is refreshed explicitly before it is checked again.
  UpdateToolTip(program.module());
  EXPECT_EQ(program.module().mx1->TI1.ToolTip(), "Quendrix 1.1 [ACTIVE]") << "written again: all is well";
}

}  // namespace
}  // namespace quendrix
