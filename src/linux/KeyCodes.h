#pragma once
// Qt key codes as the Windows virtual-key codes the core's key handlers take.
namespace quendrix::linuxqt {

// 0 for keys without a counterpart.
int VirtualKeyFromQt(int qtKey);

}  // namespace quendrix::linuxqt
