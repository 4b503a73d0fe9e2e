#pragma once

#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/net/Messages.h"
#include "platform/net/RelayProtocol.h"

namespace marma {

struct ConnectionApprovalRequest {
  ClientId clientId = 0;
};

struct ConnectionApprovalResponse {
  bool approved = true;
  /// Spawns a `NetworkManager::kPlayerTemplate` for the newcomer.
  bool createPlayerObject = false;
  /// What a refused device is told.
  std::string reason = {};
};

struct SceneLoadResult {
  std::string sceneName;
  std::vector<ClientId> completed = {};
  std::vector<ClientId> timedOut = {};
};

/// This device's part in a network game: one host, which is also a player, and its guests. It works at the start of
/// every frame, so all its events and all remote calls come on the main thread.
class NetworkManager : public Lifetime {
 public:
  /// A direct address, a seat at a relay, or whoever makes a transport of another kind.
  using Route = std::variant<NetworkAddress, RelayServerData, std::function<std::unique_ptr<Transport>()>>;
  /// Opens a scene on this device, and completes when it is ready for calls.
  using SceneLoader = std::function<Task<>(std::string sceneName)>;

  static constexpr std::string_view kPlayerTemplate = "PlayerNetworkObject";
  /// A guest's reason when it was its own connection that broke, and not the host's.
  static constexpr std::string_view kConnectionLost = "The connection was lost.";
  static constexpr Seconds kSceneLoadTimeout = 30s;

  static NetworkManager& Get();
  NetworkManager();
  ~NetworkManager();

  /// The way that the next start takes.
  void SetRoute(Route route) { _route = std::move(route); }
  void SetSceneLoader(SceneLoader loader) { _sceneLoader = std::move(loader); }
  /// How long a silent peer is waited for, in real time.
  [[nodiscard]] std::chrono::milliseconds DisconnectTimeout() const { return _disconnectTimeout; }
  void SetDisconnectTimeout(std::chrono::milliseconds timeout) { _disconnectTimeout = timeout; }

  /// False when a game runs already. A host is connected at once, a guest when the host has admitted it.
  bool StartHost();
  bool StartClient();
  /// Leaves the game, if there is one. What was sent still arrives, and no event tells of it here.
  void Shutdown();

  /// Started, whether or not admitted yet.
  [[nodiscard]] bool IsListening() const { return _role != Role::None; }
  [[nodiscard]] bool IsHost() const { return _role == Role::Host; }
  [[nodiscard]] bool IsConnectedClient() const { return IsHost() || _role == Role::Guest; }
  /// Stays as it was after the game has ended.
  [[nodiscard]] ClientId LocalClientId() const { return _localId; }
  /// The host first. Only the host knows them; elsewhere the list is empty.
  [[nodiscard]] std::vector<ClientId> ConnectedClientsIds() const;
  /// Seconds since this game started.
  [[nodiscard]] double ServerTime() const { return (Clock::Now() - _startedAt).count(); }

  // For the host; elsewhere they do nothing.

  /// The host's own id ends the game for everybody.
  void DisconnectClient(ClientId client, const std::string& reason = {});
  /// Opens the scene on every member, then raises `LoadCompleted` on all. From now on nobody is admitted.
  void LoadScene(const std::string& sceneName);
  /// Raises `ObjectSpawned` on every member; whoever knows the type makes the object.
  void SpawnObject(std::string_view type, ClientId owner);

  /// Asked on the host about every newcomer, and about itself, though it is admitted whatever the answer.
  Event<const ConnectionApprovalRequest&, ConnectionApprovalResponse&> ConnectionApproval;
  /// This device has become a member: its objects are live on the network.
  Event<> Started;
  /// On the host, for itself and for every guest it admits.
  Event<ClientId> ClientConnected;
  /// On the host: that guest knows it has been admitted.
  Event<ClientId> ClientSynchronized;
  /// On the host: a guest is gone, or, with the host's own id, the host is cut off from its guests and plays on alone.
  /// On a guest, with its own id: the game is over, though it still reads as connected during the event.
  Event<ClientId, const std::string& /*reason*/> ClientDisconnected;
  /// A `Disconnect` or `TransportFailure` that this device did not ask for, and that is not a stranger leaving.
  Event<TransportEventKind> TransportLost;
  Event<const SceneLoadResult&> LoadCompleted;
  Event<const SpawnInfo&> ObjectSpawned;

 private:
  friend class NetworkObject;
  enum class Role { None, Host, Applicant, Guest };

  struct Member {
    PeerId peer;
    bool synchronized = false;
  };
  struct Farewell {
    std::unique_ptr<Transport> transport;
    std::chrono::steady_clock::time_point deadline;
  };

  bool Start(Role role);
  std::unique_ptr<Transport> OpenTransport(Role role) const;
  void Pump();
  void SeeOffClosedTransports();
  void Handle(const TransportEvent& event);
  void Send(PeerId peer, const Bytes& message);
  void SendCall(const NetworkObject& object, ClientId target, CallId call, ByteView payload);
  void ReceiveCall(ClientId sender, Wire wire);
  Task<> LoadHere(std::string sceneName);

  // NetworkHost.cpp
  void HandleAsHost(const TransportEvent& event);
  void ReceiveFromGuest(ClientId guest, MessageKind kind, Wire wire);
  void ConsiderApplicant(PeerId peer, int version);
  Task<> DropIfSilent(PeerId peer);
  void SendAway(PeerId peer, const std::string& reason);
  void SendToGuests(const Bytes& message);
  Task<> LoadEverywhere(std::string sceneName);
  [[nodiscard]] std::optional<ClientId> ClientOf(PeerId peer) const;

  // NetworkGuest.cpp
  void HandleAsGuest(const TransportEvent& event);
  void ReceiveFromHost(MessageKind kind, Wire wire);
  Task<> LoadAndReport(std::string sceneName);
  void LoseHost(TransportEventKind how);

  Route _route = NetworkAddress{"127.0.0.1", 7777};
  SceneLoader _sceneLoader;
  std::chrono::milliseconds _disconnectTimeout = 15s;
  std::vector<NetworkObject*> _objects;
  std::vector<Farewell> _farewells;

  // The running game.
  Role _role = Role::None;
  std::unique_ptr<Transport> _transport;
  ClientId _localId = kHostId;
  std::string _disconnectReason;
  Seconds _startedAt{};
  PeerId _hostPeer = 0;
  std::vector<PeerId> _applicants;
  std::map<ClientId, Member> _guests;
  ClientId _lastClient = kHostId;
  ObjectId _lastObject = 0;
  bool _admitting = true;
  std::optional<SceneLoadResult> _load;
  Lifetime _game;
};

}  // namespace marma
