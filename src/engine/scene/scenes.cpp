/*
 * Owns the root nodes and the built templates, and carries out scene loads. Load only queues a
 * request; OnPhase performs it in the Free phase, after destroyed nodes are freed, by way of
 * Perform and Open. Nodes made or moved at run time enter through Insert, which also starts their
 * lifecycle.
 */
#include "engine/scene/scenes.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/scene/graph_builder.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

Ref<Node> FindActive(Node& node, std::string_view path, bool anywhere) {
  // An inactive node has no active ones below it, so its whole subtree can be skipped.
  if (!node.IsActive() || node.IsDestroyed()) return nullptr;
  const size_t slash = path.find('/');
  if (node.name == path.substr(0, slash)) {
    const Ref<Node> found = slash == path.npos ? Ref(node) : node.Find(path.substr(slash + 1));
    // Node::Find includes inactive nodes, so the match is checked again, and a failed one lets the
    // search go on below.
    if (found && found->IsActive()) return found;
  }
  if (!anywhere) return nullptr;
  for (const auto& child : node.OwnedChildren()) {
    if (auto found = FindActive(*child, path, true)) return found;
  }
  return nullptr;
}

}  // namespace

Scenes::Scenes() {
  Use<Lifecycle>();
  // The keys hold the package's address, so entries must go with the package, or a later one at
  // the same address could match them.
  Use<Assets>().unmounting.Connect(*this, [this](const Package& package) {
    std::erase_if(_templates, [&](const auto& entry) { return entry.first.first == &package; });
  });
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string scene, LoadMode mode) {
  return _requests.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(scene), mode}));
}

void Scenes::Open(const std::string& scene, const Value& document, Package* package, LoadMode mode) {
  // Built first, though nothing of it runs yet: bad content then leaves the old scene standing.
  auto built = GraphBuilder::BuildScene(document, package);
  if (mode == LoadMode::Single) {
    DestroyRoots(false);
    _current = scene;
  }
  opening.Raise(scene);
  std::vector<Node*> added;
  added.reserve(built.size());
  // All roots join the list before any creation step runs, so those steps can find one another's
  // nodes. The collected pointers stay valid when _roots grows, since it holds the nodes by
  // pointer.
  for (auto& root : built) added.push_back(_roots.emplace_back(std::move(root)).get());
  Use<Lifecycle>().Refresh(added);
  Use<Lifecycle>().AnnounceScene(scene);
  loaded.Raise(scene);
}

void Scenes::Perform(SceneLoad& load) {
  // Set up front, so it holds however the load ends. Only a ContentError counts as a failed load;
  // other exceptions pass through.
  load.done = true;
  try {
    const std::string entry = load.scene + ".scene";
    Package* package = Use<Assets>().Holder(entry);
    const auto document = package ? package->ReadDocument(entry) : std::nullopt;
    if (!document) throw ContentError("no package has it");
    Open(load.scene, *document, package, load.mode);
  } catch (const ContentError& error) {
    load.failed = true;
    LogError("Cannot load the scene \"{}\": {}", load.scene, error.what());
    failed.Raise(load.scene, error.what());
  }
}

void Scenes::DestroyRoots(bool keptOnesToo) {
  // Again and again, since a destroy step may leave new nodes behind.
  for (bool any = true; any;) {
    any = false;
    for (const auto& root : _roots) {
      if (root->_kept && !keptOnesToo) continue;
      Destroy(*root);
      any = true;
    }
    // The loop ends once a pass meets no root to destroy, so it relies on this call to take the
    // destroyed ones out of _roots.
    Use<Lifecycle>().FreeDestroyed();
  }
}

std::vector<Ref<Node>> Scenes::Roots() const {
  std::vector<Ref<Node>> roots;
  for (const auto& root : _roots) {
    if (!root->IsDestroyed()) roots.emplace_back(*root);
  }
  return roots;
}

Ref<Node> Scenes::Find(std::string_view path) const {
  const bool rooted = path.starts_with('/');
  for (const auto& root : _roots) {
    // A leading "/" is cut off and limits the match to the roots themselves; otherwise each tree
    // is searched in full.
    if (auto found = FindActive(*root, path.substr(rooted ? 1 : 0), !rooted)) return found;
  }
  return nullptr;
}

Ref<Node> Scenes::Template(std::string_view name, Package* from) {
  const std::string entry = std::string(name) + ".template";
  Package* package = Use<Assets>().Holder(entry, from);
  if (!package) return nullptr;
  const auto [slot, isNew] = _templates.try_emplace({package, entry});
  if (isNew) {
    try {
      const Value document = package->ReadDocument(entry).value_or(Value());
      // The node is named after the last part: "enemies/Bat" gives "Bat", and without a slash npos
      // + 1 is 0, which keeps the whole name. The build may add further templates, which leaves
      // `slot` valid in a std::map.
      GraphBuilder::BuildTemplate(document, name.substr(name.rfind('/') + 1), package, slot->second);
    } catch (...) {
      // An entry left empty would pass for a built template at the next call, and front() would
      // have nothing to return.
      _templates.erase(slot);
      throw;
    }
  }
  return *slot->second.front();
}

Node& Scenes::Insert(std::unique_ptr<Node> node, Node* parent) {
  Node& inserted = parent ? parent->Adopt(std::move(node)) : *_roots.emplace_back(std::move(node));
  // The cached world matrix belongs to the old parent, or to none.
  inserted.Moved();
  // Below a destroyed parent the newcomer is destroyed as well, without a Refresh; the caller
  // still gets the node.
  if (parent && parent->IsDestroyed()) {
    inserted._inScene = true;
    Destroy(inserted);
  } else {
    Use<Lifecycle>().Refresh(inserted);
  }
  return inserted;
}

void Scenes::OnPhase(Phase phase) {
  if (phase != Phase::Free) return;
  Use<Lifecycle>().FreeDestroyed();
  // Loops over a copy, since a load may run code that calls Load. Such new requests wait for the
  // next Free phase, and held ones stay queued.
  for (const auto& load : std::vector(_requests)) {
    if (load->held) continue;
    std::erase(_requests, load);
    Perform(*load);
  }
}

void Scenes::OnShutdown() {
  // Destroy steps run while the templates still exist.
  DestroyRoots(true);
  _templates.clear();
}

Task<bool> LoadSceneAsync(std::string scene, LoadMode mode) {
  const auto load = Use<Scenes>().Load(std::move(scene), mode);
  // The coroutine's own share of the request keeps it alive after it has left the queue.
  co_await Until([&] { return load->done; });
  co_return !load->failed;
}

}  // namespace engine
