#pragma once

#include <functional>
#include <tuple>

#include "platform/net/NetworkManager.h"

// A remote call is a member that states its arguments, its fixed id and its body, and is then called like a function:
//
//   NetworkObject _network{*this, "Referee"};
//   ServerRpc<int> AppealServerRpc{_network, 1001, Caller::Anyone, [this](ClientId sender, int minute) { ... }};
//   ClientRpc<std::string> VerdictClientRpc{_network, 1002, std::bind_front(&Referee::Announce, this)};
//
//   AppealServerRpc(90);      VerdictClientRpc("goal");      VerdictClientRpc.To(sender, "no goal");
//
// All calls of all objects arrive in the order they were sent. Every argument is read before the body runs.
namespace marma {

/// For a body to refuse what a peer sent: the call is dropped, with a warning.
inline void RequireValid(bool condition, const char* complaint) {
  if (!condition) throw WireError(complaint);
}

/// A call from the host to the members of the game, itself included.
template <class... Args>
class ClientRpc {
 public:
  ClientRpc(NetworkObject& object, CallId id, std::function<void(Args...)> body) : _object(object), _id(id) {
    object.Register(id, Caller::Host, [body = std::move(body)](ClientId, ByteView payload) {
      std::apply(body, DecodeArguments<Args...>(payload));
    });
  }

  void operator()(const Args&... arguments) const { _object.SendToAll(_id, EncodeArguments(arguments...)); }
  /// A call to a member that does not exist is dropped.
  void To(ClientId target, const Args&... arguments) const {
    _object.SendTo(target, _id, EncodeArguments(arguments...));
  }

 private:
  NetworkObject& _object;
  CallId _id;
};

/// A call from a member to the host, whose body learns who truly sent it.
template <class... Args>
class ServerRpc {
 public:
  ServerRpc(NetworkObject& object, CallId id, Caller caller, std::function<void(ClientId sender, Args...)> body)
      : _object(object), _id(id) {
    object.Register(id, caller, [body = std::move(body)](ClientId sender, ByteView payload) {
      std::apply(body, std::tuple_cat(std::tuple(sender), DecodeArguments<Args...>(payload)));
    });
  }

  void operator()(const Args&... arguments) const { _object.SendToHost(_id, EncodeArguments(arguments...)); }

 private:
  NetworkObject& _object;
  CallId _id;
};

/// A record that the host writes and every member reads. It is updated in place, so references to it stay good and
/// fields that do not travel keep their values.
template <WireRecord T>
class NetworkVariable {
 public:
  NetworkVariable(NetworkObject& object, CallId id) : _object(object), _id(id) {
    object.Register(id, Caller::Host, [this](ClientId, ByteView payload) {
      if (NetworkManager::Get().IsHost()) return;
      Decode<T>(payload);  // A trial, so that bad bytes cannot leave the value half written.
      Wire::Reading(payload)(_value);
    });
  }
  NetworkVariable(const NetworkVariable&) = delete;

  T& operator*() { return _value; }
  const T& operator*() const { return _value; }
  T* operator->() { return &_value; }
  const T* operator->() const { return &_value; }

  /// Sends the host's value to the guests.
  void MarkChanged() const { _object.SendToAll(_id, Encode(_value)); }

 private:
  NetworkObject& _object;
  CallId _id;
  T _value{};
};

}  // namespace marma
