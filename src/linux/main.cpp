#include <QApplication>
#include <string>
#include <vector>

#include "linux/LinuxPlatform.h"
#include "shell/Program.h"

int main(int argc, char* argv[]) {
  QApplication qtApplication(argc, argv);
  // Qt has taken its own options (-display, ...) out of argv by now.
  const QStringList qtArguments = QCoreApplication::arguments();
  std::vector<std::string> arguments;
  for (qsizetype i = 1; i < qtArguments.size(); ++i) arguments.push_back(qtArguments[i].toStdString());
  quendrix::linuxqt::LinuxPlatform platform(std::move(arguments));
  return quendrix::RunProgram(platform);
}
