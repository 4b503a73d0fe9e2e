#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marma::server {

/// An address to listen on. Port 0 lets the system choose.
struct Endpoint {
  std::string host;
  std::uint16_t port = 0;

  /// Reads "127.0.0.1:8470" or "[::1]:8470".
  static std::optional<Endpoint> Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const Endpoint&) const = default;
};

/// Whom a limit of one client counts an address against: an IPv4 address itself, and an IPv6 one by the /64 network
/// that one home or one phone is given, any of whose addresses it may use. Any other text stands for itself.
std::string ClientOf(std::string_view address);

}  // namespace marma::server
