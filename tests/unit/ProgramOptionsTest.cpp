/*
 * Tests ParseProgramOptions, which turns an argument list into a command, an optional
 * configuration path and, on failure, an error text, for the Posix or the Windows option style,
 * with a callback that says how many values a toolkit option takes. Also checks the version,
 * usage-error and help texts built for each style.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/ProgramOptions.h"

namespace quendrix {
namespace {

using Arguments = std::vector<std::string>;
constexpr auto kWatch = ProgramCommand::Watch;
constexpr auto kList = ProgramCommand::List;
constexpr auto kHelp = ProgramCommand::Help;
constexpr auto kVersion = ProgramCommand::Version;
constexpr auto kAutostart = ProgramCommand::Autostart;

struct Case {
  Arguments arguments;
  ProgramCommand command;
  std::optional<std::string> configPath;
};

// Asserts an empty error, the command and the path; failure messages show each argument in
// brackets, so an empty argument is visible as [].
void ExpectParsed(const Case& c, OptionStyle style, const ToolkitOptions& toolkit = {}) {
  const ParsedOptions parsed = ParseProgramOptions(c.arguments, style, toolkit);
  std::string line;
  for (const std::string& argument : c.arguments) line += "[" + argument + "]";
  EXPECT_EQ(parsed.error, "") << line;
  EXPECT_EQ(parsed.options.command, c.command) << line;
  EXPECT_EQ(parsed.options.configPath, c.configPath) << line;
}

// Both styles must agree: the first non-empty plain argument names the file and later ones are
// dropped, a lone - is a file name, -- turns what follows into file names, the value after --ini
// is taken even when it starts with dashes, and --help wins over --list and --version in any
// order.
TEST(ProgramOptions, TheFirstFileAndTheOptionsOnBothStyles) {
  const Case cases[] = {
      {{}, kWatch, std::nullopt},
      {{"my.ini"}, kWatch, "my.ini"},
      {{"my.ini", "further", "ignored"}, kWatch, "my.ini"},
      // an empty argument is not counted
      {{"", "my.ini"}, kWatch, "my.ini"},
      {{""}, kWatch, std::nullopt},
      {{"-"}, kWatch, "-"},
      {{"--", "--list"}, kWatch, "--list"},
      {{"--list"}, kList, std::nullopt},
      {{"--list", "--ini", "other.ini"}, kList, "other.ini"},
      {{"--ini=other.ini", "--list"}, kList, "other.ini"},
      {{"--list", "other.ini"}, kList, "other.ini"},
      {{"--ini", "--odd name.ini"}, kWatch, "--odd name.ini"},
      {{"--help"}, kHelp, std::nullopt},
      {{"-h", "my.ini"}, kHelp, "my.ini"},
      {{"--version"}, kVersion, std::nullopt},
      // help is answered before anything else is done
      {{"--list", "--version", "--help"}, kHelp, std::nullopt},
  };
  for (const Case& c : cases) {
    ExpectParsed(c, OptionStyle::Posix);
    ExpectParsed(c, OptionStyle::Windows);
  }
}

// Only the Windows style reads /list, in any letter case, as the list command; any other slash
// word, or /list after --, is a file name, and the Posix style takes /list as a file name as well.
TEST(ProgramOptions, WindowsTakesTheSlashFormOfListAndOtherwiseSlashPaths) {
  const Case windows[] = {
      {{"/list"}, kList, std::nullopt},
      {{"/LIST", "C:\\q.ini"}, kList, "C:\\q.ini"},
      {{"/other"}, kWatch, "/other"},
      {{"--", "/list"}, kWatch, "/list"},
  };
  for (const Case& c : windows) ExpectParsed(c, OptionStyle::Windows);
  ExpectParsed({{"/list"}, kWatch, "/list"}, OptionStyle::Posix);
}

// --autostart takes on or off as the next argument or after =; the Windows style does not know it
// and reports it as unknown.
TEST(ProgramOptions, AutostartIsOfferedOnPosixWithOnOrOff) {
  const ParsedOptions on = ParseProgramOptions({"--autostart", "on", "my.ini"}, OptionStyle::Posix);
  EXPECT_EQ(on.error, "");
  EXPECT_EQ(on.options.command, kAutostart);
  EXPECT_TRUE(on.options.autostartOn);
  EXPECT_EQ(on.options.configPath, "my.ini");

  const ParsedOptions off = ParseProgramOptions({"--autostart=off"}, OptionStyle::Posix);
  EXPECT_EQ(off.options.command, kAutostart);
  EXPECT_FALSE(off.options.autostartOn);

  EXPECT_EQ(ParseProgramOptions({"--autostart", "on"}, OptionStyle::Windows).error, "unknown option '--autostart'");
}

// An unknown option is reported even after --help, and a file named both as a plain argument and
// by --ini counts as named twice.
TEST(ProgramOptions, AWrongCommandLineIsNamed) {
  const struct {
    Arguments arguments;
    const char* error;
  } cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"my.ini", "-x"}, "unknown option '-x'"},
      {{"--help", "--bogus"}, "unknown option '--bogus'"},
      {{"--list=yes"}, "option '--list' takes no value"},
      {{"--list", "--ini"}, "option '--ini' needs a value"},
      {{"--ini="}, "option '--ini' needs a file name"},
      {{"a.ini", "--ini", "b.ini"}, "the configuration file is named twice"},
      {{"--ini", "a.ini", "--ini", "b.ini"}, "the configuration file is named twice"},
      {{"--autostart"}, "option '--autostart' needs a value"},
      {{"--autostart", "yes"}, "option '--autostart' takes on or off, not 'yes'"},
      {{"--autostart=on", "--list"}, "options '--list' and '--autostart' do not go together"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseProgramOptions(c.arguments, OptionStyle::Posix).error, c.error);
}

TEST(ProgramOptions, TheToolkitsOptionsPassWithTheirValues) {
  // The callback gives the number of values a toolkit option takes, or nothing for an option it
  // does not know.
  const ToolkitOptions toolkit = [](std::string_view argument) -> std::optional<int> {
    if (argument == "-display") return 1;
    if (argument == "-reverse") return 0;
    return std::nullopt;
  };
  // -display takes :1 as its value, so my.ini is still the first file named.
  ExpectParsed({{"-display", ":1", "-reverse", "my.ini"}, kWatch, "my.ini"}, OptionStyle::Posix, toolkit);
  // Here -display swallows my.ini as its value, leaving no file named.
  ExpectParsed({{"--list", "-display", "my.ini"}, kList, std::nullopt}, OptionStyle::Posix, toolkit);
  // Options are matched whole: a longer word that begins with a known option stays unknown.
  EXPECT_EQ(ParseProgramOptions({"-displayx"}, OptionStyle::Posix, toolkit).error, "unknown option '-displayx'");
}

TEST(ProgramOptions, TextsNameTheProgramAndItsVersion) {
  // rfind(text, 0) == 0 tests that the string begins with text.
  EXPECT_EQ(VersionText().rfind("Quendrix 1.", 0), 0u);
  EXPECT_EQ(UsageErrorText("quendrix", "unknown option '-x'"),
            "quendrix: unknown option '-x'\nTry 'quendrix --help' for more information.\n");
  const std::string posix = HelpText(OptionStyle::Posix, "quendrix");
  const std::string windows = HelpText(OptionStyle::Windows, "Quendrix.exe");
  EXPECT_NE(posix.find("--autostart on|off"), std::string::npos);
  EXPECT_EQ(windows.find("--autostart"), std::string::npos);
  EXPECT_NE(windows.find("--list, /list"), std::string::npos);
  EXPECT_EQ(windows.rfind("Usage: Quendrix.exe [FILE]\n", 0), 0u);
}

}  // namespace
}  // namespace quendrix
