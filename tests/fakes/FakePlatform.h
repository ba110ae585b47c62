#pragma once
// A whole platform for driving the program in-process: a desktop given by the
// test, real files in a temporary folder, a hand-moved clock, and native
// windows that record what they were asked to show.
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "fakes/FakeClock.h"
#include "fakes/FakeDesktop.h"
#include "fakes/FakeWindowEvents.h"
#include "fakes/MemoryLogFiles.h"
#include "platform/Platform.h"
#include "posix/PosixFileSystem.h"
#include "ui/Form.h"
#include "ui/TrayIcon.h"

namespace quendrix {

class FakeSystem : public System {
 public:
  InstanceMutexResult CreateInstanceMutex(const std::string& name) override;
  void CloseInstanceMutex(std::uint64_t handle) override { closedMutexes.push_back(handle); }
  std::uint16_t UserDefaultLangId() override { return langId; }
  OsVersion Version() override { return version; }
  std::string ModuleFileName() override { return moduleFileName; }
  std::vector<std::string> Arguments() override { return arguments; }
  std::string FullPath(const std::string& path) override;
  std::string PerUserConfigPath() override { return perUserConfigPath; }

  std::uint16_t langId = 0x0409;
  OsVersion version{2, 10, 0};
  std::string moduleFileName;
  std::string currentDirectory = "/";
  std::vector<std::string> arguments;
  std::string perUserConfigPath;
  std::set<std::string> existingMutexes;  // names another process holds
  std::vector<std::uint64_t> closedMutexes;
};

struct ShownMessage {
  std::string text;
  std::string caption;
  MessageKind kind;
};

class RecordingBoxes : public MessageBoxService {
 public:
  void ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) override;
  std::vector<ShownMessage> shown;
  std::function<void()> whileOpen;  // runs as if inside the box's own message loop
};

// What the native tray icon was asked to do; outlives the icon.
class FakeTrayPeer : public TrayPeer {
 public:
  explicit FakeTrayPeer(std::vector<std::string>& log) : log_(log) {}
  void Add(const std::string& tip) override { log_.push_back("add " + tip); }
  void Modify(const std::string& tip) override { log_.push_back("modify " + tip); }
  void Remove() override { log_.push_back("remove"); }

 private:
  std::vector<std::string>& log_;
};

// A native form's record; outlives the form. Its window stands on the fake
// desktop, so the program's own windows are seen like all others.
struct FormRecord {
  FakeWindow* window = nullptr;
  std::function<void()> whileModal;  // the user's actions while the form is shown modally
  int modalRuns = 0;
  int endModals = 0;
};

class FakePlatform;

class ScriptedFormPeer : public FormPeer {
 public:
  ScriptedFormPeer(FakePlatform& platform, FormRecord& record) : platform_(platform), record_(record) {}
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
  void RunModal() override;
  void EndModal() override { ++record_.endModals; }

 private:
  void SetVisible(bool visible);
  FakePlatform& platform_;
  FormRecord& record_;
};

struct ProcessExit {
  int code;
};

class FakePlatform : public Platform {
 public:
  FakePlatform(FakeDesktop& desktop, const std::string& programDirectory);

  System& Sys() override { return system; }
  Desktop& Windows() override { return desktop; }
  WindowEvents& Events() override { return events; }
  FileSystem& Files() override { return files; }
  LogFiles& Logs() override { return logs; }
  TimerService& Timers() override { return clock; }
  MessageBoxService& Boxes() override { return boxes; }
  WindowHandle CreateApplicationWindow(Application& application) override;
  bool ApplicationWindowVisible() override;
  void BindMainForm(Tmx1& form) override;
  void BindDialog(TQuendrixp& dialog) override;
  void RunMessageLoop(Application& application) override;
  [[noreturn]] void ExitProcess(int code) override { throw ProcessExit{code}; }

  static constexpr WindowHandle kApplicationWindow = 0x10010;
  static constexpr WindowHandle kMainFormWindow = 0x10020;
  static constexpr WindowHandle kDialogWindow = 0x10030;

  // The application window shows while any form of the program is visible.
  void UpdateApplicationWindow();

  FakeDesktop& desktop;
  FakeWindowEvents events;
  FakeSystem system;
  PosixFileSystem files;
  MemoryLogFiles logs;
  FakeClock clock;
  RecordingBoxes boxes;
  std::vector<std::string> trayLog;
  FormRecord mainForm;
  FormRecord dialog;
  std::function<void()> messageLoop;  // what happens while the program runs
};

}  // namespace quendrix
