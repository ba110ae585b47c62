#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dialog/TQuendrixp.h"
#include "ui/Application.h"
#include "ui/LayoutScale.h"
#include "win32/DialogWindow.h"
#include "win32/ResourceIds.h"
#include "win32/Win32Timers.h"

namespace quendrix::win32 {
namespace {

class RecordingBoxes : public MessageBoxService {
 public:
  void ShowMessage(const std::string& text, const std::string&, MessageKind) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// The dialog on its real template, with three entries, at 96 dots per inch.
class DialogWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* title : {"alpha", "beta", "gamma"}) Titles.Add(title);
    OpCodes.Add("m");
    OpCodes.Add("xp");
    OpCodes.Add("");
    dialog = std::make_unique<TQuendrixp>(
        application, DialogContext{OpCodes, Titles, Timer1, StartDelay, DialogAccepted, 0x0409});
    dialog->Bind(std::make_unique<DialogWindow>(context, *dialog));
    dialog->FormCreate();
    window = ::FindWindowA("#32770", "Quendrix - Parameter");
    ASSERT_NE(window, nullptr);
  }
  HWND Control(int id) const { return ::GetDlgItem(window, id); }
  void PostKey(int id, WPARAM key) const { ::PostMessageA(Control(id), WM_KEYDOWN, key, 1); }

  RecordingBoxes boxes;
  Application application{boxes};
  WindowContext context{::GetModuleHandleA(nullptr)};
  Win32Timers timers{context};
  Timer Timer1{timers};
  StringList OpCodes;
  StringList Titles;
  std::int32_t StartDelay = 10;
  bool DialogAccepted = true;
  std::unique_ptr<TQuendrixp> dialog;
  HWND window = nullptr;
};

TEST_F(DialogWindowTest, ControlsStandOnTheirDesignedPixels) {
  ASSERT_EQ(context.Dpi(), 96);
  RECT client;
  ::GetClientRect(window, &client);
  EXPECT_EQ(client.right, 490);
  EXPECT_EQ(client.bottom, 403);
  RECT outer;
  ::GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, 274);
  EXPECT_EQ(outer.top, 200);
  struct Expected {
    int id, left, top, width, height;
  };
  const Expected design[] = {
      {IDC_LABEL2, 320, 216, 121, 25},  {IDC_LABEL3, 320, 240, 121, 21},   {IDC_GROUPBOX1, 0, 216, 313, 153},
      {IDC_CHECKBOX2, 8, 232, 297, 17},  {IDC_CHECKBOX3, 8, 248, 297, 17},
      {IDC_CHECKBOX4, 8, 264, 297, 17}, {IDC_CHECKBOX5, 8, 280, 297, 17},  {IDC_LISTBOX1, 0, 0, 489, 209},
      {IDC_EDIT1, 8, 336, 297, 21},     {IDC_CHECKBOX1, 8, 296, 297, 17},  {IDC_BUTTON1, 0, 376, 153, 25},
      {IDC_BUTTON2, 160, 376, 153, 25}, {IDC_BUTTON3, 320, 376, 169, 25},  {IDC_EDIT2, 440, 216, 49, 21},
      {IDC_EDIT3, 440, 240, 49, 21},    {IDC_BUTTON4, 320, 344, 169, 25},
  };
  for (const Expected& control : design) {
    RECT rect;
    ASSERT_TRUE(::GetWindowRect(Control(control.id), &rect)) << control.id;
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, control.left) << control.id;
    EXPECT_EQ(rect.top, control.top) << control.id;
    EXPECT_EQ(rect.right - rect.left, control.width) << control.id;
    EXPECT_EQ(rect.bottom - rect.top, control.height) << control.id;
  }
}

// The title label sizes itself to its caption on one line, whatever the font
// in use, so its end is never cut off; it keeps its designed place.
TEST_F(DialogWindowTest, TitleLabelFitsItsWholeCaption) {
  const HWND label = Control(IDC_LABEL1);
  RECT rect;
  ::GetWindowRect(label, &rect);
  ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 8);
  EXPECT_EQ(rect.top, 320);

  const HDC dc = ::GetDC(label);
  const HGDIOBJ font = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(label, WM_GETFONT, 0, 0)));
  SIZE text;
  const std::string caption = "Window Title (or part of a Window Title):";
  ::GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  ::SelectObject(dc, font);
  ::ReleaseDC(label, dc);
  EXPECT_GE(rect.right - rect.left, text.cx);
  EXPECT_GE(rect.bottom - rect.top, text.cy);
  EXPECT_EQ(::GetWindowLongA(label, GWL_STYLE) & SS_TYPEMASK, SS_LEFTNOWORDWRAP);
}

TEST_F(DialogWindowTest, NoSystemMenuNoDefaultButtonAnUnsortedNotifyingList) {
  EXPECT_EQ(::GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU, 0);
  EXPECT_EQ(::GetDlgItem(window, IDOK), nullptr);
  EXPECT_EQ(::GetDlgItem(window, IDCANCEL), nullptr);
  for (int id : {IDC_BUTTON1, IDC_BUTTON2, IDC_BUTTON3, IDC_BUTTON4})
    EXPECT_EQ(::GetWindowLongA(Control(id), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON) << id;
  const LONG list = ::GetWindowLongA(Control(IDC_LISTBOX1), GWL_STYLE);
  EXPECT_NE(list & LBS_NOTIFY, 0);
  EXPECT_EQ(list & LBS_SORT, 0);
  EXPECT_EQ(::SendMessageA(Control(IDC_LISTBOX1), LB_GETCOUNT, 0, 0), 3);
}

// Enter in an edit makes the dialog manager send IDOK, which must do nothing;
// Escape then reaches the form's key preview and closes the dialog as Cancel.
TEST_F(DialogWindowTest, EnterDoesNothingAndEscapeCancels) {
  PostKey(IDC_EDIT2, VK_RETURN);
  PostKey(IDC_LISTBOX1, VK_ESCAPE);
  dialog->ShowDialog();
  MSG left;
  EXPECT_FALSE(::PeekMessageA(&left, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) << "the dialog closed early";
  EXPECT_FALSE(DialogAccepted);
  EXPECT_FALSE(::IsWindowVisible(window));
}

// A key in the list reaches ListBox1's handler before the list moves; the
// move then shows the entry of the new row.
TEST_F(DialogWindowTest, ArrowKeyInTheListShowsTheNextEntry) {
  PostKey(IDC_LISTBOX1, VK_DOWN);
  PostKey(IDC_LISTBOX1, VK_ESCAPE);
  dialog->ShowDialog();
  EXPECT_EQ(dialog->ListBox1.ItemIndex(), 1);
  EXPECT_EQ(dialog->Edit1.Text(), "beta");
  EXPECT_TRUE(dialog->CheckBox5.Checked());
  EXPECT_TRUE(dialog->CheckBox1.Checked());
  EXPECT_FALSE(dialog->CheckBox2.Checked());
}

// What the user types into the title edit reaches the entry as UTF-8, and the
// new row shows it as typed: the controls are wide, nothing passes through the
// ANSI code page.
TEST_F(DialogWindowTest, TextInAnyScriptPassesTheControlsWhole) {
  const std::wstring typed = L"\x0440\x0435\x043A\x043B\x0430\x043C\x0430 \x65B0\x95FB \xD83D\xDE00";
  ASSERT_TRUE(::SetWindowTextW(Control(IDC_EDIT1), typed.c_str()));
  EXPECT_EQ(dialog->Edit1.Text(), "реклама 新闻 😀");
  dialog->Button1Click();  // row 0 is selected: the new entry comes first
  EXPECT_EQ(Titles[0], "реклама 新闻 😀");
  wchar_t row[64] = {};
  ASSERT_EQ(::SendMessageW(Control(IDC_LISTBOX1), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(row)),
            static_cast<LRESULT>(typed.size()));
  EXPECT_EQ(std::wstring(row), typed);
}

// Run at 96 dpi on 1024 x 768 with the others, and again at 144 dpi on
// 1280 x 800 (QUENDRIX_TEST_DPI names the DPI the run must have), where the
// designed place puts the lower half of the dialog off the screen. Both
// sizes hold the design at the screen's own scale once the dialog is moved.
TEST_F(DialogWindowTest, ShowingKeepsTheDialogInsideItsMonitorsWorkArea) {
  if (const char* dpi = std::getenv("QUENDRIX_TEST_DPI")) {
    ASSERT_EQ(context.Dpi(), std::atoi(dpi));
  }
  PostKey(IDC_LISTBOX1, VK_ESCAPE);
  dialog->ShowDialog();
  RECT outer;
  ::GetWindowRect(window, &outer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ASSERT_TRUE(::GetMonitorInfoA(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
  EXPECT_GE(outer.left, monitor.rcWork.left);
  EXPECT_GE(outer.top, monitor.rcWork.top);
  EXPECT_LE(outer.right, monitor.rcWork.right);
  EXPECT_LE(outer.bottom, monitor.rcWork.bottom);

  const LayoutScale screen = LayoutScale::ForDpi(context.Dpi());
  RECT client;
  ::GetClientRect(window, &client);
  EXPECT_EQ(client.right, screen(490));
  EXPECT_EQ(client.bottom, screen(403));
  RECT button;  // the lowest controls stand at their scaled places
  ::GetWindowRect(Control(IDC_BUTTON3), &button);
  ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&button), 2);
  EXPECT_EQ(button.top, screen(376));
  EXPECT_EQ(button.bottom - button.top, screen(25));
}

TEST_F(DialogWindowTest, OkButtonTakesTheTimingsAndCloses) {
  DialogAccepted = false;
  ::SetWindowTextA(Control(IDC_EDIT2), "$FA");
  ::SetWindowTextA(Control(IDC_EDIT3), "7");
  ::PostMessageA(Control(IDC_BUTTON3), BM_CLICK, 0, 0);
  dialog->ShowDialog();
  EXPECT_TRUE(DialogAccepted);
  EXPECT_EQ(Timer1.Interval(), 250u);
  EXPECT_EQ(StartDelay, 7);
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace quendrix::win32
