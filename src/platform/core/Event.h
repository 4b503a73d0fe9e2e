#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"

namespace marma {

/// Calls its handlers in the order they were added. A subscription ends with its owner, so an event may be static.
///
/// A raise works over a snapshot: handlers added or removed meanwhile count from the next raise. Only a handler whose
/// owner has ended is skipped at once.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Lifetime& owner, Handler handler) {
    Rebuild({}).push_back({owner.Watch(), std::make_shared<Handler>(std::move(handler))});
  }

  /// `event.Subscribe(*this, &Screen::Refresh)`
  template <class Owner, class Class, class... Params>
  void Subscribe(Owner& owner, void (Class::*method)(Params...)) {
    Subscribe(owner, std::bind_front(method, &owner));
  }

  /// Removes every handler of that owner.
  void Unsubscribe(const Lifetime& owner) { Rebuild(owner.Watch()); }
  void Clear() { _subscriptions.reset(); }

  [[nodiscard]] bool HasHandlers() const {
    if (!_subscriptions) return false;
    for (const auto& subscription : *_subscriptions) {
      if (subscription.owner.IsAlive()) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    const auto snapshot = _subscriptions;
    if (!snapshot) return;
    for (const auto& subscription : *snapshot) {
      if (subscription.owner.IsAlive()) (*subscription.handler)(args...);
    }
  }

 private:
  struct Subscription {
    LifeToken owner;
    std::shared_ptr<Handler> handler;
  };
  using List = std::vector<Subscription>;

  /// Gives a list that no running raise is reading, without the ended subscriptions and those of `leaving`.
  List& Rebuild(const LifeToken& leaving) {
    if (_subscriptions.use_count() != 1) {
      _subscriptions = std::make_shared<List>(_subscriptions ? *_subscriptions : List{});
    }
    std::erase_if(*_subscriptions, [&](const auto& old) { return !old.owner.IsAlive() || old.owner == leaving; });
    return *_subscriptions;
  }

  std::shared_ptr<List> _subscriptions;
};

}  // namespace marma
