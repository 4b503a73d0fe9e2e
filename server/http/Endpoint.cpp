/*
 * Converts listening addresses from text and back, and reduces a caller's address to the key by
 * which clients are told apart.
 */
#include "server/http/Endpoint.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>

namespace marma::server {

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
  // The last colon, because an IPv6 host has colons of its own.
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto host = text.substr(0, colon);
  const auto port = text.substr(colon + 1);
  const bool bracketed = host.starts_with('[') && host.ends_with(']');

  Endpoint endpoint{std::string(bracketed ? host.substr(1, host.size() - 2) : host)};
  // Text after the number, an empty port and one above 65535 all fail here.
  const auto [end, error] = std::from_chars(port.begin(), port.end(), endpoint.port);
  if (error != std::errc{} || end != port.end()) return std::nullopt;
  // Large enough for either family; only whether the text parses matters, so the value is dropped.
  in6_addr address;
  if (inet_pton(bracketed ? AF_INET6 : AF_INET, endpoint.host.c_str(), &address) != 1) return std::nullopt;
  return endpoint;
}

std::string ClientOf(std::string_view address) {
  in6_addr ip;
  if (inet_pton(AF_INET6, std::string(address).c_str(), &ip) != 1) return std::string(address);
  char text[INET6_ADDRSTRLEN];
  // As a server that listens on both kinds sees an IPv4 caller.
  if (IN6_IS_ADDR_V4MAPPED(&ip)) return inet_ntop(AF_INET, &ip.s6_addr[12], text, sizeof text);
  // Clears the last 8 of 16 bytes, so addresses that share their first 64 bits give the same text.
  std::fill(std::begin(ip.s6_addr) + 8, std::end(ip.s6_addr), 0);
  return std::string(inet_ntop(AF_INET6, &ip, text, sizeof text)) + "/64";
}

std::string Endpoint::ToString() const {
  return (host.find(':') == std::string::npos ? host : "[" + host + "]") + ":" + std::to_string(port);
}

}  // namespace marma::server
