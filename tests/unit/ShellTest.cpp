/*
 * Drives the whole program through a fake platform and desktop: the first start with its defaults,
 * the tray icon and its tooltip, the check timer and the start delay, the configuration dialog run
 * modally through a callback, failed saves, a second instance, menus in the user's language, and
 * the end of the program or session. Time moves only through platform.clock.Advance, which fires
 * the timers that fall due; dialog and message box callbacks run while the program waits in them,
 * so checks made there see its state at that moment. Closes are read from the fake desktop's call
 * log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialog/TQuendrixp.h"
#include "fakes/FakeDesktop.h"
#include "fakes/FakePlatform.h"
#include "fakes/TempDirectory.h"
#include "shell/Program.h"
#include "shell/Tmx1.h"
#include "watcher/WatchProblems.h"

namespace quendrix {
namespace {

// The exact bytes a first start writes when no configuration file exists: four entries, a check
// every 1000 ms and a start delay of 10, which the first test sees as a starttimer interval of
// 10000 ms.
const std::string kDefaultFile =
    "[Common]\r\n1=xp|advert\r\n2=xp|werbung\r\n3=mf|- IE -\r\n4=mf| Internet Explorer\r\n"
    "\r\n[Control]\r\nWait=1000\r\nStartWait=10\r\n";

// Drops the last character of Path(""), the separator it ends in, to give the bare folder name.
std::string Directory(const TempDirectory& dir) {
  std::string root = dir.Path("");
  root.pop_back();
  return root;
}

// Members are built in the order they are declared, so dir, desktop and platform exist before
// program is handed platform.
class ShellTest : public ::testing::Test {
 protected:
  ShellTest() : platform(desktop, Directory(dir)) {}

  std::string IniPath() const { return dir.Path("Quendrix.INI"); }
  Module& module() { return program.module(); }
  Tmx1& form() { return *module().mx1; }
  TQuendrixp& dialog() { return *module().Quendrixp; }
  // Dereferences the window the fake platform keeps under a fixed handle, so it may only be called
  // once Start has created that window.
  FakeWindow& AppWindow() { return *desktop.Find(FakePlatform::kApplicationWindow); }
  FakeWindow& MainFormWindow() { return *desktop.Find(FakePlatform::kMainFormWindow); }
  const std::string& ToolTip() { return form().TI1.ToolTip(); }

  // Starts with a configuration file of these lines, Wait 1000 and StartWait 1
  // unless the lines say otherwise.
  void StartWith(const std::string& ini) {
    WriteWholeFile(IniPath(), ini);
    ASSERT_TRUE(program.Start());
  }
  // The callback is stored after Start and run by the fake message loop inside Run, so its checks
  // see the started program with its timers live; Stop is left to the test.
  void StartAndRun(std::function<void()> whileRunning) {
    ASSERT_TRUE(program.Start());
    platform.messageLoop = std::move(whileRunning);
    program.Run();
  }
  // Collects the text of every error box, checking that each one carries the program's caption;
  // information boxes are skipped.
  std::vector<std::string> Errors() const {
    std::vector<std::string> texts;
    for (const ShownMessage& box : platform.boxes.shown)
      if (box.kind == MessageKind::Error) {
        EXPECT_EQ(box.caption, "Quendrix");
        texts.push_back(box.text);
      }
    return texts;
  }

  TempDirectory dir;
  FakeDesktop desktop;
  FakePlatform platform;
  Program program{platform};
};

TEST_F(ShellTest, FirstStartWritesDefaultsShowsIconAndSwitchesActiveOnAfterTheStartDelay) {
  desktop.AddWindow(0x500, "Some advert window");
  StartAndRun([&] {
    EXPECT_EQ(ReadWholeFile(IniPath()), kDefaultFile);
    EXPECT_EQ(platform.trayLog, (std::vector<std::string>{"add Quendrix V1.0", "modify Quendrix 1.1"}));
    EXPECT_TRUE(form().Timer1.Enabled());
    EXPECT_EQ(form().Timer1.Interval(), 1000u);
    EXPECT_TRUE(form().starttimer.Enabled());
    EXPECT_EQ(form().starttimer.Interval(), 10000u);
    EXPECT_EQ(dialog().ListBox1.Rows(), (std::vector<std::string>{"advert", "werbung", "- IE -", " Internet Explorer"}));
    EXPECT_EQ(dialog().Edit2.Text(), "1000");
    EXPECT_EQ(dialog().Edit3.Text(), "10");
    EXPECT_TRUE(MainFormWindow().visible);
    EXPECT_TRUE(AppWindow().visible);

    platform.clock.Advance(1000);  // the first tick hides the form for good
    EXPECT_FALSE(MainFormWindow().visible);
    EXPECT_FALSE(AppWindow().visible);
    // 9999 ms after the start, 1 ms short of the 10000 ms start delay: still inactive and nothing
    // closed.
    platform.clock.Advance(8999);
    EXPECT_FALSE(form().Aktiv1.Checked);
    EXPECT_TRUE(desktop.Calls({"PostCloseRequest"}).empty());

    platform.clock.Advance(1001);  // the start delay has passed; the next tick acts
    EXPECT_TRUE(form().Aktiv1.Checked);
    EXPECT_FALSE(form().starttimer.Enabled());
    EXPECT_EQ(ToolTip(), "Quendrix 1.1 [ACTIVE]");
    EXPECT_EQ(desktop.Calls({"PostCloseRequest"}).size(), 1u);
  });
  // After Run returns, Stop removes the tray icon and closes the one mutex handle the start
  // opened.
  program.Stop();
  EXPECT_EQ(platform.trayLog.back(), "remove");
  EXPECT_EQ(platform.system.closedMutexes, (std::vector<std::uint64_t>{0x100}));
}

// Every tick hides the main form while the application window shows, Active
// or not; only while Active is on does it forget gone windows and examine the
// others.
TEST_F(ShellTest, EveryTickHidesTheMainFormWhileTheApplicationWindowShowsButChecksOnlyWhileActive) {
  using Handles = std::vector<WindowHandle>;
  // A start delay of 600 s, far beyond the few seconds this test advances, keeps Active off until
  // Aktiv1 is clicked.
  StartWith("[Common]\r\n1=x|advert\r\n[Control]\r\nWait=1000\r\nStartWait=600\r\n");
  desktop.AddWindow(0x500, "advert");
  form().Show();
  ASSERT_TRUE(AppWindow().visible);
  platform.clock.Advance(1000);
  EXPECT_FALSE(MainFormWindow().visible);
  // An inactive tick neither enumerates windows nor tests nor closes any.
  EXPECT_TRUE(desktop.Calls({"EnumWindows", "IsWindow", "PostCloseRequest"}).empty());

  form().Show();
  AppWindow().visible = false;  // the taskbar entry gone for a while: the form stays
  platform.clock.Advance(1000);
  EXPECT_TRUE(MainFormWindow().visible);
  form().Hide();

  // Active on: the next tick closes 0x500, logged as 1280, and records it as handled.
  form().Aktiv1.OnClick();
  platform.clock.Advance(1000);
  EXPECT_EQ(desktop.Calls({"PostCloseRequest"}), (std::vector<std::string>{"PostCloseRequest(1280)"}));
  ASSERT_EQ(module().watcher.Handled().Items(), Handles{0x500});

  // Active off and the window destroyed; only the first tick after Active is back on drops it from
  // the handled list.
  form().Aktiv1.OnClick();
  desktop.Destroy(0x500);
  platform.clock.Advance(1000);
  EXPECT_EQ(module().watcher.Handled().Items(), Handles{0x500}) << "pruned while inactive";
  form().Aktiv1.OnClick();
  platform.clock.Advance(1000);
  EXPECT_TRUE(module().watcher.Handled().Items().empty());
}

TEST_F(ShellTest, SecondInstanceEndsAtOnceShowingNothing) {
  // The single-instance mutex already exists, so RunProgram returns 0 without writing the
  // configuration, creating the form or adding an icon, and closes the one handle it got.
  platform.system.existingMutexes.insert("Quendrix");
  EXPECT_EQ(RunProgram(platform), 0);
  EXPECT_TRUE(platform.trayLog.empty());
  EXPECT_EQ(desktop.Find(FakePlatform::kMainFormWindow), nullptr);
  EXPECT_FALSE(std::filesystem::exists(IniPath()));
  EXPECT_EQ(platform.system.closedMutexes, (std::vector<std::uint64_t>{0x200}));
}

TEST_F(ShellTest, MenuAndToolTipFollowTheUsersLanguage) {
  struct Case {
    std::uint16_t langId;
    std::vector<std::string> captions;
    std::string activeTip;
  };
  // 0x0C07 gets the same German captions as 0x0407; the & marks each item's accelerator letter.
  const Case cases[] = {
      {0x0409, {"Info", "-", "Active", "Configuration", "-", "Exit"}, "Quendrix 1.1 [ACTIVE]"},
      {0x0407, {"Info", "-", "&Aktiv", "&Konfiguration", "-", "&Beenden"}, "Quendrix 1.1 [AKTIV]"},
      {0x0C07, {"Info", "-", "&Aktiv", "&Konfiguration", "-", "&Beenden"}, "Quendrix 1.1 [AKTIV]"},
  };
  // Each language needs its own directory, desktop, platform and program, since langId has to be
  // set before the program starts.
  for (const Case& c : cases) {
    TempDirectory own;
    FakeDesktop ownDesktop;
    FakePlatform ownPlatform(ownDesktop, Directory(own));
    ownPlatform.system.langId = c.langId;
    Program ownProgram(ownPlatform);
    ASSERT_TRUE(ownProgram.Start());
    Tmx1& mx1 = *ownProgram.module().mx1;
    std::vector<std::string> captions;
    for (const MenuItem* item : mx1.PopupMenu1.Items) captions.push_back(item->Caption);
    EXPECT_EQ(captions, c.captions) << c.langId;
    EXPECT_EQ(mx1.TI1.ToolTip(), "Quendrix 1.1");
    // Clicking Aktiv1 toggles it, and the tooltip gains and loses the state word in the user's
    // language.
    mx1.Aktiv1.OnClick();
    EXPECT_TRUE(mx1.Aktiv1.Checked);
    EXPECT_EQ(mx1.TI1.ToolTip(), c.activeTip);
    mx1.Aktiv1.OnClick();
    EXPECT_FALSE(mx1.Aktiv1.Checked);
    EXPECT_EQ(mx1.TI1.ToolTip(), "Quendrix 1.1");
  }
}

TEST_F(ShellTest, ConfigurationAcceptedSavesWhatTheDialogLeftAndRestartsTheCheckTimer) {
  StartWith("[Common]\r\n1=xp|advert\r\n[Control]\r\nWait=1000\r\nStartWait=1\r\n; kept\r\n[Other]\r\nk=v\r\n");
  // Runs while the dialog is modal: the check timer is off, the entry calc is added with no row
  // selected, both timings are changed and Button3 accepts.
  platform.dialog.whileModal = [&] {
    EXPECT_FALSE(form().Timer1.Enabled());
    dialog().ListBox1.SetItemIndex(-1);
    dialog().Edit1.SetText("calc");
    dialog().CheckBox2.SetChecked(false);
    dialog().CheckBox5.SetChecked(true);
    dialog().CheckBox1.SetChecked(false);
    dialog().Button1.OnClick();
    dialog().Edit2.SetText("500");
    dialog().Edit3.SetText("7");
    dialog().Button3.OnClick();
  };
  // Parameterladen1 opens the dialog; after it is accepted the settings are saved and Timer1
  // restarts with the new Wait of 500.
  form().Parameterladen1.OnClick();
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(form().Timer1.Enabled());
  EXPECT_EQ(form().Timer1.Interval(), 500u);
  // The entries take the place of the keys they were read from; the rest stays.
  EXPECT_EQ(ReadWholeFile(IniPath()),
            "[Common]\r\n1=xp|advert\r\n2=x|calc\r\n[Control]\r\nWait=500\r\nStartWait=7\r\n; kept\r\n[Other]\r\nk=v\r\n");
}

TEST_F(ShellTest, CancelledEntriesNeitherActNorReachTheFile) {
  StartWith("[Common]\r\n1=m|notes\r\n[Control]\r\nWait=1000\r\nStartWait=1\r\n");
  const std::string before = ReadWholeFile(IniPath());
  desktop.AddWindow(0x600, "calc window");
  // The same kind of edits as an accepted run, left by Button4, so none of them reaches memory or
  // the file.
  platform.dialog.whileModal = [&] {
    dialog().ListBox1.SetItemIndex(0);
    dialog().Edit1.SetText("calc");
    dialog().CheckBox2.SetChecked(false);
    dialog().CheckBox5.SetChecked(true);
    dialog().Edit2.SetText("50");
    dialog().Button1.OnClick();
    dialog().Button4.OnClick();
  };
  form().Parameterladen1.OnClick();
  EXPECT_EQ(ReadWholeFile(IniPath()), before);
  EXPECT_EQ(form().Timer1.Interval(), 1000u);
  EXPECT_EQ(module().Titles.Items(), (std::vector<std::string>{"notes"}));
  platform.clock.Advance(2000);  // start delay and a tick
  EXPECT_TRUE(form().Aktiv1.Checked);
  // calc never became an entry, so its window stays open although Active is on.
  EXPECT_TRUE(desktop.Calls({"PostCloseRequest"}).empty());

  // Opening again fills the list from memory, so only notes is shown.
  platform.dialog.whileModal = [&] {
    EXPECT_EQ(dialog().ListBox1.Rows(), (std::vector<std::string>{"notes"}));
    EXPECT_EQ(dialog().Edit2.Text(), "50");  // the timing edits keep their text
    dialog().Button4.OnClick();
  };
  form().Parameterladen1.OnClick();
  EXPECT_EQ(module().Titles.Items(), (std::vector<std::string>{"notes"}));
}

TEST_F(ShellTest, ConfigurationShowsWhatWasEditedByHandWhileRunning) {
  StartWith(kDefaultFile);
  // A hand edit while running, with LF line ends and a key that is not a number.
  WriteWholeFile(IniPath(), "[Common]\nA=iP|Notepad\n[Control]\nWait=300\nStartWait=0\n");
  // Opening the dialog reads the file again, so the list and the boxes show the edited entry.
  platform.dialog.whileModal = [&] {
    EXPECT_EQ(dialog().ListBox1.Rows(), (std::vector<std::string>{"Notepad"}));
    EXPECT_EQ(dialog().Edit1.Text(), "Notepad");
    EXPECT_TRUE(dialog().CheckBox3.Checked());
    EXPECT_TRUE(dialog().CheckBox1.Checked());
    EXPECT_FALSE(dialog().CheckBox2.Checked());
    dialog().Button4.OnClick();
  };
  form().Parameterladen1.OnClick();
  // Though the dialog was cancelled, the reload already took effect: Wait 300 drives Timer1 and
  // StartWait 0 arms no start delay.
  EXPECT_EQ(platform.dialog.modalRuns, 1);
  EXPECT_EQ(form().Timer1.Interval(), 300u);
  EXPECT_FALSE(form().starttimer.Enabled());
}

TEST_F(ShellTest, FailedSaveIsReportedAndTheWatchGoesOnWithWhatIsInMemory) {
  const std::string folder = dir.Path("conf");
  std::filesystem::create_directory(folder);
  // A relative argument is resolved against the program directory.
  platform.system.arguments = {"conf/Q.INI"};
  desktop.AddWindow(0x600, "calc window");
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(module().IniPath, folder + "/Q.INI");
  platform.dialog.whileModal = [&] {
    // Removing the folder while the dialog is open makes the accepted save fail.
    std::filesystem::remove_all(folder);
    dialog().ListBox1.SetItemIndex(-1);
    dialog().Edit1.SetText("calc");
    dialog().CheckBox5.SetChecked(true);
    dialog().Button1.OnClick();
    dialog().Button3.OnClick();
  };
  form().Parameterladen1.OnClick();
  EXPECT_EQ(Errors(), (std::vector<std::string>{"nach " + folder + "/Q.INI kann nicht geschrieben werden."}));
  EXPECT_TRUE(form().Timer1.Enabled());
  EXPECT_EQ(module().OpCodes.Count(), 5);  // memory keeps what the dialog left
  EXPECT_EQ(ToolTip(), "Quendrix 1.1 - settings cannot be saved");
  platform.clock.Advance(11000);  // the start delay the reload armed, and a tick
  EXPECT_EQ(desktop.Calls({"PostCloseRequest"}), (std::vector<std::string>{"PostCloseRequest(1536)"}));
  EXPECT_EQ(ToolTip(), "Quendrix 1.1 [ACTIVE] - settings cannot be saved");

  // With the folder back, a second accepted run saves without a new error and the tooltip loses
  // its reason.
  std::filesystem::create_directory(folder);
  platform.dialog.whileModal = [&] { dialog().Button3.OnClick(); };
  form().Parameterladen1.OnClick();  // the reload finds no file and writes the defaults
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(ToolTip(), "Quendrix 1.1 [ACTIVE]");
  EXPECT_NE(ReadWholeFile(folder + "/Q.INI").find("[Common]\r\n1=xp|advert\r\n"), std::string::npos);
}

// The error is shown once; the defaults, in memory only, are watched with.
TEST_F(ShellTest, UnwritableFileAtStartIsReportedAndTheProgramWatchesWithTheDefaults) {
  // The folder does not exist, so writing the defaults at start fails.
  platform.system.arguments = {"missing/Q.INI"};
  desktop.AddWindow(0x500, "an advert");
  StartAndRun([&] {
    EXPECT_EQ(Errors(), (std::vector<std::string>{"nach " + dir.Path("missing/Q.INI") + " kann nicht geschrieben werden."}));
    EXPECT_EQ(platform.trayLog,
              (std::vector<std::string>{"add Quendrix V1.0", "modify Quendrix 1.1 - settings cannot be saved"}));
    EXPECT_TRUE(form().Timer1.Enabled());
    // The four default entries are in memory although none of them reached a file.
    EXPECT_EQ(dialog().ListBox1.Count(), 4);
    platform.clock.Advance(1000);
    EXPECT_FALSE(MainFormWindow().visible);  // the first tick hid it
    platform.clock.Advance(10000);           // the defaults' start delay, and a tick
    EXPECT_TRUE(form().Aktiv1.Checked);
    EXPECT_EQ(desktop.Calls({"PostCloseRequest"}).size(), 1u);
    EXPECT_EQ(Errors().size(), 1u);
  });
}

TEST_F(ShellTest, TooltipAndInfoBoxSayWhyTheWatchCannotAct) {
  struct Case {
    std::uint16_t langId;
    const char* wait;
    DesktopReach reach;
    bool active;
    std::string tip;
  };
  // Wait=0 gives the check-rate reason and the desktop's reach gives the others; StartWait=0
  // leaves Active to the click below.
  const Case cases[] = {
      {0x0409, "0", DesktopReach::AllWindows, false, "Quendrix 1.1 - not watching: check rate 0"},
      {0x0409, "0", DesktopReach::AllWindows, true, "Quendrix 1.1 [ACTIVE] - not watching: check rate 0"},
      {0x0407, "0", DesktopReach::AllWindows, true,
       "Quendrix 1.1 [AKTIV] - \xC3\xBC" "berwacht nicht: \xC3\x9C" "berpr\xC3\xBC" "fungsrate 0"},
      {0x0409, "0", DesktopReach::NoWindowSystem, true, "Quendrix 1.1 [ACTIVE] - not watching: no window system"},
      {0x0409, "1000", DesktopReach::NoWindowAccess, true, "Quendrix 1.1 [ACTIVE] - not watching: no access to windows"},
      {0x0407, "1000", DesktopReach::NoWindowAccess, true,
       "Quendrix 1.1 [AKTIV] - \xC3\xBC" "berwacht nicht: kein Fensterzugriff"},
      {0x0409, "1000", DesktopReach::AllWindows, true, "Quendrix 1.1 [ACTIVE]"},
  };
  // Each case builds its own desktop, platform and program, with reach and langId set before the
  // start.
  for (const Case& c : cases) {
    TempDirectory own;
    FakeDesktop ownDesktop;
    ownDesktop.reach = c.reach;
    FakePlatform ownPlatform(ownDesktop, Directory(own));
    ownPlatform.system.langId = c.langId;
    WriteWholeFile(own.Path("Quendrix.INI"), std::string("[Control]\r\nWait=") + c.wait + "\r\nStartWait=0\r\n");
    Program ownProgram(ownPlatform);
    ASSERT_TRUE(ownProgram.Start());
    Tmx1& mx1 = *ownProgram.module().mx1;
    if (c.active) mx1.Aktiv1.OnClick();
    EXPECT_EQ(mx1.TI1.ToolTip(), c.tip) << c.tip;

    mx1.Info1.OnClick();
    ASSERT_EQ(ownPlatform.boxes.shown.size(), 1u);
    const std::string& info = ownPlatform.boxes.shown[0].text;
    // The reason in the tooltip follows " - "; with no reason the text to look for is empty, which
    // find matches at 0.
    const std::size_t dash = c.tip.find(" - ");
    // The Info box has room to say in full what the lack of access means.
    const std::string reason = c.reach == DesktopReach::NoWindowAccess
                                   ? "\n\n" + WatchProblemDetail(WatchProblem::NoWindowAccess, c.langId == 0x0407)
                               : dash == std::string::npos ? std::string()
                                                           : "\n\n" + c.tip.substr(dash + 3);
    EXPECT_NE(info.find(reason), std::string::npos) << info;
  }
}

// Every reason fits the tooltip whole, with the longer German state.
TEST(WatchProblems, EveryTextFitsTheTooltipBesideTheState) {
  // size() counts bytes, so each UTF-8 umlaut in the German texts uses two of the 62.
  for (const WatchProblem problem : {WatchProblem::NoWindowSystem, WatchProblem::NoWindowAccess,
                                     WatchProblem::CheckRateZero, WatchProblem::SettingsNotSaved,
                                     WatchProblem::LogNotWritten})
    for (const bool german : {false, true})
      EXPECT_LE(std::string("Quendrix 1.1 [ACTIVE] - " + WatchProblemText(problem, german)).size(), 62u)
          << WatchProblemText(problem, german);
}

TEST(WatchProblems, MostSeriousFirst) {
  // With no window system, a rate of 0 and both flags false, all four problems come back in this
  // order; with full reach, a rate of 1 and both flags true, none do.
  EXPECT_EQ(FindWatchProblems({DesktopReach::NoWindowSystem, 0, false, false}),
            (std::vector<WatchProblem>{WatchProblem::NoWindowSystem, WatchProblem::CheckRateZero,
                                       WatchProblem::SettingsNotSaved, WatchProblem::LogNotWritten}));
  EXPECT_TRUE(FindWatchProblems({DesktopReach::AllWindows, 1, true, true}).empty());
}

TEST_F(ShellTest, ConfigurationWhileTheDialogIsOpenIsRefusedAndTheFirstDialogStays) {
  StartWith(kDefaultFile);
  // whileModal is cleared first, so a second modal run, if one began, would not enter this
  // callback again.
  platform.dialog.whileModal = [&] {
    platform.dialog.whileModal = nullptr;
    form().Parameterladen1.OnClick();
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Aus einem sichtbaren Fenster kann kein modales gemacht werden."}));
    EXPECT_TRUE(dialog().Modal());
    dialog().Button3.OnClick();
  };
  form().Parameterladen1.OnClick();
  // Only the first dialog ever ran, and accepting it restarted the check timer.
  EXPECT_EQ(platform.dialog.modalRuns, 1);
  EXPECT_TRUE(form().Timer1.Enabled());
}

TEST_F(ShellTest, ExitWhileTheDialogIsOpenEndsWithoutSaving) {
  StartWith(kDefaultFile);
  platform.dialog.whileModal = [&] { dialog().Button3.OnClick(); };
  form().Parameterladen1.OnClick();  // an accepted showing first
  const std::string before = ReadWholeFile(IniPath());
  platform.dialog.whileModal = [&] {
    dialog().ListBox1.SetItemIndex(0);
    // Button2 is clicked with row 0 selected, then Beenden1 ends the program while the dialog is
    // still open.
    dialog().Button2.OnClick();
    form().Beenden1.OnClick();
  };
  form().Parameterladen1.OnClick();
  EXPECT_TRUE(module().application.Terminated());
  EXPECT_FALSE(module().DialogAccepted);
  // Neither accepted nor saved: the file is as the first, accepted run left it.
  EXPECT_EQ(ReadWholeFile(IniPath()), before);
  program.Stop();
  EXPECT_EQ(platform.trayLog.back(), "remove");
}

TEST_F(ShellTest, InfoBoxLetsTheChecksGoOnAndExitFromItEndsTheProgram) {
  StartWith("[Common]\r\n1=xp|advert\r\n[Control]\r\nWait=100\r\nStartWait=1\r\n");
  desktop.AddWindow(0x700, "advert");
  // Runs while the Info box is open: 1100 ms cover the 1 s start delay and one 100 ms tick, so the
  // checks go on meanwhile.
  platform.boxes.whileOpen = [&] {
    platform.clock.Advance(1100);
    EXPECT_EQ(desktop.Calls({"PostCloseRequest"}).size(), 1u);
    form().Beenden1.OnClick();
  };
  form().Info1.OnClick();
  ASSERT_EQ(platform.boxes.shown.size(), 1u);
  EXPECT_EQ(platform.boxes.shown[0].caption, "Information");
  EXPECT_EQ(platform.boxes.shown[0].kind, MessageKind::Information);
  EXPECT_EQ(platform.boxes.shown[0].text.rfind("Quendrix 1.1\n", 0), 0u);
  // Beenden1, clicked from inside the box, terminated the application.
  EXPECT_TRUE(module().application.Terminated());
}

// The fake desktop reaches all windows by default, so the Info box gives no reason.
TEST_F(ShellTest, ADesktopThatShowsWindowsAddsNoNotice) {
  StartWith(kDefaultFile);
  form().Aktiv1.OnClick();
  EXPECT_EQ(ToolTip(), "Quendrix 1.1 [ACTIVE]");
  form().Info1.OnClick();
  ASSERT_EQ(platform.boxes.shown.size(), 1u);
  EXPECT_EQ(platform.boxes.shown[0].text.find("not watching"), std::string::npos);
}

TEST_F(ShellTest, ClosingTheMainFormRemovesTheIconAndEndsTheProgram) {
  StartWith(kDefaultFile);
  // Closing the form alone removes the icon and terminates the application, with no Stop call.
  form().Close();
  EXPECT_EQ(platform.trayLog.back(), "remove");
  EXPECT_TRUE(module().application.Terminated());
}

TEST_F(ShellTest, EndOfSessionRemovesTheIconClosesTheMutexAndEndsWithCodeZero) {
  StartWith(kDefaultFile);
  // The fake ends the process by throwing ProcessExit; reaching the next line means EndSession
  // returned.
  try {
    module().application.EndSession();
    FAIL() << "the process did not end";
  } catch (const ProcessExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  // The icon was removed and the mutex closed before the process ended.
  EXPECT_EQ(platform.trayLog.back(), "remove");
  EXPECT_EQ(platform.system.closedMutexes, (std::vector<std::uint64_t>{0x100}));
}

}  // namespace
}  // namespace quendrix
