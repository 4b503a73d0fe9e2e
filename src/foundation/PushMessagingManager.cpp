/*
 * Checks that push messaging is available on the device and, if so, subscribes two handlers that
 * only write to the log. The subscriptions belong to one per-run owner.
 */
#include "foundation/PushMessagingManager.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"

namespace marma::PushMessagingManager {
namespace {

struct Subscriptions : Lifetime {};

// The token is left unnamed and out of the log.
void OnTokenReceived(const std::string&) {
  Log::Info("[PushMessaging] Received a registration token.");
}

void OnMessageReceived(const PushMessage& message) {
  Log::Info("[PushMessaging] Received a new message from {0}.", message.from);
}

}  // namespace

Task<> InitPushMessaging() {
  Log::Info("[PushMessaging] Setting up.");
  PushClient& client = Device::Get().Push();
  const auto status = co_await client.CheckAndFixDependencies();
  Log::Info("[PushMessaging] Dependencies: {0}.", status.description);
  if (!status.available) co_return;

  Lifetime& owner = PerRun<Subscriptions>();
  // Must come before the new subscriptions: ending the owner afterwards would drop them, and not
  // ending it would log each message twice after a second start-up.
  owner.End();  // Those of an earlier start-up.
  client.TokenReceived.Subscribe(owner, OnTokenReceived);
  client.MessageReceived.Subscribe(owner, OnMessageReceived);
}

}  // namespace marma::PushMessagingManager
