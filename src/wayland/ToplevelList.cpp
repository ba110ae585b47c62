#include "wayland/ToplevelList.h"

namespace quendrix::wayland {

WindowHandle ToplevelList::Add(zwlr_foreign_toplevel_handle_v1* proxy) {
  while (next_ < kFirstHandle || toplevels_.count(next_) != 0) ++next_;
  const WindowHandle handle = next_++;
  toplevels_[handle].proxy = proxy;
  handles_[proxy] = handle;
  return handle;
}

Toplevel* ToplevelList::Pending(WindowHandle window) {
  const auto found = toplevels_.find(window);
  return found == toplevels_.end() ? nullptr : &found->second;
}

void ToplevelList::SetTitle(WindowHandle window, std::string title) {
  if (Toplevel* toplevel = Pending(window)) toplevel->pending.title = std::move(title);
}

void ToplevelList::SetStates(WindowHandle window, const std::uint32_t* states, std::size_t count) {
  Toplevel* toplevel = Pending(window);
  if (toplevel == nullptr) return;
  ToplevelProperties& pending = toplevel->pending;
  pending.maximized = pending.minimized = pending.activated = false;
  for (std::size_t i = 0; i < count; ++i) {
    switch (static_cast<ToplevelState>(states[i])) {
      case ToplevelState::Maximized: pending.maximized = true; break;
      case ToplevelState::Minimized: pending.minimized = true; break;
      case ToplevelState::Activated: pending.activated = true; break;
      default: break;
    }
  }
}

void ToplevelList::Done(WindowHandle window) {
  if (Toplevel* toplevel = Pending(window)) {
    toplevel->current = toplevel->pending;
    toplevel->listed = true;
  }
}

void ToplevelList::Remove(WindowHandle window) {
  const auto found = toplevels_.find(window);
  if (found == toplevels_.end()) return;
  handles_.erase(found->second.proxy);
  toplevels_.erase(found);
}

const Toplevel* ToplevelList::Find(WindowHandle window) const {
  const auto found = toplevels_.find(window);
  return found != toplevels_.end() && found->second.listed ? &found->second : nullptr;
}

std::vector<WindowHandle> ToplevelList::Listed() const {
  std::vector<WindowHandle> handles;
  for (const auto& [handle, toplevel] : toplevels_)
    if (toplevel.listed) handles.push_back(handle);
  return handles;
}

WindowHandle ToplevelList::Active() const {
  for (const auto& [handle, toplevel] : toplevels_)
    if (toplevel.listed && toplevel.current.activated) return handle;
  return 0;
}

std::vector<zwlr_foreign_toplevel_handle_v1*> ToplevelList::Proxies() const {
  std::vector<zwlr_foreign_toplevel_handle_v1*> proxies;
  for (const auto& entry : toplevels_) proxies.push_back(entry.second.proxy);
  return proxies;
}

WindowHandle ToplevelList::HandleOf(const zwlr_foreign_toplevel_handle_v1* proxy) const {
  const auto found = handles_.find(proxy);
  return found == handles_.end() ? 0 : found->second;
}

}  // namespace quendrix::wayland
