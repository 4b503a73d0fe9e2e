#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/AnalyticsClient.h"
#include "platform/services/AuthenticationClient.h"
#include "platform/services/CloudStorageClient.h"
#include "platform/services/EconomyClient.h"
#include "platform/services/EventPipeline.h"
#include "platform/services/FunctionsClient.h"
#include "platform/services/LeaderboardsClient.h"
#include "platform/services/LobbyClient.h"
#include "platform/services/RelayClient.h"
#include "platform/services/RemoteConfigClient.h"

namespace marma {

enum class ServicesState { Uninitialized, Initializing, Initialized };

/// One device's clients of all the game's services.
class Services {
  // First, because the clients below are built on them.
  std::unique_ptr<HttpTransport> _transport;
  ServicesState _state = ServicesState::Uninitialized;

 public:
  /// The session token and the events not yet uploaded are kept in `profileFolder`.
  Services(std::unique_ptr<HttpTransport> transport, const std::string& serverAddress,
           const std::filesystem::path& profileFolder);

  /// Makes these the services of this run of the game.
  static Services& Install(std::unique_ptr<Services> services);
  static Services& Get();

  /// Checks that the server is there and ready; fails with a `ServiceError`, and may then be tried again.
  Task<> Initialize(std::string environment);
  ServicesState State() const { return _state; }

  /// For requests to anything but the services.
  HttpTransport& Http() { return *_transport; }

  /// As the game quits: the analytics events that are still to be uploaded wait for the next run.
  void KeepUnsentEvents() const;

  ServiceConnection connection;
  AuthenticationClient authentication;
  RemoteConfigClient remoteConfig{connection};
  CloudStorageClient storage{connection};
  LobbyClient lobby{connection};
  RelayClient relay{connection};
  FunctionsClient functions{connection, lobby};
  EconomyClient economy{connection};
  SandboxStoreClient sandboxStore{connection};
  LeaderboardsClient leaderboards{connection};
  AnalyticsClient analytics;
  EventPipeline eventPipeline;
};

}  // namespace marma
