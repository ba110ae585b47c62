#include "shell/Module.h"

#include "dialog/TQuendrixp.h"
#include "platform/Platform.h"
#include "shell/Tmx1.h"

namespace quendrix {

Module::Module(Platform& p)
    : platform(p), application(p.Boxes()), watcher(p.Windows(), p.Sys().Version(), OpCodes, Titles) {}

Module::~Module() = default;

}  // namespace quendrix
