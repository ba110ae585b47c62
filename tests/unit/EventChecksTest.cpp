#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StringList.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDesktop.h"
#include "fakes/FakeWindowEvents.h"
#include "ui/Application.h"
#include "watcher/EventChecks.h"
#include "watcher/Watcher.h"

namespace quendrix {
namespace {

using Log = std::vector<std::string>;

class NoMessageBoxes : public MessageBoxService {
 public:
  void ShowMessage(const std::string&, const std::string&, MessageKind) override {}
};

constexpr WindowHandle kAppHandle = 1;

// The watcher with the event path on top, as the main form wires them; `due`
// stands for the Active state with a running check timer.
class EventChecksTest : public ::testing::Test {
 protected:
  EventChecksTest() {
    desktop.AddWindow(kAppHandle, "Quendrix").visible = false;
    events.Watch(&checks);
  }

  void AddEntry(const std::string& letters, const std::string& fragment) {
    opCodes.Add(letters);
    titles.Add(fragment);
  }
  void Tick() { watcher.CheckAllWindows(); }
  Log TakeCalls(std::initializer_list<std::string_view> names) {
    Log calls = desktop.Calls(names);
    desktop.log.clear();
    return calls;
  }
  Log TakeActions() { return TakeCalls({"PostCloseRequest", "ShowWindow", "SetForegroundWindow"}); }

  FakeDesktop desktop;
  FakeWindowEvents events;
  StringList opCodes;
  StringList titles;
  NoMessageBoxes boxes;
  Application application{boxes};
  Watcher watcher{desktop, OsVersion{2, 5, 1}, opCodes, titles};
  FakeClock clock;
  bool due = true;
  EventChecks checks{watcher, events, application, clock, [this] { return due; }};
};

TEST_F(EventChecksTest, ReportedWindowIsCheckedInThePassLikeATickAndTheTickThenLeavesItAlone) {
  AddEntry("x", "advert");
  AddEntry("m", "advert");
  desktop.AddWindow(10, "An Advert");
  desktop.AddWindow(11, "bystander");

  events.Report(10);
  EXPECT_EQ(TakeActions(), Log{}) << "nothing before the pass's flush";
  events.RunPass();
  EXPECT_EQ(TakeActions(), (Log{"PostCloseRequest(10)"})) << "the first entry records it, the second holds back";
  EXPECT_EQ(watcher.Handled().Items(), (std::vector<WindowHandle>{10}));

  Tick();
  EXPECT_EQ(TakeActions(), Log{});
  events.Report(10);
  events.RunPass();
  EXPECT_EQ(TakeActions(), Log{}) << "a later event of the same window does nothing either";
}

// A permanent entry acts at every check, and an event's check is one.
TEST_F(EventChecksTest, PermanentEntryActsAtTheEventAndAgainAtEveryTick) {
  AddEntry("xp", "advert");
  desktop.AddWindow(10, "advert");
  events.Report(10);
  events.RunPass();
  Tick();
  EXPECT_EQ(TakeActions(), (Log{"PostCloseRequest(10)", "PostCloseRequest(10)"}));
  EXPECT_TRUE(watcher.Handled().Items().empty());
}

TEST_F(EventChecksTest, RetitledWindowIsCheckedUnderItsNewTitle) {
  AddEntry("x", "advert");
  FakeWindow& window = desktop.AddWindow(10, "loading");
  events.Report(10);
  events.RunPass();
  EXPECT_EQ(TakeActions(), Log{});
  clock.Advance(EventChecks::kQuietPeriod);
  window.title = "advert now";
  events.Report(10);
  events.RunPass();
  EXPECT_EQ(TakeActions(), (Log{"PostCloseRequest(10)"}));
}

// A window that keeps changing is checked through events at most about once
// per quiet period: the first report at once, what comes meanwhile at the
// period's end, with the title it has then. Other windows are not held.
TEST_F(EventChecksTest, AWindowThatKeepsChangingIsCheckedOncePerQuietPeriod) {
  AddEntry("x", "advert");
  FakeWindow& busy = desktop.AddWindow(10, "loading 0");
  desktop.AddWindow(11, "an advert");
  events.Report(10);
  events.RunPass();
  for (int i = 1; i <= 50; ++i) {  // 500 titles a second for 100 ms
    busy.title = "loading " + std::to_string(i);
    events.Report(10);
    events.RunPass();
    if (i == 25) {
      events.Report(11);
      events.RunPass();
      EXPECT_EQ(desktop.Calls({"PostCloseRequest"}), (Log{"PostCloseRequest(11)"})) << "another window is not held";
    }
    clock.Advance(2);
  }
  busy.title = "now an advert";
  events.Report(10);
  events.RunPass();
  EXPECT_EQ(desktop.Calls({"PostCloseRequest"}), (Log{"PostCloseRequest(11)"})) << "held to the period's end";
  EXPECT_EQ(events.quietLog, (Log{"quiet 10", "resume 10", "quiet 10"}))
      << "the platform may spare the reports of a held window until its check";
  clock.Advance(EventChecks::kQuietPeriod);
  EXPECT_EQ(desktop.Calls({"PostCloseRequest"}), (Log{"PostCloseRequest(11)", "PostCloseRequest(10)"}));
  EXPECT_EQ(events.quietLog.back(), "resume 10");
  int titleReads = 0;
  for (const std::string& call : desktop.log) titleReads += call == "GetWindowText(10)";
  EXPECT_EQ(titleReads, 3) << "at the first report, at the first period's end, at the second's";

  clock.Advance(10 * EventChecks::kQuietPeriod);
  EXPECT_EQ(clock.ArmedCount(), 0u) << "with nothing held the timer rests";
}

TEST_F(EventChecksTest, BurstWithinOnePassIsOneCheckPerWindowInTheOrderFirstReported) {
  AddEntry("mp", "advert");
  desktop.AddWindow(10, "advert a");
  desktop.AddWindow(11, "advert b");
  for (int i = 0; i < 1000; ++i) {
    events.Report(11);
    events.Report(10);
  }
  EXPECT_EQ(events.flushesAsked, 1);
  events.RunPass();
  EXPECT_EQ(TakeCalls({"GetWindowText", "ShowWindow"}),
            (Log{"GetWindowText(11)", "ShowWindow(11, Maximize)", "GetWindowText(10)",
                 "ShowWindow(10, Maximize)"}));

  clock.Advance(EventChecks::kQuietPeriod);
  events.Report(10);
  events.RunPass();
  EXPECT_EQ(events.flushesAsked, 2) << "the next pass gathers anew";
  EXPECT_EQ(TakeActions(), (Log{"ShowWindow(10, Maximize)"}));
}

TEST_F(EventChecksTest, NothingIsGatheredOrCheckedWhileChecksAreNotDue) {
  AddEntry("x", "advert");
  desktop.AddWindow(10, "advert");
  due = false;
  events.Report(10);
  EXPECT_EQ(events.flushesAsked, 0);
  EXPECT_EQ(desktop.log, Log{});

  due = true;
  events.Report(10);
  due = false;  // switched off before the pass ended
  events.RunPass();
  EXPECT_EQ(desktop.log, Log{});
  EXPECT_TRUE(watcher.Handled().Items().empty());
}

TEST_F(EventChecksTest, VanishedAndUntitledWindowsCostOneTitleReadAndNoAction) {
  AddEntry("x", "");
  AddEntry("x", "a");
  desktop.AddWindow(10, "a window");
  desktop.Destroy(10);
  desktop.AddWindow(11, " \t ");
  events.Report(10);
  events.Report(11);
  events.Report(0);
  events.RunPass();
  EXPECT_EQ(desktop.log, (Log{"GetWindowText(10)", "GetWindowText(11)"}));
  EXPECT_TRUE(watcher.Handled().Items().empty());
}

// Handles are used again once their window is gone (X11 hands a new client
// the identifiers of one that left). A window that is new under a handle is
// checked, whatever was recorded of the window before it.
TEST_F(EventChecksTest, NewWindowUnderAHandleOfAHandledOneIsCheckedAfresh) {
  AddEntry("x", "advert");
  desktop.AddWindow(10, "advert one");
  events.Report(10);
  events.RunPass();
  // The window went and another came under its handle before a tick ran.
  desktop.Find(10)->title = "advert two";
  due = false;  // whatever the state, the record goes
  events.ReportCreated(10);
  EXPECT_TRUE(watcher.Handled().Items().empty());
  due = true;
  events.Report(10);
  events.RunPass();
  EXPECT_EQ(TakeActions(), (Log{"PostCloseRequest(10)", "PostCloseRequest(10)"}));
}

// What the check reports as its origin, for a record of what was done.
class OriginDesktop : public FakeDesktop {
 public:
  explicit OriginDesktop(const Watcher*& watcher) : watcher_(watcher) {}
  void PostCloseRequest(WindowHandle window) override {
    origins.push_back(watcher_->Origin());
    FakeDesktop::PostCloseRequest(window);
  }
  std::vector<CheckOrigin> origins;

 private:
  const Watcher*& watcher_;
};

TEST(EventChecksOrigin, ChecksTellWhetherATickOrAnEventMadeThem) {
  const Watcher* seen = nullptr;
  OriginDesktop desktop(seen);
  FakeWindowEvents events;
  StringList opCodes, titles;
  opCodes.Add("xp");
  titles.Add("advert");
  desktop.AddWindow(10, "advert");
  NoMessageBoxes boxes;
  Application application(boxes);
  Watcher watcher(desktop, OsVersion{}, opCodes, titles);
  seen = &watcher;
  FakeClock clock;
  EventChecks checks(watcher, events, application, clock, [] { return true; });
  events.Watch(&checks);

  watcher.CheckAllWindows();
  events.Report(10);
  events.RunPass();
  watcher.CheckAllWindows();
  EXPECT_EQ(desktop.origins, (std::vector<CheckOrigin>{CheckOrigin::Tick, CheckOrigin::Event, CheckOrigin::Tick}));
}

}  // namespace
}  // namespace quendrix
