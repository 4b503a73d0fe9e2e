#pragma once

#include "platform/core/Task.h"

namespace marma::PushMessagingManager {

/// Starts logging the push messages that arrive. A device without push messaging is no failure.
Task<> InitPushMessaging();

}  // namespace marma::PushMessagingManager
