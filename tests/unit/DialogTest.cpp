/*
 * Drives TQuendrixp through the paths a user takes: creation, showing an entry, Add and Delete
 * Operation, list events, OK, Cancel and Escape, modal showing, and the resync of the list with
 * entries reloaded behind it. The fixture owns the state the dialog is given by reference through
 * DialogContext: the op-code and title lists, the timer, the start delay and the accepted flag.
 * Tests set that state before or during a showing and read it back afterwards. Message boxes land
 * in a MessageLog instead of on screen, and ModalScriptPeer runs a scripted callback in place of
 * the user while the dialog is modal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "base/StringList.h"
#include "dialog/TQuendrixp.h"
#include "fakes/FakeClock.h"
#include "fakes/MessageLog.h"
#include "fakes/ModalScriptPeer.h"
#include "fakes/RecordingListPeer.h"
#include "ui/Application.h"
#include "ui/Timer.h"

namespace quendrix {
namespace {

using Rows = std::vector<std::string>;

// The language id Create uses unless a test passes another.
constexpr std::uint16_t kEnglishUs = 0x0409;
constexpr int kEscape = 27;

// Error text for an index outside the list, as raised by ShowEntry and shown when a list key
// fails.
std::string ListIndexText(int index) {
  return "Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")";
}

// One configuration entry: the letters go to opCodes and the title to titles, at the same index.
struct Entry {
  std::string letters;
  std::string title;
};

class DialogTest : public ::testing::Test {
 protected:
  // The application title is the caption every error box must carry, as ErrorTexts checks.
  DialogTest() { application.Title = "Quendrix"; }

  // Replaces both lists in step; the dialog holds them by reference, so calling this after Create
  // mimics a reload behind its back.
  void SetEntries(const std::vector<Entry>& entries) {
    opCodes.Clear();
    titles.Clear();
    for (const Entry& entry : entries) {
      opCodes.Add(entry.letters);
      titles.Add(entry.title);
    }
  }

  // Creates the dialog as the program does: construct, then FormCreate as an
  // event of its own.
  TQuendrixp& Create(std::uint16_t langId = kEnglishUs) {
    // Each call replaces any earlier dialog, so a test may call Create in a loop.
    dialog = std::make_unique<TQuendrixp>(
        application, DialogContext{opCodes, titles, timer1, startDelay, dialogAccepted, langId});
    // As in the showing test below, Guard turns a raised Error into an error box instead of
    // letting it escape.
    application.Guard([this] { dialog->FormCreate(); });
    return *dialog;
  }

  // Gives the dialog a native window whose modal showing runs `whileShown`
  // in place of the user.
  const ModalScriptPeer::Record& BindScript(std::function<void()> whileShown) {
    // The record is reset so counts from an earlier binding do not carry over; the returned
    // reference stays valid because window lives in the fixture.
    window = {};
    dialog->Bind(std::make_unique<ModalScriptPeer>(window, std::move(whileShown)));
    return window;
  }

  // Collects the text of every box shown and checks that each is an error under the application's
  // caption.
  Rows ErrorTexts() const {
    Rows texts;
    for (const MessageLog::Box& box : boxes.shown) {
      EXPECT_EQ(box.caption, "Quendrix");
      EXPECT_EQ(box.kind, MessageKind::Error);
      texts.push_back(box.text);
    }
    return texts;
  }

  // Encodes the checked boxes as letters in the fixed order m, i, f, x, p, whatever order the
  // entry had; CheckBox2 and CheckBox4 checked give "mf".
  std::string Boxes() const {
    const TQuendrixp& d = *dialog;
    std::string shown;
    if (d.CheckBox2.Checked()) shown += 'm';
    if (d.CheckBox3.Checked()) shown += 'i';
    if (d.CheckBox4.Checked()) shown += 'f';
    if (d.CheckBox5.Checked()) shown += 'x';
    if (d.CheckBox1.Checked()) shown += 'p';
    return shown;
  }

  MessageLog boxes;
  Application application{boxes};
  FakeClock clock;
  Timer timer1{clock};
  StringList opCodes;
  StringList titles;
  // OK and Cancel write the start delay and the accepted flag back through the context.
  std::int32_t startDelay = 10;
  bool dialogAccepted = false;
  ModalScriptPeer::Record window;
  // Declared last so it is destroyed first, before the application, timer and lists it refers to.
  std::unique_ptr<TQuendrixp> dialog;
};

// ---- creation ---------------------------------------------------------------

TEST_F(DialogTest, CaptionsAreGermanExactlyWhenThePrimaryLanguageIsGerman) {
  struct Case {
    std::uint16_t langId;
    bool german;
  };
  // The German ids differ only above the low ten bits, so only those bits may decide the language.
  const Case cases[] = {{0x0407, true}, {0x0807, true}, {0x0C07, true}, {0x0409, false}, {0x0410, false}, {0x0009, false}};
  SetEntries({{"x", "advert"}});
  for (const Case& c : cases) {
    const TQuendrixp& d = Create(c.langId);
    const Rows captions = {d.GroupBox1.Text(), d.CheckBox2.Text(), d.CheckBox3.Text(), d.CheckBox4.Text(),
                           d.CheckBox5.Text(), d.Label1.Text(),    d.Label2.Text(),    d.Label3.Text(),
                           d.CheckBox1.Text(), d.Button1.Text(),   d.Button2.Text(),   d.Button3.Text(),
                           d.Button4.Text()};
    const Rows expected = c.german ? Rows{"Operationen",
                                          "Ma&ximiere Fenster",
                                          "&Minimiere Fenster",
                                          "Hole Fenster nach &vorn",
                                          "&Schließe Fenster",
                                          "Fenster&titel (oder Teil eines Fenstertitels):",
                                          "Überprüfungs&rate (ms):",
                                          "Startver&zögerung: (sek.):",
                                          "Operation &permanent ausführen",
                                          "Operation &hinzufügen",
                                          "Operation &löschen",
                                          "&Fertig",
                                          "&Abbruch"}
                                   : Rows{"Operations",
                                          "Ma&ximize Window",
                                          "&Minimize Window",
                                          "Bring Window to &Front",
                                          "&Close Window",
                                          "Window &Title (or part of a Window Title):",
                                          "Check &Rate (ms):",
                                          "Start &Delay (sec.):",
                                          "Execute Operations &permanently",
                                          "&Add Operation",
                                          "&Delete Operation",
                                          "&OK",
                                          "&Cancel"};
    EXPECT_EQ(captions, expected) << std::hex << c.langId;
    // The form caption is the same in every language.
    EXPECT_EQ(d.Caption(), "Quendrix - Parameter") << std::hex << c.langId;
  }
}

TEST_F(DialogTest, CreationFillsTimingsListAndFirstEntry) {
  SetEntries({{"fm", "- IE -"}, {"x", "advert"}});
  // 0xFFFFFFFF is the largest unsigned interval; Edit2 shows it as -1, so the interval is written
  // as a signed 32-bit number.
  timer1.SetInterval(0xFFFFFFFF);
  startDelay = -3;
  const TQuendrixp& d = Create();
  EXPECT_EQ(d.Edit2.Text(), "-1");  // the interval shows as a signed number
  EXPECT_EQ(d.Edit3.Text(), "-3");
  EXPECT_EQ(d.ListBox1.Rows(), (Rows{"- IE -", "advert"}));
  EXPECT_EQ(d.ListBox1.ItemIndex(), 0);
  EXPECT_EQ(d.Edit1.Text(), "- IE -");
  // Entry 0 is shown at creation: letters "fm" check CheckBox2 and CheckBox4, read back in box
  // order as "mf".
  EXPECT_EQ(Boxes(), "mf");
  EXPECT_TRUE(boxes.shown.empty());
}

// No entries is a valid configuration: nothing is reported, at creation, at a
// showing, for keys, clicks or Delete in the empty list.
TEST_F(DialogTest, AnEmptyListIsQuietEverywhere) {
  timer1.SetInterval(250);
  startDelay = 7;
  TQuendrixp& d = Create();
  EXPECT_EQ(d.Edit2.Text(), "250");
  EXPECT_EQ(d.Edit3.Text(), "7");
  EXPECT_EQ(d.ListBox1.Count(), 0);
  // With no rows, ItemIndex is -1 and Edit1 stays empty.
  EXPECT_EQ(d.ListBox1.ItemIndex(), -1);
  EXPECT_EQ(d.Edit1.Text(), "");


  const ModalScriptPeer::Record& peer = BindScript([&d] {
    // Each list key handler must report success on an empty list, so the list still acts on the
    // key.
    for (int key : {40, 38, 36, 35, 32, 13}) EXPECT_TRUE(d.ListBox1.OnKeyDown(key)) << key;
    d.ListBox1.OnClick();
    d.ListBox1.OnDblClick();
    d.Button2.OnClick();
    d.OnKeyDown(kEscape);
  });
  dialog->ShowDialog();
  // The scripted user ran once, and Escape ended the modal showing once.
  EXPECT_EQ(peer.modalRuns, 1);
  EXPECT_EQ(peer.endModals, 1);
  EXPECT_TRUE(ErrorTexts().empty());
  EXPECT_EQ(d.ListBox1.Count(), 0);
  EXPECT_EQ(opCodes.Count(), 0);
}

// ---- showing an entry and adding one from the controls ---------------------

TEST_F(DialogTest, LettersShownAndTheLettersAnAddStoresFromThatState) {
  struct Case {
    std::string letters;
    std::string shown;   // boxes checked, in the order m, i, f, x, p
    std::string stored;  // what Add Operation stores from that state
  };
  // Letters outside m, i, f, x, p, upper case included, are ignored, and a repeat counts once, so
  // "mz" shows and stores "m". The stored string follows box order, not the entry's order: "pxfim"
  // becomes "mifxp".
  const Case cases[] = {
      {"xp", "xp", "xp"},      {"", "", ""},         {"fm", "mf", "mf"},         {"mz", "m", "m"},
      {"pxfim", "mifxp", "mifxp"}, {"mm", "m", "m"}, {"MIFXP", "", ""},  // case-sensitive
  };
  for (const Case& c : cases) {
    SetEntries({{c.letters, "T"}});
    TQuendrixp& d = Create();
    EXPECT_EQ(Boxes(), c.shown) << c.letters;
    d.Button1.OnClick();
    // Add inserts before the selected row 0, so the new entry comes first and the original moves
    // to second.
    EXPECT_EQ(opCodes.Items(), (Rows{c.stored, c.letters})) << c.letters;
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DialogTest, ShowEntryOfAMissingEntryChangesNothing) {
  SetEntries({{"xp", "A"}, {"m", "B"}});
  TQuendrixp& d = Create();
  d.ListBox1.SetItemIndex(1);
  for (int missing : {-1, 2}) {
    try {
      // For an index outside the list, ShowEntry raises Error before it touches Edit1 or the
      // boxes.
      ShowEntry(d, missing);
      ADD_FAILURE() << missing << " raised nothing";
    } catch (const Error& error) {
      EXPECT_EQ(error.what(), ListIndexText(missing));
    }
    EXPECT_EQ(d.Edit1.Text(), "A");
    EXPECT_EQ(Boxes(), "xp");
  }
  ShowEntry(d, 1);
  EXPECT_EQ(d.Edit1.Text(), "B");
  EXPECT_EQ(Boxes(), "m");
  EXPECT_EQ(d.ListBox1.ItemIndex(), 1);  // the selection is not ShowEntry's
}

// ---- Add Operation and Delete Operation --------------------------------------

TEST_F(DialogTest, AddInsertsBeforeTheSelectedEntryWhichStaysSelected) {
  SetEntries({{"m", "A"}, {"i", "B"}, {"f", "C"}});
  TQuendrixp& d = Create();
  // Selecting C in row 2 makes the add go before C.
  d.ListBox1.SetItemIndex(2);
  d.Edit1.SetText("D");
  d.CheckBox2.SetChecked(false);  // entry A's letter, shown at creation
  d.CheckBox5.SetChecked(true);
  d.CheckBox1.SetChecked(true);
  d.Button1.OnClick();
  // D went into row 2, and the selection moved to 3 so that it still points at C.
  EXPECT_EQ(d.ListBox1.Rows(), (Rows{"A", "B", "D", "C"}));
  EXPECT_EQ(d.ListBox1.ItemIndex(), 3);

  d.Edit1.SetText("E");
  d.CheckBox5.SetChecked(false);
  d.CheckBox1.SetChecked(false);
  d.Button1.OnClick();
  EXPECT_EQ(d.ListBox1.Rows(), (Rows{"A", "B", "D", "E", "C"}));
  EXPECT_EQ(titles.Items(), (Rows{"A", "B", "D", "E", "C"}));
  // D's state, with m cleared and x and p checked, stored "xp"; E, with every box cleared, stored
  // the empty string.
  EXPECT_EQ(opCodes.Items(), (Rows{"m", "i", "xp", "", "f"}));
  EXPECT_EQ(d.ListBox1.ItemIndex(), 4);
  EXPECT_EQ(d.Edit1.Text(), "E");  // the scratch area keeps what was typed
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DialogTest, AddWithTheFirstRowSelectedMakesTheFirstEntry) {
  SetEntries({{"m", "A"}, {"i", "B"}});
  TQuendrixp& d = Create();
  d.Edit1.SetText("");  // an empty title is taken as it is
  d.Button1.OnClick();
  EXPECT_EQ(titles.Items(), (Rows{"", "A", "B"}));
  // No box was changed, so the new entry copies the boxes shown for A and gets "m".
  EXPECT_EQ(opCodes.Items(), (Rows{"m", "m", "i"}));
  EXPECT_EQ(d.ListBox1.Rows(), titles.Items());
  EXPECT_EQ(d.ListBox1.ItemIndex(), 1);
}

TEST_F(DialogTest, AddWithNoRowSelectedAppendsToListAndBothEntryLists) {
  SetEntries({{"m", "A"}, {"i", "B"}});
  TQuendrixp& d = Create();
  // -1 means no selection, the case in which Add appends at the end of both lists.
  d.ListBox1.SetItemIndex(-1);
  d.Edit1.SetText("C");
  d.Button1.OnClick();
  EXPECT_EQ(d.ListBox1.Rows(), (Rows{"A", "B", "C"}));
  EXPECT_EQ(titles.Items(), (Rows{"A", "B", "C"}));
  EXPECT_EQ(opCodes.Items(), (Rows{"m", "i", "m"}));
  // Appending leaves no row selected.
  EXPECT_EQ(d.ListBox1.ItemIndex(), -1);
  EXPECT_TRUE(boxes.shown.empty());
}

// A title is one line of the file: a pasted line break would start a new line
// there, and the next load would read it as something else.
TEST_F(DialogTest, AddTakesAPastedLineBreakAsOneBlank) {
  const struct {
    const char* typed;
    const char* title;
  } cases[] = {
    {"one\r\ntwo", "one two"}, {"one\ntwo\rthree", "one two three"}, {"\r\n\r\nx\n", "  x "}, {"\r\r\n", "  "},
  };
  for (const auto& c : cases) {
    SetEntries({});
    TQuendrixp& d = Create();
    d.Edit1.SetText(c.typed);
    d.Button1.OnClick();
    EXPECT_EQ(d.ListBox1.Rows(), Rows{c.title});
    EXPECT_EQ(titles.Items(), Rows{c.title});
  }
}

TEST_F(DialogTest, AddIntoAnEmptyListMakesTheOnlyEntry) {
  TQuendrixp& d = Create();
  boxes.shown.clear();  // the creation's report for entry 0
  d.Edit1.SetText("advert");
  d.CheckBox5.SetChecked(true);
  // With no row in an empty list Add appends, and CheckBox5 alone stores "x".
  d.Button1.OnClick();
  EXPECT_EQ(d.ListBox1.Rows(), Rows{"advert"});
  EXPECT_EQ(titles.Items(), Rows{"advert"});
  EXPECT_EQ(opCodes.Items(), Rows{"x"});
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DialogTest, DeleteRemovesTheSelectedEntryAndLeavesTheControls) {
  SetEntries({{"m", "A"}, {"ip", "B"}, {"f", "C"}});
  TQuendrixp& d = Create();
  d.ListBox1.SetItemIndex(1);
  // The click shows B, with letters i and p, in the controls before the delete.
  d.ListBox1.OnClick();
  d.Button2.OnClick();
  EXPECT_EQ(d.ListBox1.Rows(), (Rows{"A", "C"}));
  EXPECT_EQ(titles.Items(), (Rows{"A", "C"}));
  EXPECT_EQ(opCodes.Items(), (Rows{"m", "f"}));
  // After Delete no row is selected, while Edit1 and the boxes keep B's values.
  EXPECT_EQ(d.ListBox1.ItemIndex(), -1);
  EXPECT_EQ(d.Edit1.Text(), "B");
  EXPECT_EQ(Boxes(), "ip");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DialogTest, DeleteWithNoRowSelectedDoesNothing) {
  SetEntries({{"m", "A"}, {"i", "B"}});
  TQuendrixp& d = Create();
  d.ListBox1.SetItemIndex(-1);
  // With ItemIndex -1, Delete neither raises nor reports.
  d.Button2.OnClick();
  EXPECT_TRUE(ErrorTexts().empty());
  EXPECT_EQ(d.ListBox1.Rows(), (Rows{"A", "B"}));
  EXPECT_EQ(titles.Items(), (Rows{"A", "B"}));
  EXPECT_EQ(opCodes.Items(), (Rows{"m", "i"}));
}

// ---- list events ----------------------------------------------------------------

TEST_F(DialogTest, ListEventsShowTheSelectedEntryOrWithNoneSelectedLeaveTheControls) {
  // Each event is raised once with row 1 selected and once with none; the second must leave B's
  // values from the first.
  const std::vector<std::pair<const char*, std::function<void(TQuendrixp&)>>> events = {
      {"click", [](TQuendrixp& d) { d.ListBox1.OnClick(); }},
      {"double-click", [](TQuendrixp& d) { d.ListBox1.OnDblClick(); }},
      {"key", [](TQuendrixp& d) { d.ListBox1.OnKeyDown(40); }},
  };
  for (const auto& [name, raise] : events) {
    SetEntries({{"m", "A"}, {"xp", "B"}});
    TQuendrixp& d = Create();
    d.ListBox1.SetItemIndex(1);
    raise(d);
    EXPECT_EQ(d.Edit1.Text(), "B") << name;
    EXPECT_EQ(Boxes(), "xp") << name;

    d.ListBox1.SetItemIndex(-1);
    raise(d);
    EXPECT_TRUE(ErrorTexts().empty()) << name;
    EXPECT_EQ(d.Edit1.Text(), "B") << name;
    EXPECT_EQ(Boxes(), "xp") << name;
  }
}

// ---- OK, Cancel and Escape ------------------------------------------------------

TEST_F(DialogTest, OkReadsTheCheckRateAsAWholeNumberOrTakes1000) {
  struct Case {
    const char* text;
    std::int32_t rate;
  };
  // The rate parses as a signed 32-bit whole number, decimal or $-prefixed hex, with leading
  // blanks and a plus sign allowed. Trailing blanks, fractions, trailing letters, a minus before
  // $, 2147483648 and -2147483648 all fall back to 1000. $FFFFFFFF wraps to -1.
  const Case cases[] = {
      {"1000", 1000},
      {"  250", 250},
      {"+250", 250},
      {"-5", -5},
      {"$FA", 250},
      {"$fa", 250},
      {"0", 0},
      {"2147483647", 2147483647},
      {"-2147483647", -2147483647},
      {"$FFFFFFFF", -1},
      {"250 ", 1000},
      {"", 1000},
      {"12.5", 1000},
      {"250abc", 1000},
      {"-$FA", 1000},
      {"2147483648", 1000},
      {"-2147483648", 1000},
  };
  SetEntries({{"x", "A"}});
  TQuendrixp& d = Create();
  for (const Case& c : cases) {
    // The interval is reset every round, so a round that failed to write it would be seen.
    timer1.SetInterval(77);
    dialogAccepted = false;
    d.Edit2.SetText(c.text);
    d.Button3.OnClick();
    // The timer keeps an unsigned interval, so the expected rate is cast and -1 compares as
    // 0xFFFFFFFF.
    EXPECT_EQ(timer1.Interval(), static_cast<std::uint32_t>(c.rate)) << '"' << c.text << '"';
    // OK accepts even when it falls back to a default.
    EXPECT_TRUE(dialogAccepted) << c.text;
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DialogTest, OkReadsTheStartDelayOrTakes15) {
  // The start delay falls back to 15 when Edit3 holds no whole number; negatives are kept.
  const std::pair<const char*, std::int32_t> cases[] = {{"30", 30}, {"-2", -2}, {"abc", 15}, {"", 15}};
  SetEntries({{"x", "A"}});
  TQuendrixp& d = Create();
  for (const auto& [text, delay] : cases) {
    d.Edit3.SetText(text);
    d.Button3.OnClick();
    EXPECT_EQ(startDelay, delay) << '"' << text << '"';
  }
}

TEST_F(DialogTest, CancelUndoesTheShowingsAddsAndDeletesAndKeepsTheTimings) {
  SetEntries({{"m", "A"}, {"x", "Z"}});
  timer1.SetInterval(1000);
  startDelay = 10;
  TQuendrixp& d = Create();
  dialogAccepted = true;  // left by an earlier OK
  BindScript([&d] {
    d.Edit1.SetText("B");
    d.Button1.OnClick();
    // After B is added before row 0, the rows are B, A, Z, so row 2 selects Z for the delete.
    d.ListBox1.SetItemIndex(2);
    d.Button2.OnClick();
    d.Edit2.SetText("50");
    d.Edit3.SetText("3");
    // Cancel restores both lists as they were when the showing began and writes neither the
    // interval nor the delay.
    d.Button4.OnClick();
  });
  d.ShowDialog();
  EXPECT_FALSE(dialogAccepted);
  EXPECT_EQ(titles.Items(), (Rows{"A", "Z"}));
  EXPECT_EQ(opCodes.Items(), (Rows{"m", "x"}));
  EXPECT_EQ(d.ListBox1.Rows(), (Rows{"A", "Z"}));
  EXPECT_EQ(timer1.Interval(), 1000u);
  EXPECT_EQ(startDelay, 10);
  EXPECT_EQ(d.Edit2.Text(), "50");  // the next showing shows the changed texts
  EXPECT_EQ(d.Edit3.Text(), "3");
}

TEST_F(DialogTest, OnlyEscapeClosesFromTheKeyboard) {
  SetEntries({{"m", "A"}});
  TQuendrixp& d = Create();
  const ModalScriptPeer::Record& peer = BindScript([&d] {
    // None of these keys ends the modal showing.
    for (int key : {13, 32, 65}) d.OnKeyDown(key);
  });
  d.ShowDialog();
  EXPECT_EQ(peer.endModals, 0);

  dialogAccepted = true;
  d.OnKeyDown(kEscape);  // not shown: the close only hides the form
  EXPECT_FALSE(dialogAccepted);
  EXPECT_FALSE(d.Visible());
}

TEST_F(DialogTest, EscapeInTheListAfterADeleteClosesQuietlyAndUndoesTheDelete) {
  SetEntries({{"m", "A"}, {"i", "B"}});
  TQuendrixp& d = Create();
  dialogAccepted = true;
  const ModalScriptPeer::Record& peer = BindScript([&d] {
    d.Button2.OnClick();  // no row selected now
    // The form sees the key first, then the focused list.
    EXPECT_TRUE(d.RouteKey(kEscape, true));
  });
  d.ShowDialog();
  EXPECT_TRUE(ErrorTexts().empty());
  // Escape ended the showing exactly once and no error box shows, even with no row selected.
  EXPECT_EQ(peer.endModals, 1);
  EXPECT_FALSE(dialogAccepted);
  EXPECT_EQ(titles.Items(), (Rows{"A", "B"}));
}

// Entries reloaded behind the dialog's back (a second Configuration command
// while it is open) leave rows that stand for no entry until the next
// showing; a key on such a row fails, and the list must not act on it.
TEST_F(DialogTest, FailingListKeyHandlerTellsTheListNotToActOnTheKey) {
  SetEntries({{"m", "A"}, {"i", "B"}});
  TQuendrixp& d = Create();
  d.ListBox1.SetItemIndex(0);
  // While the rows match the entries, the key handler succeeds.
  EXPECT_TRUE(d.ListBox1.OnKeyDown(40));
  d.ListBox1.SetItemIndex(1);
  SetEntries({{"x", "X"}});
  // After the reload the list still has two rows but only entry 0 exists, so showing row 1 raises;
  // the handler shows that error and returns false.
  EXPECT_FALSE(d.ListBox1.OnKeyDown(40));
  EXPECT_EQ(ErrorTexts(), Rows{ListIndexText(1)});
}

// The routing every backend's dialog uses: the form's key preview first, the
// list's handler only when the list has the focus.
TEST_F(DialogTest, RouteKeyPreviewsInTheFormThenInTheFocusedListWhoseFailureStopsTheKey) {
  SetEntries({{"m", "A"}});
  TQuendrixp& d = Create();
  Rows order;
  // Both handlers are replaced by recorders; the list's recorder returns false for key 46 only.
  d.OnKeyDown = [&order](int key) { order.push_back("form " + std::to_string(key)); };
  d.ListBox1.OnKeyDown = [&order](int key) {
    order.push_back("list " + std::to_string(key));
    return key != 46;
  };
  // Without list focus only the form previews, and RouteKey still reports true.
  EXPECT_TRUE(d.RouteKey(40, false));
  EXPECT_TRUE(d.RouteKey(40, true));
  // A false from the list handler makes RouteKey return false.
  EXPECT_FALSE(d.RouteKey(46, true));
  EXPECT_EQ(order, (Rows{"form 40", "form 40", "list 40", "form 46", "list 46"}));
}

TEST_F(DialogTest, AddIntoAFullListChangesNeitherTheListNorTheEntries) {
  SetEntries({{"m", "A"}});
  TQuendrixp& d = Create();
  // RecordingListPeer takes the place of the list's native side so that inserts can be made to
  // fail.
  auto peer = std::make_unique<RecordingListPeer>();
  RecordingListPeer& list = *peer;
  d.ListBox1.Bind(std::move(peer));
  d.ListBox1.SetItemIndex(0);
  // With full set the list refuses a new row; Add must then leave both lists as they were and show
  // the German error text.
  list.full = true;
  boxes.shown.clear();
  d.Edit1.SetText("B");
  d.Button1.OnClick();
  EXPECT_EQ(ErrorTexts(), Rows{"Zeile kann nicht eingefügt werden."});
  EXPECT_EQ(d.ListBox1.Rows(), Rows{"A"});
  EXPECT_EQ(titles.Items(), Rows{"A"});
  EXPECT_EQ(opCodes.Items(), Rows{"m"});
}

// ---- showing ----------------------------------------------------------------------

// Only an accepted showing keeps what was added in it.
TEST_F(DialogTest, HowAShowingEndsDecidesAcceptanceAndWhetherItsEditsStay) {
  struct Case {
    const char* how;
    std::function<void(TQuendrixp&, Application&)> end;
    bool previous;
    bool accepted;
    int modalEnds;
  };
  // Only OK accepts. A window-system close and termination end the modal run without an EndModal
  // from the dialog, so their modalEnds is 0.
  const Case cases[] = {
      {"OK", [](TQuendrixp& d, Application&) { d.Button3.OnClick(); }, false, true, 1},
      {"Cancel", [](TQuendrixp& d, Application&) { d.Button4.OnClick(); }, true, false, 1},
      {"Escape", [](TQuendrixp& d, Application&) { d.OnKeyDown(kEscape); }, true, false, 1},
      {"window-system close", [](TQuendrixp&, Application&) {}, true, false, 0},
      {"termination", [](TQuendrixp&, Application& a) { a.Terminate(); }, true, false, 0},
  };
  for (const Case& c : cases) {
    // A fresh Application per case keeps one case's Terminate from reaching the next.
    Application app(boxes);
    dialog = std::make_unique<TQuendrixp>(
        app, DialogContext{opCodes, titles, timer1, startDelay, dialogAccepted, kEnglishUs});
    TQuendrixp& d = *dialog;
    SetEntries({{"m", "A"}});
    const ModalScriptPeer::Record& peer = BindScript([&] {
      d.Edit1.SetText("new");
      d.Button1.OnClick();
      c.end(d, app);
    });
    // previous is the opposite of the expected outcome, so a flag left unwritten fails the check.
    dialogAccepted = c.previous;
    d.ShowDialog();
    EXPECT_EQ(dialogAccepted, c.accepted) << c.how;
    EXPECT_EQ(titles.Items(), c.accepted ? (Rows{"A", "new"}) : Rows{"A"}) << c.how;
    EXPECT_EQ(peer.endModals, c.modalEnds) << c.how;
    EXPECT_FALSE(d.Visible()) << c.how;
    dialog.reset();  // before its application goes
  }
}

TEST_F(DialogTest, ShowingWhileShownRaisesAndTouchesNothing) {
  SetEntries({{"m", "A"}});
  TQuendrixp& d = Create();
  dialogAccepted = true;
  bool acceptedAfterSecondShowing = false;
  const ModalScriptPeer::Record& peer = BindScript([&] {
    // The second ShowDialog raises because the form is already visible; Guard shows that as an
    // error box, and neither the flag nor the modal run count changes.
    application.Guard([&d] { d.ShowDialog(); });
    acceptedAfterSecondShowing = dialogAccepted;
    d.Button3.OnClick();
  });
  d.ShowDialog();
  EXPECT_EQ(ErrorTexts(), Rows{"Aus einem sichtbaren Fenster kann kein modales gemacht werden."});
  EXPECT_TRUE(acceptedAfterSecondShowing);
  EXPECT_EQ(peer.modalRuns, 1);
  EXPECT_TRUE(dialogAccepted);  // the first showing ended with OK
}

TEST_F(DialogTest, ShowingShowsEntryZeroAndKeepsTheSelection) {
  SetEntries({{"m", "A"}, {"i", "B"}, {"xp", "C"}});
  TQuendrixp& d = Create();
  d.ListBox1.SetItemIndex(2);
  d.ListBox1.OnClick();
  BindScript([&d] { d.Button3.OnClick(); });
  d.ShowDialog();
  // Each showing shows entry 0 in the controls, whatever row was shown before, and leaves
  // ItemIndex as it was.
  EXPECT_EQ(d.Edit1.Text(), "A");
  EXPECT_EQ(Boxes(), "m");
  EXPECT_EQ(d.ListBox1.ItemIndex(), 2);
}

TEST_F(DialogTest, ShowingBringsTheListInStepWithReloadedEntries) {
  SetEntries({{"m", "A"}, {"i", "B"}});
  TQuendrixp& d = Create();
  // Titles change behind the dialog, and the showing brings the rows in step before the script
  // runs.
  SetEntries({{"x", "X"}, {"p", "Y"}, {"f", "Z"}});
  BindScript([&d] { d.Button4.OnClick(); });
  d.ShowDialog();
  EXPECT_EQ(d.ListBox1.Rows(), (Rows{"X", "Y", "Z"}));
  EXPECT_EQ(d.Edit1.Text(), "X");
  EXPECT_EQ(Boxes(), "x");
}

TEST_F(DialogTest, SyncListKeepsTheSelectedIndexWhileItsRowExists) {
  struct Case {
    const char* what;
    int selected;
    Rows reloaded;
    int selectedAfter;
  };
  // A selection whose row still exists keeps its index, one past the new end goes to 0, -1 stays
  // -1, and with no entries left it becomes -1.
  const Case cases[] = {
      {"row still there", 2, {"X", "Y", "Z", "W"}, 2},
      {"row gone", 2, {"X", "Y"}, 0},
      {"no selection", -1, {"X", "Y"}, -1},
      {"all entries gone", 1, {}, -1},
  };
  for (const Case& c : cases) {
    SetEntries({{"m", "A"}, {"i", "B"}, {"f", "C"}});
    TQuendrixp& d = Create();
    d.ListBox1.SetItemIndex(c.selected);
    std::vector<Entry> reloaded;
    for (const std::string& title : c.reloaded) reloaded.push_back({"x", title});
    SetEntries(reloaded);
    d.SyncList();
    EXPECT_EQ(d.ListBox1.Rows(), c.reloaded) << c.what;
    EXPECT_EQ(d.ListBox1.ItemIndex(), c.selectedAfter) << c.what;
  }
}

TEST_F(DialogTest, SyncListLeavesMatchingRowsAlone) {
  SetEntries({{"m", "A"}, {"i", "B"}});
  TQuendrixp& d = Create();
  auto peer = std::make_unique<RecordingListPeer>();
  RecordingListPeer& list = *peer;
  d.ListBox1.Bind(std::move(peer));
  // Binding may clear the list itself, so clears are counted from after it.
  const int clearsAfterBinding = list.clears;
  d.SyncList();
  // Rows that already equal the titles are not rebuilt.
  EXPECT_EQ(list.clears, clearsAfterBinding);

  SetEntries({{"m", "A"}, {"i", "C"}});  // same count, other contents
  d.SyncList();
  // A differing title with the same count still rebuilds the list with exactly one clear, and the
  // selection stays at row 0.
  EXPECT_EQ(list.clears, clearsAfterBinding + 1);
  EXPECT_EQ(d.ListBox1.Rows(), (Rows{"A", "C"}));
  EXPECT_EQ(d.ListBox1.ItemIndex(), 0);
}

}  // namespace
}  // namespace quendrix
