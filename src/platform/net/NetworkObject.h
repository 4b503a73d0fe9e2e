#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/net/Transport.h"

namespace marma {

/// A member of the network game. The host is 0; guests count up from 1.
using ClientId = int;
inline constexpr ClientId kHostId = 0;

/// The same number for the same object on every device.
using ObjectId = std::uint32_t;
/// The fixed number of one remote call or replicated value of an object.
using CallId = std::uint32_t;

/// An object that the host has asked every member to make.
struct SpawnInfo {
  ObjectId id = 0;
  std::string type;
  ClientId owner = kHostId;
};

/// Who may make a call.
enum class Caller { Host, Owner, Anyone };

/// What makes a class reachable over the network: hold one as a member, and declare the calls of `Rpc.h` after it.
/// It hears nothing once its holder has ended.
class NetworkObject {
 public:
  using Receiver = std::function<void(ClientId sender, ByteView payload)>;

  /// An object of the scene, found by its type name on the other devices and owned by the host.
  NetworkObject(const Lifetime& holder, std::string_view type);
  NetworkObject(const Lifetime& holder, const SpawnInfo& spawn);
  NetworkObject(const NetworkObject&) = delete;
  NetworkObject& operator=(const NetworkObject&) = delete;
  ~NetworkObject();

  static ObjectId IdOfSceneObject(std::string_view type);

  [[nodiscard]] ObjectId Id() const { return _id; }
  [[nodiscard]] ClientId OwnerClientId() const { return _owner; }
  [[nodiscard]] bool IsOwner() const;

  void Register(CallId call, Caller caller, Receiver receiver);
  /// Each does nothing while no network game runs. A call to this device itself runs before it returns.
  void SendToHost(CallId call, ByteView payload) const;
  void SendToAll(CallId call, ByteView payload) const;
  void SendTo(ClientId target, CallId call, ByteView payload) const;

 private:
  friend class NetworkManager;

  struct Entry {
    Caller caller;
    Receiver receiver;
  };

  [[nodiscard]] bool Permits(const Entry& entry, ClientId sender) const;
  void Receive(CallId call, ClientId sender, ByteView payload) const;

  LifeToken _holder;
  LifeToken _manager;
  ObjectId _id;
  ClientId _owner;
  std::map<CallId, Entry> _calls;
};

}  // namespace marma
