/*
 * Runs the process's life. Start takes the single-instance mutex, then builds the Module, the
 * application window, the main form and the dialog. Run shows the main form and enters the message
 * loop. Stop tears these down, dialog first. The dialog is given the main form's Timer1, so
 * CreateMainForm must run before CreateDialog.
 */
#include "shell/Program.h"

#include "dialog/TQuendrixp.h"
#include "shell/Tmx1.h"

namespace quendrix {

Program::~Program() { Stop(); }

bool Program::Start() {
  const InstanceMutexResult mutex = platform_.Sys().CreateInstanceMutex("Quendrix");
  // No Module exists yet to close a returned handle in Stop, so it is closed here.
  if (mutex.alreadyExists) {
    if (mutex.handle != 0) platform_.Sys().CloseInstanceMutex(mutex.handle);
    return false;
  }
  module_ = std::make_unique<Module>(platform_);
  module_->InstanceMutex = mutex.handle;

  Application& application = module_->application;
  application.Title = "Quendrix";
  application.Handle = platform_.CreateApplicationWindow(application);
  application.OnEndSession = [this] { EndSession(); };
  CreateMainForm();
  CreateDialog();
  return true;
}

void Program::CreateMainForm() {
  module_->mx1 = std::make_unique<Tmx1>(*module_);
  platform_.BindMainForm(*module_->mx1);
  // An error in FormCreate, such as a failed configuration load, is shown in the error box and
  // start goes on.
  module_->application.Guard([this] { module_->mx1->FormCreate(); });
}

void Program::CreateDialog() {
  Module& m = *module_;
  m.Quendrixp = std::make_unique<TQuendrixp>(
      m.application,
      DialogContext{m.OpCodes, m.Titles, m.mx1->Timer1, m.StartDelay, m.DialogAccepted, platform_.Sys().UserDefaultLangId()});
  platform_.BindDialog(*m.Quendrixp);
  m.application.Guard([&m] { m.Quendrixp->FormCreate(); });
}

void Program::Run() {
  module_->mx1->Show();
  platform_.RunMessageLoop(module_->application);
}

void Program::Stop() {
  // Stop also runs from the destructor and after a failed Start, so a missing module means there
  // is nothing to undo.
  if (!module_) return;
  // The dialog goes first, as it holds the main form's Timer1; the mutex is closed only after both
  // forms are gone.
  module_->Quendrixp.reset();
  module_->mx1.reset();
  if (module_->InstanceMutex != 0) platform_.Sys().CloseInstanceMutex(module_->InstanceMutex);
  module_.reset();
}

// The session may end inside a modal loop, with forms on the stack, so the
// forms are not destroyed here: the icon goes, the mutex is closed, and the
// process ends.
void Program::EndSession() {
  module_->mx1->TI1.SetActive(false);
  if (module_->InstanceMutex != 0) platform_.Sys().CloseInstanceMutex(module_->InstanceMutex);
  platform_.ExitProcess(0);
}

int RunProgram(Platform& platform) {
  Program program(platform);
  if (program.Start()) program.Run();
  program.Stop();
  return 0;
}

}  // namespace quendrix
