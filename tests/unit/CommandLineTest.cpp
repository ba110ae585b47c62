#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CommandLine.h"

namespace quendrix {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, SplitsArgumentsAfterTheProgramName) {
  const struct {
    const char* line;
    Arguments arguments;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"Quendrix.exe", {}},
      {"Quendrix.exe a.ini b", {"a.ini", "b"}},
      {"\"C:\\Program Files\\Q\\Quendrix.exe\" a.ini", {"a.ini"}},
      {"Quendrix.exe   a.ini   ", {"a.ini"}},
      // every character up to the blank separates
      {"Quendrix.exe\ta\x01" "b\x1F" "c", {"a", "b", "c"}},
      {"Quendrix.exe \xE4" "b", {"\xE4" "b"}},
      // quotation marks keep separators inside and are dropped
      {"Quendrix.exe \"my file.ini\" x", {"my file.ini", "x"}},
      {"Quendrix.exe my\" \"file.ini", {"my file.ini"}},
      {"Quendrix.exe \"a\"b\"c\"", {"abc"}},
      {"Quendrix.exe \" \"", {" "}},
      {"Quendrix.exe \"unclosed stretch", {"unclosed stretch"}},
      // an empty pair at the start of an argument is never an argument
      {"Quendrix.exe \"\" other.ini", {"other.ini"}},
      {"Quendrix.exe \"\"", {}},
      {"Quendrix.exe \"\" \"\"  \"\"", {}},
      {"Quendrix.exe \"\"\"\"x", {"x"}},
      {"Quendrix.exe \"\"x", {"x"}},
      {"Quendrix.exe x\"\"", {"x"}},
      {"Quendrix.exe \"", {}},
      {"Quendrix.exe \"\"\" b", {" b"}},
      {"Quendrix.exe \" \" \"", {" "}},
      {"\"\" Quendrix.exe a", {"a"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << '[' << c.line << ']';
}

}  // namespace
}  // namespace quendrix
