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

}  // namespace marma::server
