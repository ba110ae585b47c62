#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "base/TextCase.h"
#include "fakes/FakeDesktop.h"
#include "watcher/FragmentMatcher.h"
#include "watcher/Watcher.h"

namespace quendrix {
namespace {

using Log = std::vector<std::string>;

constexpr WindowHandle kAppHandle = 1;
constexpr OsVersion kWindowsXp{2, 5, 1};

// What the tick does to windows, leaving out the questions it asks.
Log Actions(const FakeDesktop& desktop) {
  return desktop.Calls({"PostCloseRequest", "ShowWindow", "BringWindowToTop", "SetForegroundWindow",
                        "AttachThreadInput", "SetForegroundLockTimeout"});
}

class WatcherTest : public ::testing::Test {
 protected:
  explicit WatcherTest(OsVersion version = kWindowsXp)
      : watcher(desktop, Windows1252Case(), version, opCodes, titles) {
    desktop.AddWindow(kAppHandle, "Quendrix").visible = false;
  }

  void AddEntry(const std::string& letters, const std::string& fragment) {
    opCodes.Add(letters);
    titles.Add(fragment);
  }
  void Tick() { watcher.CheckAllWindows(); }
  std::vector<WindowHandle> Handled() const { return watcher.Handled().Items(); }
  Log TakeActions() {
    Log actions = Actions(desktop);
    desktop.log.clear();
    return actions;
  }

  FakeDesktop desktop;
  StringList opCodes;
  StringList titles;
  Watcher watcher;
};

// --- the tick's steps -------------------------------------------------------

TEST_F(WatcherTest, PrunesEveryGoneWindowInOnePassBeforeEnumerating) {
  AddEntry("", "w");
  for (WindowHandle w : {10u, 11u, 12u, 13u, 14u}) desktop.AddWindow(w, "W");
  Tick();
  ASSERT_EQ(Handled(), (std::vector<WindowHandle>{10, 11, 12, 13, 14}));
  for (WindowHandle w : {11u, 12u, 14u}) desktop.Destroy(w);  // neighbours and the last
  desktop.log.clear();

  Tick();
  EXPECT_EQ(Handled(), (std::vector<WindowHandle>{10, 13}));
  const Log prefix(desktop.log.begin(), desktop.log.begin() + 6);
  EXPECT_EQ(prefix, (Log{"IsWindow(10)", "IsWindow(11)", "IsWindow(12)", "IsWindow(13)",
                         "IsWindow(14)", "EnumWindows()"}));
}

TEST_F(WatcherTest, ExaminesHiddenWindowsAndTheProgramsOwn) {
  AddEntry("m", "quendrix");
  AddEntry("i", "hidden");
  desktop.AddWindow(20, "hidden tool").visible = false;
  Tick();
  EXPECT_EQ(TakeActions(), (Log{"ShowWindow(1, Maximize)", "ShowWindow(20, Minimize)"}));
}

TEST_F(WatcherTest, ReadsEachTitleIntoTheBufferWithLimit255AndAlwaysGoesOn) {
  desktop.AddWindow(20, "");
  desktop.AddWindow(21, "Advert");
  AddEntry("x", "advert");
  EXPECT_TRUE(watcher.CheckWindow(20));
  EXPECT_TRUE(watcher.CheckWindow(21));
  EXPECT_EQ(desktop.Calls({"GetWindowText"}), (Log{"GetWindowText(20, 255)", "GetWindowText(21, 255)"}));
  EXPECT_EQ(Actions(desktop), (Log{"PostCloseRequest(21)"}));
}

// --- titles and fragments ---------------------------------------------------

TEST_F(WatcherTest, EmptyAndBlankTitlesAreNeverActedOnNorRecorded) {
  AddEntry("m", " ");
  AddEntry("m", "\t");
  AddEntry("m", "\x01");
  desktop.AddWindow(20, "");
  desktop.AddWindow(21, "   ");
  desktop.AddWindow(22, " \t\r\n\x01\x1F ");
  Tick();
  EXPECT_EQ(TakeActions(), Log{});
  EXPECT_EQ(Handled(), std::vector<WindowHandle>{});
}

struct MatchCase {
  const char* title;
  const char* fragment;
  bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << '"' << c.title << "\" / \"" << c.fragment << '"';
}

class TitleMatchTest : public WatcherTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(TitleMatchTest, FragmentOccursInTrimmedUpperCasedTitle) {
  AddEntry("m", GetParam().fragment);
  desktop.AddWindow(20, GetParam().title);
  Tick();
  EXPECT_EQ(TakeActions(), GetParam().matches ? Log{"ShowWindow(20, Maximize)"} : Log{});
  EXPECT_EQ(Handled().size(), GetParam().matches ? 1u : 0u);
}

const std::string k300 = std::string(250, '.') + "WXYZ" + "LATER" + std::string(41, '.');

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleMatchTest,
    ::testing::Values(MatchCase{"Notepad", "note", true}, MatchCase{"MY NOTES", "note", true},
                      MatchCase{"Note", "notepad", false}, MatchCase{"  Editor  ", "editor", true},
                      MatchCase{"  Editor  ", " Editor", false}, MatchCase{"  Editor  ", "Editor ", false},
                      MatchCase{"My Editor", " Editor", true}, MatchCase{"Editor here", "Editor ", true},
                      MatchCase{"Editor", "", false}, MatchCase{"\tTab\x1F", "tab", true},
                      MatchCase{"a\tb", "A\tB", true}, MatchCase{" \xA0x\x7F ", "\xA0X\x7F", true},
                      MatchCase{"\xDC" "bersicht", "\xFC" "ber", true},
                      MatchCase{"Stra\xDF" "e", "STRA\xDF" "E", true},
                      MatchCase{k300.c_str(), "wxyz", true}, MatchCase{k300.c_str(), "ZL", false},
                      MatchCase{k300.c_str(), "later", false}));

TEST_F(WatcherTest, EntriesChangedBetweenTicksTakePartAtOnceInTheirNewOrder) {
  AddEntry("ip", "alpha");
  desktop.AddWindow(20, "beta alpha");
  Tick();
  EXPECT_EQ(TakeActions(), (Log{"ShowWindow(20, Minimize)"}));

  opCodes.Insert(0, "mp");
  titles.Insert(0, "BETA");
  Tick();
  EXPECT_EQ(TakeActions(), (Log{"ShowWindow(20, Maximize)", "ShowWindow(20, Minimize)"}));

  opCodes.Delete(1);
  titles.Delete(1);
  Tick();
  EXPECT_EQ(TakeActions(), (Log{"ShowWindow(20, Maximize)"}));

  titles.Delete(0);  // a new fragment under the same letters
  titles.Insert(0, "gamma");
  Tick();
  EXPECT_EQ(TakeActions(), Log{});
}

// --- once and permanent -----------------------------------------------------

TEST_F(WatcherTest, NonPermanentEntryActsOnceInTheWindowsLifetime) {
  AddEntry("m", "doc");
  desktop.AddWindow(20, "Doc");
  Tick();
  EXPECT_EQ(TakeActions(), (Log{"ShowWindow(20, Maximize)"}));
  desktop.Find(20)->title = "Doc (restored by the user)";
  Tick();
  EXPECT_EQ(TakeActions(), Log{});
  EXPECT_EQ(Handled(), (std::vector<WindowHandle>{20}));

  desktop.Destroy(20);
  Tick();
  EXPECT_EQ(Handled(), std::vector<WindowHandle>{});
}

TEST_F(WatcherTest, PermanentEntryActsOnEveryTickAndRecordsNothing) {
  AddEntry("mp", "doc");
  desktop.AddWindow(20, "Doc");
  for (int tick = 0; tick < 3; ++tick) {
    Tick();
    EXPECT_EQ(TakeActions(), (Log{"ShowWindow(20, Maximize)"})) << "tick " << tick;
  }
  EXPECT_EQ(Handled(), std::vector<WindowHandle>{});
}

TEST_F(WatcherTest, FirstNonPermanentEntryHoldsBackLaterOnes) {
  AddEntry("m", "doc");
  AddEntry("x", "doc");
  desktop.AddWindow(20, "Doc");
  Tick();
  Tick();
  EXPECT_EQ(TakeActions(), (Log{"ShowWindow(20, Maximize)"}));
}

TEST_F(WatcherTest, PermanentEntryDoesNotHoldBackALaterNonPermanentOne) {
  AddEntry("xp", "doc");
  AddEntry("m", "doc");
  desktop.AddWindow(20, "Doc");
  Tick();
  EXPECT_EQ(TakeActions(), (Log{"PostCloseRequest(20)", "ShowWindow(20, Maximize)"}));
  Tick();
  EXPECT_EQ(TakeActions(), (Log{"PostCloseRequest(20)"}));
}

class IdleLettersTest : public WatcherTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IdleLettersTest, EntryWithoutWorkingLettersStillRecordsTheWindow) {
  AddEntry(GetParam(), "doc");
  AddEntry("x", "doc");
  desktop.AddWindow(20, "Doc");
  Tick();
  Tick();
  EXPECT_EQ(TakeActions(), Log{});
  EXPECT_EQ(Handled(), (std::vector<WindowHandle>{20}));
}

INSTANTIATE_TEST_SUITE_P(Letters, IdleLettersTest, ::testing::Values("", "P", "M", "X?"));

TEST_F(WatcherTest, TwoWindowsWithTheSameTitleAreEachHandledOnce) {
  AddEntry("x", "werbung");
  desktop.AddWindow(21, "Werbung");
  desktop.AddWindow(20, "Werbung");
  Tick();
  Tick();
  EXPECT_EQ(TakeActions(), (Log{"PostCloseRequest(21)", "PostCloseRequest(20)"}));
  EXPECT_EQ(Handled(), (std::vector<WindowHandle>{20, 21}));
}

// --- letters ----------------------------------------------------------------

TEST_F(WatcherTest, LettersActInTheOrderTheyStandAndRepeat) {
  const struct {
    const char* letters;
    Log actions;
  } cases[] = {
      {"xx", {"PostCloseRequest(20)", "PostCloseRequest(20)"}},
      {"mi", {"ShowWindow(20, Maximize)", "ShowWindow(20, Minimize)"}},
      {"p m", {"ShowWindow(20, Maximize)"}},
      {"MIXF", {}},
      // minimized first, so bringing it to the front restores it
      {"if", {"ShowWindow(20, Minimize)", "ShowWindow(20, Restore)", "BringWindowToTop(20)", "SetForegroundWindow(20)"}},
      {"fi", {"BringWindowToTop(20)", "SetForegroundWindow(20)", "ShowWindow(20, Minimize)"}},
  };
  desktop.AddWindow(20, "Doc");
  for (const auto& c : cases) {
    desktop.Find(20)->iconic = false;
    desktop.foreground = 0;
    desktop.log.clear();
    watcher.ApplyOperations(20, c.letters);
    EXPECT_EQ(desktop.Calls({"PostCloseRequest", "ShowWindow", "BringWindowToTop", "SetForegroundWindow"}), c.actions)
        << c.letters;
  }
}

// --- bringing a window to the front ---------------------------------------------

constexpr WindowHandle kTarget = 5;
constexpr WindowHandle kFront = 7;

class ForegroundTest : public WatcherTest {
 protected:
  explicit ForegroundTest(OsVersion version = kWindowsXp) : WatcherTest(version) {
    desktop.AddWindow(kTarget, "Target").threadId = 50;
    desktop.AddWindow(kFront, "Front").threadId = 70;
    desktop.foreground = kFront;
  }
};

// What bringing a window to the front does, in order, leaving out the
// questions it asks on the way.
Log FrontSteps(const FakeDesktop& desktop) {
  return desktop.Calls(
      {"ShowWindow", "AttachThreadInput", "BringWindowToTop", "SetForegroundWindow", "SetForegroundLockTimeout"});
}

const Log kJoin{"AttachThreadInput(50, 70, true)"};
const Log kAttachSteps{"AttachThreadInput(50, 70, true)", "BringWindowToTop(5)", "SetForegroundWindow(5)",
                       "AttachThreadInput(50, 70, false)"};
const Log kDirectSteps{"BringWindowToTop(5)", "SetForegroundWindow(5)"};

struct RouteCase {
  OsVersion version;
  bool attach;
};

class RouteTest : public ForegroundTest, public ::testing::WithParamInterface<RouteCase> {
 protected:
  RouteTest() : ForegroundTest(GetParam().version) {}
};

TEST_P(RouteTest, VersionChoosesTheRoute) {
  watcher.ForceForeground(kTarget);
  EXPECT_EQ(FrontSteps(desktop), GetParam().attach ? kAttachSteps : kDirectSteps);
  EXPECT_EQ(desktop.foreground, kTarget);
}

INSTANTIATE_TEST_SUITE_P(Versions, RouteTest,
                         ::testing::Values(RouteCase{{0, 0, 0}, false},   // version unknown
                                           RouteCase{{1, 4, 0}, false},   // Windows 95
                                           RouteCase{{1, 4, 10}, true},   // Windows 98
                                           RouteCase{{1, 4, 90}, true},   // Windows Me
                                           RouteCase{{1, 5, 0}, true},
                                           RouteCase{{1, 3, 99}, false},
                                           RouteCase{{2, 3, 51}, false},  // NT 3.51
                                           RouteCase{{2, 4, 0}, false},   // NT 4.0
                                           RouteCase{{2, 4, 90}, false},
                                           RouteCase{{2, 5, 0}, true},    // 2000
                                           RouteCase{{2, 10, 0}, true},
                                           RouteCase{{3, 5, 0}, false},   // another platform id
                                           RouteCase{{0, 6, 1}, false}));

TEST_F(ForegroundTest, AlreadyInFrontDoesNothing) {
  desktop.foreground = kTarget;
  watcher.ForceForeground(kTarget);
  EXPECT_EQ(FrontSteps(desktop), Log{});
  EXPECT_EQ(desktop.foreground, kTarget);
}

TEST_F(ForegroundTest, MinimizedForegroundWindowIsRestoredOnly) {
  desktop.foreground = kTarget;
  desktop.Find(kTarget)->iconic = true;
  watcher.ForceForeground(kTarget);
  EXPECT_EQ(FrontSteps(desktop), (Log{"ShowWindow(5, Restore)"}));
  EXPECT_FALSE(desktop.Find(kTarget)->iconic);
}

const Log kFallbackSteps{"SetForegroundLockTimeout(0)", "BringWindowToTop(5)", "SetForegroundWindow(5)",
                         "SetForegroundLockTimeout(200000)"};

Log Concat(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ForegroundTest, JoinedButStillBehindFallsBackToLiftingTheLock) {
  desktop.foregroundPolicy = ForegroundPolicy::OnlyWhenLockTimeoutIsZero;
  watcher.ForceForeground(kTarget);
  EXPECT_EQ(FrontSteps(desktop), Concat(kAttachSteps, kFallbackSteps));
  EXPECT_EQ(desktop.foreground, kTarget);
  EXPECT_EQ(desktop.lockTimeout, 200000u);
}

TEST_F(ForegroundTest, JoiningRefusedFallsBackAtOnceWithoutSeparating) {
  desktop.attachSucceeds = false;
  desktop.foregroundPolicy = ForegroundPolicy::Refuse;
  watcher.ForceForeground(kTarget);
  EXPECT_EQ(FrontSteps(desktop), Concat(kJoin, kFallbackSteps));
  EXPECT_EQ(desktop.foreground, kFront);
  EXPECT_EQ(desktop.lockTimeout, 200000u);
}

TEST_F(ForegroundTest, UnreadableLockTimeoutIsLeftAloneButTheWindowIsStillRaised) {
  desktop.attachSucceeds = false;
  desktop.lockTimeoutReadFails = true;
  desktop.lockTimeout = 1234;
  watcher.ForceForeground(kTarget);
  EXPECT_EQ(FrontSteps(desktop), Concat(kJoin, kDirectSteps));
  EXPECT_EQ(desktop.lockTimeout, 1234u);
}

TEST_F(ForegroundTest, NoForegroundWindowStillTriesToJoin) {
  desktop.foreground = 0;
  watcher.ForceForeground(kTarget);
  EXPECT_EQ(desktop.Calls({"AttachThreadInput"}),
            (Log{"AttachThreadInput(50, 0, true)", "AttachThreadInput(50, 0, false)"}));
  EXPECT_EQ(desktop.foreground, kTarget);
}

// --- the matcher against the plain rule ---------------------------------------

std::vector<int> NaiveMatches(const std::vector<std::string>& fragments, const std::string& text) {
  const TextCase& textCase = Windows1252Case();
  std::vector<int> entries;
  for (std::size_t i = 0; i < fragments.size(); ++i)
    if (!fragments[i].empty() && textCase.Upper(text).find(textCase.Upper(fragments[i])) != std::string::npos)
      entries.push_back(static_cast<int>(i));
  return entries;
}

std::string RandomText(std::mt19937& random, const std::string& alphabet, std::size_t maxLength) {
  std::string text(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), ' ');
  for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
  return text;
}

TEST(FragmentMatcher, FindsExactlyWhatThePlainSearchFinds) {
  // Small alphabets, so that fragments overlap, nest and repeat; both cases
  // of letters, blanks, control bytes and bytes above 0x7F with and without
  // a case partner (\xFF's upper case is \x9F).
  const std::string alphabets[] = {"aB", "AbB \xC4\xE4", std::string("A \x01\x80\xFF\x9F\xC4" "b\0", 9),
                                   "abcdefghij -"};
  // From only the root in full rows, through some, to all states.
  const std::size_t denseBudgets[] = {0, 300, FragmentMatcher::kDefaultDenseCells};
  std::mt19937 random(20240607);
  for (int round = 0; round < 400; ++round) {
    const std::string& alphabet = alphabets[round % 4];
    std::vector<std::string> fragments(std::uniform_int_distribution<int>(0, 40)(random));
    for (std::string& fragment : fragments) fragment = RandomText(random, alphabet, round % 3 == 0 ? 12 : 5);
    std::vector<std::string> texts;
    for (int t = 0; t < 20; ++t) texts.push_back(RandomText(random, alphabet, round % 2 ? 80 : 254));
    for (std::size_t budget : denseBudgets) {
      FragmentMatcher matcher(budget);
      matcher.Build(fragments, Windows1252Case());
      std::vector<int> found;
      for (const std::string& text : texts) {
        matcher.Find(text, found);
        ASSERT_EQ(found, NaiveMatches(fragments, text)) << "round " << round << " budget " << budget;
      }
    }
  }
}

TEST(FragmentMatcher, RebuildForgetsTheOldFragments) {
  FragmentMatcher matcher;
  std::vector<int> found;
  matcher.Build({"advert", "Werbung"}, Windows1252Case());
  matcher.Find("WERBUNG advert", found);
  EXPECT_EQ(found, (std::vector<int>{0, 1}));
  matcher.Build({"", "advert"}, Windows1252Case());
  matcher.Find("WERBUNG advert", found);
  EXPECT_EQ(found, (std::vector<int>{1}));
  matcher.Build({}, Windows1252Case());
  matcher.Find("WERBUNG advert", found);
  EXPECT_EQ(found, std::vector<int>{});
}

}  // namespace
}  // namespace quendrix
