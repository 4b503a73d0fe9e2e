#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace marma {

struct PushMessage {
  std::string from;
  std::string text;
};

/// The phone's push messages. As it stands this is a device that has none; a phone build derives from it.
class PushClient {
 public:
  struct DependencyStatus {
    bool available = false;
    std::string description;
  };

  virtual ~PushClient() = default;

  Event<const std::string&> TokenReceived;
  Event<const PushMessage&> MessageReceived;

  virtual Task<DependencyStatus> CheckAndFixDependencies() {
    const DependencyStatus status{false, "unavailable on this device"};
    co_return status;
  }
  /// Registers the device for the services' notifications, and answers its registration token.
  virtual Task<std::string> Register() {
    throw std::runtime_error("This device cannot receive push notifications.");
    co_return {};
  }
};

}  // namespace marma
