/*
 * Parses the command line in one pass. ParseProgramOptions hands the arguments to an OptionReader,
 * which sorts each argument into a file, a flag, an option with a value, a toolkit option or a
 * fault. Decide then picks one command from the flags gathered. Help outranks version, and version
 * outranks list and autostart. The build must define QUENDRIX_VERSION as a string literal, which
 * is pasted into VersionText. HelpText and UsageErrorText build the texts the program prints, and
 * the help text offers the same options the parser accepts for each style.
 */
#include "base/ProgramOptions.h"

#include <cctype>

#ifndef QUENDRIX_VERSION
#error "QUENDRIX_VERSION is set by the build"
#endif

namespace quendrix {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Walks the arguments once; the first fault ends the walk.
class OptionReader {
 public:
  OptionReader(const std::vector<std::string>& arguments, OptionStyle style, const ToolkitOptions& toolkit)
      : arguments_(arguments), style_(style), toolkit_(toolkit) {}

  ParsedOptions Read() {
    while (error_.empty() && NextArgument()) Take(current_);
    if (error_.empty()) Decide();
    return {options_, error_};
  }

 private:
  // Moves to the next argument that is not empty.
  bool NextArgument() {
    while (next_ < arguments_.size()) {
      // next_ advances before the test, so empty arguments are skipped and count for nothing.
      current_ = arguments_[next_++];
      if (!current_.empty()) return true;
    }
    return false;
  }

  bool LooksLikeOption(const std::string& argument) const {
    // A lone "-" is too short to count as an option and is taken as a file.
    if (argument.size() > 1 && argument.front() == '-') return true;
    // Only in the Windows style is "/list", in any case, an option; every other slash argument is
    // a file.
    return style_ == OptionStyle::Windows && EqualsIgnoringCase(argument, "/list");
  }

  void Take(const std::string& argument) {
    // Once "--" has been seen, every argument is a file, even one that starts with "-".
    if (optionsEnded_ || !LooksLikeOption(argument)) {
      TakeFile(argument);
      return;
    }
    if (argument == "--") {
      optionsEnded_ = true;
      return;
    }
    // The split is at the first '=', so "--ini=a=b" names the file "a=b".
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    std::optional<std::string> attached;
    if (equals != std::string::npos) attached = argument.substr(equals + 1);

    if (bool* flag = Flag(name)) {
      // Example: "--help=1" is a fault rather than a request for help.
      if (attached)
        error_ = "option '" + name + "' takes no value";
      else
        *flag = true;
    } else if (name == "--ini") {
      if (const auto file = Value(name, attached)) TakeNamedFile(*file);
    } else if (name == "--autostart" && style_ == OptionStyle::Posix) {
      if (const auto value = Value(name, attached)) TakeAutostart(*value);
    } else if (const auto values = toolkit_ ? toolkit_(argument) : std::nullopt) {
      // The number of values the toolkit claims are skipped unread, so they are not taken as
      // files; the skip stops at the end of the list.
      for (int i = 0; i < *values && next_ < arguments_.size(); ++i) ++next_;
    } else {
      error_ = "unknown option '" + argument + "'";
    }
  }

  bool* Flag(const std::string& name) {
    if (name == "--help" || name == "-h") return &help_;
    if (name == "--version") return &version_;
    // "--list" must match exactly, while "/list" matches in any case. In the Posix style "/list"
    // never reaches this point.
    if (name == "--list" || EqualsIgnoringCase(name, "/list")) return &list_;
    return nullptr;
  }

  std::optional<std::string> Value(const std::string& name, const std::optional<std::string>& attached) {
    // An attached value may be empty, as in "--ini=". TakeNamedFile and TakeAutostart then reject
    // it.
    if (attached) return attached;
    // The next argument is taken as the value even when it is empty or starts with "-".
    if (next_ < arguments_.size()) return arguments_[next_++];
    error_ = "option '" + name + "' needs a value";
    return std::nullopt;
  }

  void TakeFile(const std::string& file) {
    // Only the first file counts; later ones are ignored without a fault.
    if (!options_.configPath) options_.configPath = file;
  }

  void TakeNamedFile(const std::string& file) {
    if (file.empty()) {
      error_ = "option '--ini' needs a file name";
    } else if (options_.configPath) {
      error_ = "the configuration file is named twice";
    } else {
      options_.configPath = file;
    }
  }

  void TakeAutostart(const std::string& value) {
    if (value == "on" || value == "off") {
      // When the option is repeated, the last valid value wins.
      autostart_ = value == "on";
    } else {
      error_ = "option '--autostart' takes on or off, not '" + value + "'";
    }
  }

  // When no flag was set, the command stays Watch.
  void Decide() {
    if (help_) {
      options_.command = ProgramCommand::Help;
    } else if (version_) {
      options_.command = ProgramCommand::Version;
    } else if (list_ && autostart_) {
      error_ = "options '--list' and '--autostart' do not go together";
    } else if (list_) {
      options_.command = ProgramCommand::List;
    } else if (autostart_) {
      options_.command = ProgramCommand::Autostart;
      options_.autostartOn = *autostart_;
    }
  }

  const std::vector<std::string>& arguments_;
  const OptionStyle style_;
  // References: the reader must not outlive the arguments or the toolkit function.
  // ParseProgramOptions uses it only as a temporary.
  const ToolkitOptions& toolkit_;
  std::size_t next_ = 0;
  std::string current_;
  bool optionsEnded_ = false;
  bool help_ = false;
  bool version_ = false;
  bool list_ = false;
  std::optional<bool> autostart_;
  ProgramOptions options_;
  std::string error_;
};

}  // namespace

ParsedOptions ParseProgramOptions(const std::vector<std::string>& arguments, OptionStyle style,
                                  const ToolkitOptions& toolkit) {
  return OptionReader(arguments, style, toolkit).Read();
}

// Adjacent string literals join at compile time.
std::string VersionText() { return "Quendrix " QUENDRIX_VERSION "\n"; }

std::string HelpText(OptionStyle style, std::string_view programName) {
  const std::string name(programName);
  const std::string list = style == OptionStyle::Windows ? "--list, /list" : "--list";
  std::string text = "Usage: " + name + " [FILE]\n";
  text += "       " + name + " --list [--ini FILE]\n";
  if (style == OptionStyle::Posix) text += "       " + name + " --autostart on|off [FILE]\n";
  text +=
      "Watches the desktop's top-level windows from the tray and closes, maximizes,\n"
      "minimizes or brings to the front those whose title contains a configured text.\n"
      "\n"
      "  FILE, --ini FILE    the configuration file to use instead of the usual one\n";
  // Pads the option to 20 characters so its text lines up with the other lines. For "--list,
  // /list" (13 characters) that is 7 spaces. Both texts are shorter than 20, so the subtraction
  // cannot wrap.
  text += "  " + list + std::string(20 - list.size(), ' ') +
          "print every window a check would examine and what each\n"
          "                      matching entry would do to it; touch none of them\n";
  if (style == OptionStyle::Posix)
    text +=
        "  --autostart on|off  start at every login (with FILE when one is named),\n"
        "                      or no longer\n";
  text +=
      "  -h, --help          print this help\n"
      "  --version           print the version\n";
  return text;
}

std::string UsageErrorText(std::string_view programName, std::string_view error) {
  const std::string name(programName);
  // Example: name "q" and error "x" give "q: x\nTry 'q --help' for more information.\n".
  return name + ": " + std::string(error) + "\nTry '" + name + " --help' for more information.\n";
}

}  // namespace quendrix
