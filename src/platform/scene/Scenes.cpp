#include "platform/scene/Scenes.h"

#include <malloc.h>

#include <QQmlProperty>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/scene/NodeLoop.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

namespace marma {
namespace {

/// The free pages in the middle of the heap go back to the system, which the allocator otherwise keeps.
void ReturnFreePages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

/// The scene just freed was most of what the heap held. Its pages go back to the system, or else what the process
/// holds would only ever grow, by whatever the allocator cannot reuse of it. So do the buffers that the drawing kept
/// for it and the pictures that nothing shows any more.
void ReturnFreedMemory() {
  Stage::Current().Window().releaseResources();
  ReturnFreePages();
}

/// Making a scene and drawing its first frames leave holes in the heap again, some 20 MB once drawn. A second later,
/// those pages go back too.
Task<> ReturnWhatTheLoadLeft() {
  co_await Delay(1s);
  ReturnFreePages();
}

void FillParent(Node& node) {
  QQmlProperty::write(&node, "anchors.fill", QVariant::fromValue(node.parentItem()));
}

struct State : Lifetime {
  State() {
    Runtime::Current().Cleanup.Subscribe(*this, [this] { OpenRequested(); });
  }

  void OpenRequested() {
    if (!requested) return;
    const SceneInfo next = *std::exchange(requested, std::nullopt);
    const Completion<> done = std::exchange(nextLoad, {});
    Node& layer = Stage::Current().LayerRoot(Layer::Scene);
    layer.DestroyChildren();
    PerRun<NodeLoop>().FreeDestroyed();
    ReturnFreedMemory();

    active = next;
    root = CreateNode<Node>(&layer);
    root->SetName("Scene");
    FillParent(*root);
    // The scene has its size before its nodes wake.
    FillParent(*Instantiate(next.name, root.Get(), {{"width", layer.width()}, {"height", layer.height()}}));
    loaded.Raise(next);
    done.Resolve();
    Spawn(ReturnWhatTheLoadLeft());
  }

  std::vector<std::string> names;
  std::optional<SceneInfo> requested;
  SceneInfo active;
  Weak<Node> root;
  Completion<> nextLoad;
  Event<SceneInfo> loaded;
};

}  // namespace

void Scenes::Register(std::vector<std::string> names) {
  PerRun<State>().names = std::move(names);
}

void Scenes::Request(int index) {
  State& state = PerRun<State>();
  if (index < 0 || index >= std::ssize(state.names)) throw std::out_of_range("No scene " + std::to_string(index));
  state.requested = SceneInfo{index, state.names[index]};
}

void Scenes::Request(std::string_view name) {
  const std::vector<std::string>& names = PerRun<State>().names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::out_of_range("No scene " + std::string(name));
  Request(static_cast<int>(found - names.begin()));
}

Task<> Scenes::Load(int index) {
  Request(index);
  return PerRun<State>().nextLoad.Wait();
}

Task<> Scenes::Load(std::string_view name) {
  Request(name);
  return PerRun<State>().nextLoad.Wait();
}

const SceneInfo& Scenes::Active() {
  return PerRun<State>().active;
}

Node* Scenes::Root() {
  return PerRun<State>().root.Get();
}

Event<SceneInfo>& Scenes::Loaded() {
  return PerRun<State>().loaded;
}

}  // namespace marma
