#pragma once

#include "tests/support/TestDevice.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {

/// A game that can be started again and again on one profile, against a server whose platform accounts are known by
/// their access codes.
class GatewayTest : public Test {
 protected:
  GatewayTest() { Launch(); }

  void Launch(const RunSettings& settings = {}) {
    runtime.reset();
    runtime.emplace(settings);
    device = &TestDevice::Install();
    server.InstallServices().analytics.StartDataCollection();
    Services::Get().analytics.Recorded.Subscribe(
        AppLifetime(), [this](const auto& name, const auto& parameters) { events.emplace_back(name, parameters); });
  }

  TestServer server{[](server::Options& options) {
    options.identityVerifiers[kGooglePlayGames] = [](const Json& proof) { return proof["accessCode"].AsString(); };
  }};
  std::vector<std::pair<std::string, AnalyticsParameters>> events;
  TestDevice* device = nullptr;
  std::optional<Runtime> runtime;
};

}  // namespace marma::testing
