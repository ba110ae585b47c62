/*
 * Finds every client window in a fixed number of batched rounds: the client list and the root's
 * children are asked for together, then WM_STATE of the unlisted root children and the parent of
 * every listed client, then, only for root children still unexplained, one level of children with
 * their WM_STATE. Every round sends all its requests before it takes any reply. The results are
 * merged top of the stacking order first, with a set that keeps any window from appearing twice.
 */
#include "linux/X11ClientWindows.h"

#include <xcb/xcb_ewmh.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "linux/X11Connection.h"

namespace quendrix::linuxqt {
namespace {

struct Tree {
  xcb_window_t parent = XCB_NONE;
  std::vector<xcb_window_t> children;  // bottom of the stacking order first
};

// A failed query, such as one on a window that is gone, yields an empty Tree with parent XCB_NONE;
// the error is freed and otherwise ignored.
Tree TakeTree(xcb_connection_t* c, xcb_query_tree_cookie_t cookie) {
  xcb_generic_error_t* error = nullptr;
  auto reply = TakeReply(xcb_query_tree_reply(c, cookie, &error));
  std::free(error);
  if (!reply) return {};
  const xcb_window_t* children = xcb_query_tree_children(reply.get());
  return {reply->parent, {children, children + xcb_query_tree_children_length(reply.get())}};
}

// The reply's type is XCB_ATOM_NONE when the window lacks the property; a failed request counts as
// absent too.
bool TakeHasProperty(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
  xcb_generic_error_t* error = nullptr;
  auto reply = TakeReply(xcb_get_property_reply(c, cookie, &error));
  std::free(error);
  return reply && reply->type != XCB_ATOM_NONE;
}

// A length of 0 fetches no value: the reply only tells whether WM_STATE exists.
xcb_get_property_cookie_t RequestWmState(X11Connection& x, xcb_window_t window) {
  return xcb_get_property(x.Xcb(), 0, window, x.WmState(), x.WmState(), 0, 0);
}

std::vector<xcb_window_t> TakeClientList(X11Connection& x, bool asked, xcb_get_property_cookie_t cookie) {
  // Without a request the cookie is a default one and must not be waited on.
  if (!asked) return {};
  xcb_ewmh_get_windows_reply_t list;
  xcb_generic_error_t* error = nullptr;
  std::vector<xcb_window_t> windows;
  if (xcb_ewmh_get_client_list_reply(&x.Ewmh(), cookie, &list, &error)) {
    windows.assign(list.windows, list.windows + list.windows_len);
    xcb_ewmh_get_windows_reply_wipe(&list);
  }
  std::free(error);
  return windows;
}

// The clients one level below each of the given windows, the children's
// WM_STATE asked for in one batch over all of them.
std::unordered_map<xcb_window_t, std::vector<xcb_window_t>> ClientsBelow(X11Connection& x,
                                                                         const std::vector<xcb_window_t>& parents) {
  // All tree queries go out first; then each tree is taken and its children's WM_STATE requests
  // are sent at once, before any state reply is read.
  xcb_connection_t* c = x.Xcb();
  std::vector<xcb_query_tree_cookie_t> trees;
  for (xcb_window_t parent : parents) trees.push_back(xcb_query_tree(c, parent));
  std::vector<std::vector<xcb_window_t>> children;
  std::vector<std::vector<xcb_get_property_cookie_t>> states;
  for (xcb_query_tree_cookie_t tree : trees) {
    children.push_back(TakeTree(c, tree).children);
    auto& childStates = states.emplace_back();
    for (xcb_window_t child : children.back()) childStates.push_back(RequestWmState(x, child));
  }
  std::unordered_map<xcb_window_t, std::vector<xcb_window_t>> clients;
  // states[i][j] belongs to children[i][j] by construction; a parent with no client child gets no
  // entry in the map.
  for (std::size_t i = 0; i < parents.size(); ++i)
    for (std::size_t j = 0; j < children[i].size(); ++j)
      if (TakeHasProperty(c, states[i][j])) clients[parents[i]].push_back(children[i][j]);
  return clients;
}

}  // namespace

std::vector<xcb_window_t> FindClientWindows(X11Connection& x) {
  xcb_connection_t* c = x.Xcb();
  const bool listAsked = x.Supports(x.Ewmh()._NET_CLIENT_LIST);
  // The default cookie is never taken, since TakeClientList checks `listAsked` first.
  const auto listCookie = listAsked ? xcb_ewmh_get_client_list(&x.Ewmh(), x.Screen()) : xcb_get_property_cookie_t{};
  const auto rootCookie = xcb_query_tree(c, x.Root());
  const std::vector<xcb_window_t> listed = TakeClientList(x, listAsked, listCookie);
  const std::vector<xcb_window_t> rootChildren = TakeTree(c, rootCookie).children;
  const std::unordered_set<xcb_window_t> listedSet(listed.begin(), listed.end());

  // Second round: WM_STATE of the root's unlisted children, and the parent of
  // every listed client, which names the frames that need no search.
  std::vector<xcb_get_property_cookie_t> rootStates;
  // Listed windows get no request, so rootStates is indexed by its own counter, `asked`, below.
  for (xcb_window_t window : rootChildren)
    if (!listedSet.count(window)) rootStates.push_back(RequestWmState(x, window));
  std::vector<xcb_query_tree_cookie_t> parentCookies;
  for (xcb_window_t window : listed) parentCookies.push_back(xcb_query_tree(c, window));

  std::unordered_set<xcb_window_t> rootClients;
  std::vector<xcb_window_t> unknown;
  for (std::size_t i = 0, asked = 0; i < rootChildren.size(); ++i) {
    if (listedSet.count(rootChildren[i])) continue;
    if (TakeHasProperty(c, rootStates[asked++])) rootClients.insert(rootChildren[i]);
    else unknown.push_back(rootChildren[i]);
  }
  // Frames of listed clients, found from each client's parent; a client whose parent is the root
  // is placed by its own position among the root's children.
  std::unordered_map<xcb_window_t, std::vector<xcb_window_t>> framed;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const xcb_window_t parent = TakeTree(c, parentCookies[i]).parent;
    if (parent != x.Root()) framed[parent].push_back(listed[i]);
  }
  // Root children already known as frames need no search, so only frames of unlisted clients (or,
  // without a client list, every non-client) are searched.
  std::erase_if(unknown, [&framed](xcb_window_t window) { return framed.count(window) != 0; });
  // The keys of ClientsBelow are windows just removed from the known frames, so these assignments
  // add entries and replace none.
  for (auto& [frame, clients] : ClientsBelow(x, unknown)) framed[frame] = std::move(clients);

  std::vector<xcb_window_t> clients;
  std::unordered_set<xcb_window_t> found;
  auto add = [&](xcb_window_t window) {
    if (found.insert(window).second) clients.push_back(window);
  };
  // rootChildren is bottom first, so walking it backwards gives top first; each root child
  // contributes itself when it is a client, then the clients recorded under it as a frame, in
  // reverse of their recorded order.
  for (auto root = rootChildren.rbegin(); root != rootChildren.rend(); ++root) {
    if (listedSet.count(*root) || rootClients.count(*root)) add(*root);
    if (const auto inner = framed.find(*root); inner != framed.end())
      for (auto client = inner->second.rbegin(); client != inner->second.rend(); ++client) add(*client);
  }
  // Clients deeper down than one frame: the list names them, in its order.
  for (xcb_window_t window : listed) add(window);
  return clients;
}

}  // namespace quendrix::linuxqt
