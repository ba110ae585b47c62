#pragma once
// A form: a top-level window of the program with its caption, visibility and
// modal showing. The peer is the native window.
#include <functional>
#include <memory>
#include <string>

#include "platform/FormPeer.h"

namespace quendrix {

class Application;

class Form {
 public:
  Form(Application& application, std::string caption) : application_(application), caption_(std::move(caption)) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  void Bind(std::unique_ptr<FormPeer> peer) { peer_ = std::move(peer); }

  const std::string& Caption() const { return caption_; }
  bool Visible() const { return visible_; }
  bool Modal() const { return modal_; }
  void Show();
  void Hide();
  // Raises the library's error when the form is already visible. OnShow runs
  // first; an error in it is reported and the form is still shown.
  void ShowModal();
  // A modal form ends its showing; the main form runs OnClose and then ends the
  // application; any other form hides.
  void Close();

  bool IsMainForm = false;
  std::function<void()> OnShow;
  std::function<void()> OnClose;

 protected:
  Application& application_;

 private:
  std::unique_ptr<FormPeer> peer_;
  std::string caption_;
  bool visible_ = false;
  bool modal_ = false;
};

}  // namespace quendrix
