/*
 * Implements the fake system, the message boxes, the form peers and the platform that run the
 * application against a FakeDesktop. Forms get scripted peers that share a record per form.
 * Showing or hiding a form recomputes the application window's visibility, which holds while the
 * main form or the dialog is visible. Scripts hooked into a message box, a modal run or the
 * message loop let a test act while the program waits.
 */
#include "fakes/FakePlatform.h"

#include <memory>

#include "dialog/TQuendrixp.h"
#include "shell/Tmx1.h"
#include "ui/Application.h"

namespace quendrix {

InstanceMutexResult FakeSystem::CreateInstanceMutex(const std::string& name) {
  // Names are remembered, so the first call with a name reports it free and every later call
  // reports it taken.
  const bool taken = existingMutexes.count(name) != 0;
  existingMutexes.insert(name);
  return InstanceMutexResult{taken ? 0x200u : 0x100u, taken};
}

std::string FakeSystem::FullPath(const std::string& path) {
  // A path counts as absolute only when it starts with "/". A separator is added unless the
  // directory already ends in one, and currentDirectory must not be empty here.
  if (!path.empty() && path.front() == '/') return path;
  return currentDirectory + (currentDirectory.back() == '/' ? "" : "/") + path;
}

void RecordingBoxes::ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) {
  shown.push_back({text, caption, kind});
  if (whileOpen) {
    // The script is taken out before it runs, so it serves one message only and may set up another
    // for the next message.
    auto script = std::move(whileOpen);
    whileOpen = nullptr;
    script();
  }
}

void ScriptedFormPeer::RunModal() {
  ++record_.modalRuns;
  SetVisible(true);
  if (record_.whileModal) record_.whileModal();
}

void ScriptedFormPeer::SetVisible(bool visible) {
  record_.window->visible = visible;
  platform_.UpdateApplicationWindow();
}

FakePlatform::FakePlatform(FakeDesktop& d, const std::string& programDirectory) : desktop(d) {
  system.moduleFileName = programDirectory + "/Quendrix.exe";
  system.currentDirectory = programDirectory;
}

void FakePlatform::UpdateApplicationWindow() {
  FakeWindow* application = desktop.Find(kApplicationWindow);
  // Requires CreateApplicationWindow to have added the application window first; the dialog counts
  // only once it has been bound.
  application->visible = mainForm.window->visible || (dialog.window && dialog.window->visible);
}

bool FakePlatform::ApplicationWindowVisible() {
  const FakeWindow* application = desktop.Find(kApplicationWindow);
  return application && application->visible;
}

WindowHandle FakePlatform::CreateApplicationWindow(Application& application) {
  desktop.AddWindow(kApplicationWindow, application.Title).visible = false;
  return kApplicationWindow;
}

void FakePlatform::BindMainForm(Tmx1& form) {
  form.TI1.Bind(std::make_unique<FakeTrayPeer>(trayLog));
  mainForm.window = &desktop.AddWindow(kMainFormWindow, form.Caption());
  mainForm.window->visible = false;
  form.Bind(std::make_unique<ScriptedFormPeer>(*this, mainForm));
}

void FakePlatform::BindDialog(TQuendrixp& form) {
  dialog.window = &desktop.AddWindow(kDialogWindow, form.Caption());
  dialog.window->visible = false;
  form.Bind(std::make_unique<ScriptedFormPeer>(*this, dialog));
}

void FakePlatform::RunMessageLoop(Application& application) {
  if (messageLoop) messageLoop();
  application.Terminate();
}

}  // namespace quendrix
