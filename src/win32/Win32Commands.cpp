/*
 * Answers the one-shot command-line commands and sends their text to a console or, failing that,
 * to a message box; only a watch command with no error is passed back to go on as the tray
 * program.
 */
#include "win32/Win32Commands.h"

#include "base/CommandLine.h"
#include "config/Configuration.h"
#include "shell/Commands.h"
#include "win32/Win32Console.h"
#include "win32/Win32Desktop.h"
#include "win32/Win32FileSystem.h"
#include "win32/Win32System.h"
#include "win32/WideText.h"

namespace quendrix::win32 {
namespace {

// Started from the desktop, the program has no console to write to: the text
// is gathered and shown in a box when the command is done.
class BoxedText : public Console {
 public:
  // Shown once, when the command is done and the box goes out of scope; a command that wrote
  // nothing shows no box.
  ~BoxedText() override {
    if (text_.empty()) return;
    ::MessageBoxW(nullptr, ToWide(text_).c_str(), L"Quendrix", MB_OK | (failed_ ? MB_ICONERROR : MB_ICONINFORMATION));
  }
  void Out(std::string_view text) override { text_ += text; }
  // Any error text turns the whole box into an error box.
  void Err(std::string_view text) override {
    text_ += text;
    failed_ = true;
  }

 private:
  std::string text_;
  bool failed_ = false;
};

int ListWindowsOfDesktop(const ParsedOptions& parsed, Console& console) {
  Win32System system(ConfigFileArguments(parsed.options));
  Win32FileSystem files;
  Win32Desktop desktop;
  return ListWindows(desktop, files, ResolveIniPath(system, files), console);
}

int Answer(const ParsedOptions& parsed, Console& console) {
  // Commands answered in text come first; anything else lists the desktop's windows.
  if (const auto code = AnswerTextCommand(parsed, OptionStyle::Windows, "Quendrix.exe", console)) return *code;
  return ListWindowsOfDesktop(parsed, console);
}

}  // namespace

std::vector<std::string> ProcessArguments() { return SplitCommandLine(FromWide(::GetCommandLineW())); }

std::optional<int> RunCommandLineCommand(const ParsedOptions& parsed) {
  // A command line with an error is answered even when it names the watch command.
  if (parsed.error.empty() && parsed.options.command == ProgramCommand::Watch) return std::nullopt;
  Win32Console console;
  if (console.Available()) return Answer(parsed, console);
  BoxedText box;
  return Answer(parsed, box);
}

std::vector<std::string> ConfigFileArguments(const ProgramOptions& options) {
  if (!options.configPath) return {};
  return {*options.configPath};
}

}  // namespace quendrix::win32
