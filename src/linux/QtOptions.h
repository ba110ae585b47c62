#pragma once
// The command-line options that Qt takes for itself (QGuiApplication,
// QApplication and the xcb platform), so that the program's own parsing lets
// them through to Qt.
#include <optional>
#include <string_view>

namespace quendrix::linuxqt {

// The number of values that follow the argument when it is one of Qt's
// options ("-display :1", "--style=fusion"), else nullopt.
std::optional<int> QtOptionValues(std::string_view argument);

}  // namespace quendrix::linuxqt
