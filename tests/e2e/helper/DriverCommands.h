#pragma once

#include "Arguments.h"

#include <string>

// The commands a test uses to look at windows and to act on them as a user
// or another program would. Exit code 0: done or true; 1: no such window,
// timed out or not answered.
int runDriverCommand(const std::string& command, Arguments& args);
