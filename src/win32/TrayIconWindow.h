#pragma once
#include <string>

#include "ui/TrayIcon.h"
#include "win32/WindowContext.h"

namespace quendrix::win32 {

// The notification-area icon and its hidden window, class "QuendrixTrayWindow".
// The shell reports mouse events on the icon as kTrayCallback with the mouse
// message in lParam; releasing the right button opens the tray's pop-up menu.
class TrayIconWindow : public TrayPeer {
 public:
  static constexpr UINT kTrayCallback = WM_APP + 1;

  TrayIconWindow(WindowContext& context, TrayIcon& tray);
  ~TrayIconWindow() override;
  TrayIconWindow(const TrayIconWindow&) = delete;
  TrayIconWindow& operator=(const TrayIconWindow&) = delete;

  void Add(const std::string& tip) override;
  void Modify(const std::string& tip) override;
  void Remove() override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Notify(DWORD action);
  void ShowMenu();

  WindowContext& context_;
  TrayIcon& tray_;
  HWND window_;
  UINT taskbarCreated_;
  std::string tip_;
  bool added_ = false;
};

}  // namespace quendrix::win32
