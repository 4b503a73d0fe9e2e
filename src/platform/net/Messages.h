#pragma once

#include "platform/net/NetworkObject.h"

namespace marma {

/// Devices of different versions do not play each other.
inline constexpr int kProtocolVersion = 1;

/// The first byte of every message between the host and a guest. Its arguments follow, encoded like a call's.
enum class MessageKind : std::uint8_t {
  Hello,          ///< guest: protocol version
  Welcome,        ///< host: the guest's client id
  Synchronized,   ///< guest
  Goodbye,        ///< host: the reason for sending the guest away
  LoadScene,      ///< host: scene name
  SceneLoaded,    ///< guest: scene name
  LoadCompleted,  ///< host: scene name, who completed, who timed out
  Spawn,          ///< host: object id, type, owner
  Call,           ///< both: object id, call id, and then the call's own arguments
};

template <class... Args>
Bytes EncodeMessage(MessageKind kind, const Args&... arguments) {
  return EncodeArguments(static_cast<std::uint8_t>(kind), arguments...);
}

/// Any byte may come back, not only the kinds above.
inline MessageKind ReadKind(Wire& wire) {
  std::uint8_t kind = 0;
  wire(kind);
  return static_cast<MessageKind>(kind);
}

inline Bytes EncodeCall(ObjectId object, CallId call, ByteView payload) {
  Bytes message = EncodeMessage(MessageKind::Call, object, call);
  message.insert(message.end(), payload.begin(), payload.end());
  return message;
}

}  // namespace marma
