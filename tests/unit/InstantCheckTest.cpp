// The event path as the program wires it: reported windows are checked at
// once while a tick would act, and only then; [Control] Instant=0 leaves the
// tick alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/TQuendrixp.h"
#include "fakes/FakeDesktop.h"
#include "fakes/FakePlatform.h"
#include "fakes/TempDirectory.h"
#include "shell/Program.h"
#include "shell/Tmx1.h"

namespace quendrix {
namespace {

using Log = std::vector<std::string>;

constexpr WindowHandle kAdvert = 0x700;

class InstantCheckTest : public ::testing::Test {
 protected:
  InstantCheckTest() : platform(desktop, ProgramDirectory()) {}

  std::string ProgramDirectory() const {
    std::string root = dir.Path("");
    root.pop_back();
    return root;
  }
  std::string IniPath() const { return dir.Path("Quendrix.INI"); }
  // A start with one closing entry, a tick every 5 s and a start delay of 1 s.
  void Start(const std::string& control = "") {
    WriteWholeFile(IniPath(), "[Common]\r\n1=x|advert\r\n[Control]\r\nWait=5000\r\nStartWait=1\r\n" + control);
    ASSERT_TRUE(program.Start());
  }
  Tmx1& form() { return *program.module().mx1; }
  // An advert window opens and is reported; the pass of the event loop ends.
  void OpenAdvert(WindowHandle window = kAdvert) {
    desktop.AddWindow(window, "advert " + std::to_string(window));
    platform.events.Report(window);
    platform.events.RunPass();
  }
  Log Closes() const { return desktop.Calls({"PostCloseRequest"}); }

  TempDirectory dir;
  FakeDesktop desktop;
  FakePlatform platform;
  Program program{platform};
};

TEST_F(InstantCheckTest, ReportedWindowIsClosedAtOnceOnceTheStartDelayHasPassedAndNotAgainByTheTick) {
  Start();
  ASSERT_TRUE(platform.events.Watching());
  OpenAdvert(0x701);
  EXPECT_EQ(Closes(), Log{}) << "during the start delay";

  platform.clock.Advance(1000);
  ASSERT_TRUE(form().Aktiv1.Checked);
  OpenAdvert();
  EXPECT_EQ(Closes(), (Log{"PostCloseRequest(1792)"})) << "long before the tick at 5 s";

  platform.clock.Advance(4000);  // the first tick: the window reported early, then the other one
  EXPECT_EQ(Closes(), (Log{"PostCloseRequest(1792)", "PostCloseRequest(1793)"}));
}

TEST_F(InstantCheckTest, NothingIsCheckedAtEventsWhileATickWouldNotAct) {
  Start();
  platform.clock.Advance(1000);
  form().Aktiv1.OnClick();  // Active off
  OpenAdvert();
  EXPECT_EQ(Closes(), Log{}) << "Active off";
  form().Aktiv1.OnClick();

  platform.dialog.whileModal = [&] {
    OpenAdvert();
    EXPECT_EQ(Closes(), Log{}) << "the dialog is open and the check timer stopped";
    program.module().Quendrixp->Button4.OnClick();
  };
  form().Parameterladen1.OnClick();

  OpenAdvert();
  EXPECT_EQ(Closes(), (Log{"PostCloseRequest(1792)"}));
}

TEST_F(InstantCheckTest, CheckRateZeroMeansNoChecksAtEventsEither) {
  WriteWholeFile(IniPath(), "[Common]\r\n1=x|advert\r\n[Control]\r\nWait=0\r\nStartWait=0\r\n");
  ASSERT_TRUE(program.Start());
  form().Aktiv1.OnClick();
  OpenAdvert();
  EXPECT_EQ(Closes(), Log{});
}

TEST_F(InstantCheckTest, InstantZeroLeavesWindowsToTheTickAndOutlivesASave) {
  Start("Instant=0\r\n");
  EXPECT_FALSE(platform.events.Watching());
  platform.clock.Advance(1000);
  OpenAdvert();
  EXPECT_EQ(Closes(), Log{});
  platform.clock.Advance(4000);
  EXPECT_EQ(Closes(), (Log{"PostCloseRequest(1792)"}));

  platform.dialog.whileModal = [&] { program.module().Quendrixp->Button3.OnClick(); };  // OK saves
  form().Parameterladen1.OnClick();
  EXPECT_NE(ReadWholeFile(IniPath()).find("Instant=0"), std::string::npos);
  EXPECT_FALSE(platform.events.Watching());

  // A hand edit takes effect at the next load, as every other setting does.
  const std::string saved = ReadWholeFile(IniPath());
  WriteWholeFile(IniPath(), saved.substr(0, saved.find("Instant=0")) + saved.substr(saved.find("Instant=0") + 11));
  platform.dialog.whileModal = [&] { program.module().Quendrixp->Button4.OnClick(); };
  form().Parameterladen1.OnClick();
  EXPECT_TRUE(platform.events.Watching());
}

TEST_F(InstantCheckTest, StoppingTheProgramStopsTheEvents) {
  Start();
  ASSERT_TRUE(platform.events.Watching());
  program.Stop();
  EXPECT_FALSE(platform.events.Watching());
}

}  // namespace
}  // namespace quendrix
