#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "base/UnicodeCase.h"
#include "fakes/FakeDesktop.h"
#include "watcher/FragmentMatcher.h"
#include "watcher/Watcher.h"

namespace quendrix {
namespace {

using namespace std::string_view_literals;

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
      : watcher(desktop, version, opCodes, titles) {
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

TEST_F(WatcherTest, ReadsEachTitleOnceAndAlwaysGoesOn) {
  desktop.AddWindow(20, "");
  desktop.AddWindow(21, "Advert");
  AddEntry("x", "advert");
  EXPECT_TRUE(watcher.CheckWindow(20));
  EXPECT_TRUE(watcher.CheckWindow(21));
  EXPECT_EQ(desktop.Calls({"GetWindowText"}), (Log{"GetWindowText(20)", "GetWindowText(21)"}));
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
  std::string_view title;
  const char* fragment;
  bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << '"';
  for (char ch : c.title) *out << (ch == '\0' ? std::string("\\0") : std::string(1, ch));
  *out << "\" / \"" << c.fragment << '"';
}

class TitleMatchTest : public WatcherTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(TitleMatchTest, FoldedFragmentOccursInTrimmedFoldedTitle) {
  AddEntry("m", GetParam().fragment);
  desktop.AddWindow(20, std::string(GetParam().title));
  Tick();
  EXPECT_EQ(TakeActions(), GetParam().matches ? Log{"ShowWindow(20, Maximize)"} : Log{});
  EXPECT_EQ(Handled().size(), GetParam().matches ? 1u : 0u);
}

// The same among forty more entries of four bytes and more, which take the
// sieve: it searches most titles before their case is folded.
TEST_P(TitleMatchTest, FoldedFragmentOccursInTrimmedFoldedTitleAmongManyEntries) {
  for (int n = 0; n < 40; ++n) AddEntry("", "qqqq" + std::to_string(n));
  AddEntry("m", GetParam().fragment);
  desktop.AddWindow(20, std::string(GetParam().title));
  Tick();
  EXPECT_EQ(TakeActions(), GetParam().matches ? Log{"ShowWindow(20, Maximize)"} : Log{});
  EXPECT_EQ(Handled().size(), GetParam().matches ? 1u : 0u);
}

// Titles of more than 254 UTF-16 units: the system's own call leaves 254,
// and a character that does not fit whole is left out whole.
const std::string k300 = std::string(250, '.') + "WXYZ" + "LATER" + std::string(41, '.');
const std::string kUmlautLast = std::string(253, 'a') + "ä" + "bc";       // ä is unit 254
const std::string kEmojiAcross = std::string(253, 'a') + "😀" + "bc";     // 😀 would be units 254 and 255
const std::string kEmojiLast = std::string(252, 'a') + "😀" + "bc";       // 😀 is units 253 and 254
const std::string kCjk255 = [] {
  std::string title;
  for (int i = 0; i < 254; ++i) title += "新";
  return title + "闻";
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleMatchTest,
    ::testing::Values(MatchCase{"Notepad", "note", true}, MatchCase{"MY NOTES", "note", true},
                      MatchCase{"Note", "notepad", false}, MatchCase{"  Editor  ", "editor", true},
                      MatchCase{"  Editor  ", " Editor", false}, MatchCase{"  Editor  ", "Editor ", false},
                      MatchCase{"My Editor", " Editor", true}, MatchCase{"Editor here", "Editor ", true},
                      MatchCase{"Editor", "", false}, MatchCase{"\tTab\x1F", "tab", true},
                      MatchCase{"a\tb", "A\tB", true}, MatchCase{" \u00A0x\x7F ", "\u00A0X\x7F", true},
                      MatchCase{k300.c_str(), "wxyz", true}, MatchCase{k300.c_str(), "ZL", false},
                      MatchCase{k300.c_str(), "later", false},
                      // A title ends at its first zero, wherever it stands.
                      MatchCase{"Werbung\0advert"sv, "werbung", true}, MatchCase{"Werbung\0advert"sv, "advert", false},
                      MatchCase{"  \0advert"sv, "advert", false}, MatchCase{"ÄRGER\0x"sv, "ärger", true},
                      MatchCase{"ä\0ä"sv, "ää", false}));

// Every script, through the same fold on both sides.
INSTANTIATE_TEST_SUITE_P(
    Scripts, TitleMatchTest,
    ::testing::Values(
        // German: umlauts in both cases; full folding makes ß and ss (and ẞ)
        // the same, so "Masse" and "Maße" are one text as well.
        MatchCase{"Übersicht", "über", true}, MatchCase{"ärger", "ÄRGER", true},
        MatchCase{"öde Gegend", "ÖDE", true}, MatchCase{"Straße", "STRASSE", true},
        MatchCase{"STRASSE", "straße", true}, MatchCase{"STRAẞE", "Straße", true},
        MatchCase{"Masse", "Maße", true}, MatchCase{"Strase", "straße", false},
        // Turkish: no Turkic mappings. I and i are a pair, İ folds to i with a
        // combining dot, the dotless ı has no partner.
        MatchCase{"ISTANBUL", "istanbul", true}, MatchCase{"İSTANBUL", "İstanbul", true},
        MatchCase{"istanbul", "İstanbul", false}, MatchCase{"ılık", "ILIK", false},
        MatchCase{"ILIK", "ılık", false}, MatchCase{"Ilık", "ilık", true},
        // Greek: capital, small and final sigma are one letter.
        MatchCase{"ΟΔΟΣ", "οδος", true}, MatchCase{"οδοσ", "ΟΔΟΣ", true}, MatchCase{"Σίσυφος", "ΣΊΣΥΦΟΣ", true},
        // Cyrillic.
        MatchCase{"Реклама новая", "РЕКЛАМА", true}, MatchCase{"ЁЛКА", "ёлка", true},
        MatchCase{"новости", "реклама", false},
        // CJK has no case; a fragment in another script never matches it.
        MatchCase{"新闻新闻新闻新闻.txt – Notepad", "реклама", false},
        MatchCase{"新闻新闻新闻新闻.txt – Notepad", "新闻.TXT", true}, MatchCase{"新闻", "新闽", false},
        // Emoji, and neighbours that differ in their last byte only.
        MatchCase{"Party 🎉 time", "🎉 TIME", true}, MatchCase{"😀", "😃", false},
        // Combining marks are characters of their own: no normalisation.
        MatchCase{"CAFÉ", "café", true}, MatchCase{"CAFE\u0301", "cafe\u0301", true},
        MatchCase{"cafe\u0301", "café", false}, MatchCase{"cafe\u0301", "cafe", true},
        // The 254-unit cut never splits a character.
        MatchCase{kUmlautLast.c_str(), "aÄ", true}, MatchCase{kUmlautLast.c_str(), "äb", false},
        MatchCase{kUmlautLast.c_str(), "AAAÄ", true}, MatchCase{kUmlautLast.c_str(), "Äbc", false},
        MatchCase{kEmojiAcross.c_str(), "😀", false}, MatchCase{kEmojiAcross.c_str(), "aaa", true},
        MatchCase{kEmojiLast.c_str(), "a😀", true}, MatchCase{kEmojiLast.c_str(), "😀b", false},
        MatchCase{kCjk255.c_str(), "新新", true}, MatchCase{kCjk255.c_str(), "闻", false}));

// A character that cannot be read (a byte that is not UTF-8, or the U+FFFD
// a backend gives for one) matches nothing: not a "?", not another such
// character, not itself.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, TitleMatchTest,
    ::testing::Values(MatchCase{"abc\xE9" "def", "abc?def", false}, MatchCase{"abc\xE9" "def", "?", false},
                      MatchCase{"abc\xE9" "def", "DEF", true}, MatchCase{"x\uFFFDy", "x\uFFFDy", false},
                      MatchCase{"x\uFFFDy", "\uFFFD", false}, MatchCase{"x\xFFy", "x\xFFy", false},
                      MatchCase{"x\xC3y", "x\xC3y", false}, MatchCase{"\xFF\xFE", "?", false},
                      MatchCase{"??", "?", true}));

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

// The plain rule: fold both, then search the fragment in the title.
std::vector<int> NaiveMatches(const std::vector<std::string>& fragments, const std::string& text) {
  std::vector<int> entries;
  for (std::size_t i = 0; i < fragments.size(); ++i)
    if (!fragments[i].empty() && FoldCase(text).find(FoldCase(fragments[i])) != std::string::npos)
      entries.push_back(static_cast<int>(i));
  return entries;
}

// Characters, not bytes, drawn from the alphabet.
std::string RandomText(std::mt19937& random, const std::vector<std::string>& alphabet, std::size_t maxLength) {
  std::string text;
  for (std::size_t n = std::uniform_int_distribution<std::size_t>(0, maxLength)(random); n > 0; --n)
    text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
  return text;
}

std::vector<std::string> Folded(const std::vector<std::string>& texts) {
  std::vector<std::string> folded;
  for (const std::string& text : texts) folded.push_back(FoldCase(text));
  return folded;
}

TEST(FragmentMatcher, FindsExactlyWhatThePlainSearchFinds) {
  // Small alphabets, so that fragments overlap, nest and repeat: both cases
  // of letters, blanks, control bytes and the zero byte; letters whose folds
  // differ in length (ß, ẞ, ss; the Kelvin sign and k; İ and i) or share
  // their lead bytes (Σ σ ς, Ä ä, and the emoji).
  const std::vector<std::string> alphabets[] = {
      {"a", "B"},
      {"A", "b", "B", " ", "Ä", "ä"},
      {"A", " ", "\x01", "ß", "ẞ", "s", "S", "\u212A", "k", "b", std::string(1, '\0')},
      {"Σ", "σ", "ς", "İ", "i", "I", "\u0307", "😀", "😃", "新", "-"},
      {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", " ", "-"}};
  // From only the root in full rows, through some, to all states.
  const std::size_t denseBudgets[] = {0, 300, FragmentMatcher::kDefaultDenseCells};
  std::mt19937 random(20240607);
  std::map<FragmentMatcher::Search, int> searches;
  for (int round = 0; round < 600; ++round) {
    const std::vector<std::string>& alphabet = alphabets[round % std::size(alphabets)];
    // A third of the rounds a few fragments of three bytes or more, as the
    // search by anchors takes them; a third more fragments of four bytes or
    // more, as the sieve takes them; else any number of any length.
    const int kind = round % 3;
    const std::size_t shortest = kind == 0 ? AnchorSearch::kAnchorLength : kind == 1 ? kGramLength : 0;
    std::vector<std::string> fragments(std::uniform_int_distribution<int>(kind == 0 ? 1 : kind == 1 ? 9 : 0,
                                                                          kind == 0 ? 8 : 40)(random));
    for (std::string& fragment : fragments) {
      do fragment = RandomText(random, alphabet, round % 4 < 2 ? 12 : 5);
      while (FoldCase(fragment).size() < shortest);
    }
    // Texts that hold some of the fragments, or parts of them, and texts
    // drawn at random.
    std::vector<std::string> texts;
    for (int t = 0; t < 20; ++t) {
      texts.push_back(RandomText(random, alphabet, round % 2 ? 80 : 254));
      if (t % 2 == 0 && !fragments.empty())
        texts.back() += fragments[random() % fragments.size()] + RandomText(random, alphabet, 40);
    }
    for (std::size_t budget : denseBudgets) {
      FragmentMatcher matcher(budget);
      matcher.Build(Folded(fragments));
      ++searches[matcher.UsedSearch()];
      std::vector<int> found;
      for (const std::string& text : texts) {
        matcher.Find(FoldCase(text), found);
        ASSERT_EQ(found, NaiveMatches(fragments, text)) << "round " << round << " budget " << budget;
      }
    }
  }
  // Each search had its share of the rounds.
  EXPECT_GT(searches[FragmentMatcher::Search::Anchors], 300);
  EXPECT_GT(searches[FragmentMatcher::Search::Automaton], 300);
  if (WidestGramVectors() != GramVectors::kNone) {
    EXPECT_GT(searches[FragmentMatcher::Search::Sieve], 200);
  }
}

TEST(FragmentMatcher, FindsEveryFragmentInATextTooBusyForTheSieve) {
  // More places to compare than the sieve takes: the automaton scans the
  // text instead, and still finds the fragment that stands only at its end.
  std::vector<std::string> fragments;
  for (int i = 0; i < 12; ++i) fragments.push_back("entry" + std::to_string(i));
  std::string text;
  for (std::size_t n = 0; n <= GramSieve::kMaxCandidates; ++n) text += "entry3 ";
  text += "entry11";
  FragmentMatcher matcher;
  matcher.Build(fragments);
  std::vector<int> found;
  matcher.Find(text, found);
  EXPECT_EQ(found, (std::vector<int>{1, 3, 11}));  // entry1 stands in entry11
}

TEST(FragmentMatcher, RebuildForgetsTheOldFragments) {
  FragmentMatcher matcher;
  std::vector<int> found;
  matcher.Build({"advert", "werbung"});
  matcher.Find("werbung advert", found);
  EXPECT_EQ(found, (std::vector<int>{0, 1}));
  matcher.Build({"", "advert"});
  matcher.Find("werbung advert", found);
  EXPECT_EQ(found, (std::vector<int>{1}));
  matcher.Build({});
  matcher.Find("werbung advert", found);
  EXPECT_EQ(found, std::vector<int>{});
}

}  // namespace
}  // namespace quendrix
