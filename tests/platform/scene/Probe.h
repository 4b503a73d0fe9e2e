/*
 * A node that notes its life-cycle calls in a Diary kept per run, one line per call made of its
 * name and the event. Probes of one run share that diary, so it also shows the order between
 * nodes. Updates are counted instead of written.
 */
#pragma once

#include "platform/core/Runtime.h"
#include "platform/core/Task.h"
#include "platform/scene/Templates.h"

namespace marma {

/// Writes down what happens to it.
class Probe : public Node {
  Q_OBJECT
  QML_ELEMENT
  PARTS(Node, friends)
  OPTIONAL_PART(QQmlComponent, offspring)
  TUNING(bool, trips, false)

 public:
  struct Diary : std::vector<std::string> {};

  const QList<Node*>& Friends() const { return _friends; }

  Node* Breed() { return Instantiate(*_offspring, this, {{"width", 7}}); }

  Task<> Nap() {
    const auto held = std::make_shared<int>();
    // Runs when the coroutine's frame goes, whether the nap ended or was dropped during the delay.
    // A full nap writes "woke" before "unwound".
    const ScopeExit unwound([this] { Write("unwound"); });
    co_await Delay(1s);
    Write("woke");
  }

  int updates = 0;
  int fixedUpdates = 0;

 private:
  void OnCreated() override { Write("created"); }
  void OnEnabled() override {
    // Written before the throw, so a tripped probe still shows that it was enabled.
    Write("enabled");
    if (_trips) throw std::runtime_error("tripped");
  }
  void OnStarted() override { Write("started"); }
  void OnUpdate() override { ++updates; }
  void OnFixedUpdate() override { ++fixedUpdates; }
  void OnDisabled() override { Write("disabled"); }
  void OnDestroyed() override { Write("destroyed"); }

  void Write(const std::string& what) const { PerRun<Diary>().push_back(Name() + ' ' + what); }
};

}  // namespace marma
