#pragma once

#include "Arguments.h"

// "windows": opens top-level windows for Quendrix to act on and logs every
// close request, size change and activation they receive.
int runTestWindows(Arguments& args);
