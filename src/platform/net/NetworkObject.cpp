/*
 * Gives a game object its remote calls. Each object enters itself in the NetworkManager's list,
 * registers receivers under call ids, and sends by id; the manager brings the payload to the
 * object with the same id on the other device, where Receive runs the receiver. Guests send only
 * to the host, while the host can reach any member. Permits judges who may make a call, both
 * before sending to the host and on arrival.
 */
#include "platform/net/NetworkObject.h"

#include "platform/core/Log.h"
#include "platform/net/NetworkManager.h"

namespace marma {

// The id follows from the type alone, so every device arrives at the same one without a Spawn
// message. Two live objects of one type would share it, and ReceiveCall would find only the first.
NetworkObject::NetworkObject(const Lifetime& holder, std::string_view type)
    : NetworkObject(holder, SpawnInfo{.id = IdOfSceneObject(type)}) {}

NetworkObject::NetworkObject(const Lifetime& holder, const SpawnInfo& spawn)
    : _holder(holder.Watch()), _manager(NetworkManager::Get().Watch()), _id(spawn.id), _owner(spawn.owner) {
  // The list holds a plain pointer, so the object must stay at this address until its destructor
  // removes it.
  NetworkManager::Get()._objects.push_back(this);
}

NetworkObject::~NetworkObject() {
  // The manager may be gone first, and its list with it.
  if (_manager.IsAlive()) std::erase(NetworkManager::Get()._objects, this);
}

ObjectId NetworkObject::IdOfSceneObject(std::string_view type) {
  // FNV-1a, with the top bit set to stay clear of spawned objects, which count up from 1.
  ObjectId hash = 2166136261u;
  // "a" gives 0xE40C292C, where the top bit is set already; a hash of 0x00001234 would become
  // 0x80001234.
  for (const char letter : type) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
  return hash | 0x8000'0000u;
}

bool NetworkObject::IsOwner() const {
  return NetworkManager::Get().LocalClientId() == _owner;
}

void NetworkObject::Register(CallId call, Caller caller, Receiver receiver) {
  if (!_calls.try_emplace(call, Entry{caller, std::move(receiver)}).second) {
    throw std::logic_error(fmt::format("The call id {0} is taken.", call));
  }
}

void NetworkObject::SendToHost(CallId call, ByteView payload) const {
  auto& network = NetworkManager::Get();
  // A call that is not permitted never reaches the wire. An applicant sends nothing, and an
  // unregistered id makes `at` throw.
  if (network.IsConnectedClient() && Permits(_calls.at(call), network.LocalClientId())) {
    network.SendCall(*this, kHostId, call, payload);
  }
}

void NetworkObject::SendToAll(CallId call, ByteView payload) const {
  // The host last: whatever its own handler sends must reach the guests after this call.
  const auto members = NetworkManager::Get().ConnectedClientsIds();
  // Members host, A, B are served as B, A, host. On a guest the list is empty, so nothing is sent.
  for (auto member = members.rbegin(); member != members.rend(); ++member) SendTo(*member, call, payload);
}

void NetworkObject::SendTo(ClientId target, CallId call, ByteView payload) const {
  auto& network = NetworkManager::Get();
  if (network.IsHost()) network.SendCall(*this, target, call, payload);
}

bool NetworkObject::Permits(const Entry& entry, ClientId sender) const {
  if (entry.caller == Caller::Host && sender != kHostId) {
    Log::Warning("Only the host can invoke a ClientRpc!");
    return false;
  }
  if (entry.caller == Caller::Owner && sender != _owner) {
    Log::Warning("Only the owner can invoke a ServerRpc that requires ownership!");
    return false;
  }
  // A caller kind other than Host and Owner lets every sender through.
  return true;
}

void NetworkObject::Receive(CallId call, ClientId sender, ByteView payload) const {
  const auto found = _calls.find(call);
  if (found == _calls.end()) throw WireError(fmt::format("There is no call {0}.", call));
  const Entry& entry = found->second;
  // Calls that guests may make run only on the host, so a guest rejects one even when the host
  // sends it.
  if (entry.caller != Caller::Host && !NetworkManager::Get().IsHost()) throw WireError("The call is for the host.");
  if (Permits(entry, sender)) entry.receiver(sender, payload);
}

}  // namespace marma
