/*
 * Carries JSON to the server and back, and turns failed exchanges into `ServiceError`s. A
 * signed-in request passes through `SendSignedIn`, `SendWithToken` and `SendForJson`; an anonymous
 * one skips the first. Signed-in requests share one access token, and a 401 leads to at most one
 * renewal and one resend.
 */
#include "platform/services/ServiceConnection.h"

#include <fmt/format.h>

#include <cctype>

namespace marma {
namespace {

struct RefusalBody {
  int code = 0;
  std::string message;
  int retryAfter = 0;

  void Fields(JsonFields& field) {
    field("code", code, JsonFields::Required);
    field("message", message);
    field("retryAfter", retryAfter);
  }
};

// Prefers the code in the server's own JSON. A 502 with an HTML page has none, so it gives code
// 502 and no wait.
ServiceError ErrorOf(const HttpResponse& response) {
  try {
    const auto refusal = FromJson<RefusalBody>(response.body);
    return {refusal.code, refusal.message, std::chrono::seconds(refusal.retryAfter)};
  } catch (const JsonError&) {
    // Not the server speaking, but a proxy in front of it.
    return {response.status, fmt::format("HTTP status {0}", response.status)};
  }
}

}  // namespace

std::string UrlEscape(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    // Bytes from 0x80 up are escaped whatever the locale calls a letter: "é" in UTF-8 becomes
    // %C3%A9, and a slash %2F.
    const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || letter == '_' || letter == '-';
    escaped += isPlain ? std::string(1, letter) : fmt::format("%{0:02X}", byte);
  }
  return escaped;
}

Task<Json> SendForJson(HttpTransport& transport, HttpRequest request) {
  try {
    const HttpResponse response = co_await transport.Send(std::move(request));
    // Neither handler below catches a `ServiceError`, so the refusal reaches the caller with its
    // own code.
    if (!response.Succeeded()) throw ErrorOf(response);
    co_return Json::Parse(response.body);
  } catch (const TransportError& error) {
    throw ServiceError(ServiceError::kTransport, error.what());
  } catch (const JsonError& error) {
    throw ServiceError(ServiceError::kUnreadableReply, error.what());
  }
}

ServiceConnection::ServiceConnection(HttpTransport& transport, std::string serverAddress)
    : _transport(transport), _serverAddress(std::move(serverAddress)) {
  // Paths begin with a slash, which would otherwise be doubled.
  if (_serverAddress.ends_with('/')) _serverAddress.pop_back();
}

Task<Json> ServiceConnection::SendAnonymously(std::string method, std::string path, Json body) {
  return SendWithToken(std::move(method), std::move(path), std::move(body), "");
}

Task<Json> ServiceConnection::SendSignedIn(std::string method, std::string path, Json body) {
  // A copy, because the shared token may change while the request is awaited.
  const std::string token = _accessToken;
  if (token.empty()) throw ServiceError(ServiceError::kNotSignedIn, "No player is signed in.");
  try {
    // Passed without moving, as the resend below needs the same values.
    co_return co_await SendWithToken(method, path, body, token);
  } catch (const ServiceError& error) {
    if (error.code != ServiceError::kNotSignedIn || !_renewal) throw;
  }
  // The server did nothing with that request, so sending it again cannot do anything twice.
  if (_accessToken == token) co_await _renewal();
  // If another request has meanwhile changed the token, the renewal is skipped and the new token
  // used. A second 401 falls outside the `try` and goes to the caller.
  co_return co_await SendWithToken(method, path, body, _accessToken);
}

Task<Json> ServiceConnection::SendWithToken(std::string method, std::string path, Json body, std::string accessToken) {
  HttpRequest request{std::move(method), _serverAddress + path, body.IsNull() ? "" : body.Dump()};
  // An empty token leaves the header out, which is how anonymous requests are made.
  if (!accessToken.empty()) request.headers["Authorization"] = "Bearer " + accessToken;
  return SendForJson(_transport, std::move(request));
}

}  // namespace marma
