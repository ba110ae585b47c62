#pragma once
#include "base/TextCase.h"

namespace quendrix::win32 {

// The system's ANSI case mapping, taken once, byte by byte, from
// CharUpperBuffA and CharLowerBuffA.
const TableCase& SystemTextCase();

}  // namespace quendrix::win32
