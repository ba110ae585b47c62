#pragma once
#include "base/TextCase.h"

namespace quendrix {

// The system's ANSI case mapping, taken once, byte by byte, from
// CharUpperBuffA and CharLowerBuffA.
const TableCase& SystemTextCase();

}  // namespace quendrix
