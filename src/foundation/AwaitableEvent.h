#pragma once

#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
#include "platform/core/Task.h"

namespace marma {

/// An event whose raiser can wait for the work of its last handler. The earlier handlers' work runs on unobserved.
template <class... Args>
class AwaitableEvent {
 public:
  void Subscribe(const Lifetime& owner, std::function<Task<>(Args...)> handler) {
    _handlers.Subscribe(owner, [handler = std::move(handler)](Task<>& latest, Args... args) {
      if (!latest.IsDone()) AppLifetime().Spawn(Unobserved(std::move(latest)));
      latest = handler(args...);
    });
  }
  void Unsubscribe(const Lifetime& owner) { _handlers.Unsubscribe(owner); }

  Task<> Trigger(Args... args) const {
    Task<> latest;
    _handlers.Raise(latest, args...);
    co_await latest;
  }

 private:
  static Task<> Unobserved(Task<> work) {
    try {
      co_await work;
    } catch (const std::exception&) {
      // Nobody asked how it went.
    }
  }

  Event<Task<>&, Args...> _handlers;
};

}  // namespace marma
