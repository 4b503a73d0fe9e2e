#pragma once

#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "platform/services/Http.h"
#include "platform/services/ServiceError.h"

namespace marma {

/// Makes any text safe as one step of a path or one value of a query.
std::string UrlEscape(std::string_view text);

/// Sends a request and answers its reply's JSON. No reply, a refusal and an unreadable reply are `ServiceError`s.
Task<Json> SendForJson(HttpTransport& transport, HttpRequest request);

/// The way to the server that all service clients share: JSON there and back, under the signed-in player's
/// access token.
class ServiceConnection {
 public:
  /// Signs the player in afresh, which sets a new access token.
  using Renewal = std::function<Task<>()>;

  ServiceConnection(HttpTransport& transport, std::string serverAddress);

  /// A null body is none. An access token that has run out is renewed on the way; any failure is an `Error`.
  template <class Error>
  Task<Json> Send(std::string method, std::string path, Json body = {}) {
    try {
      co_return co_await SendSignedIn(std::move(method), std::move(path), std::move(body));
    } catch (const ServiceError& error) {
      throw Error(error.code, error.what(), error.retryAfter);
    }
  }

  /// `Send`, with the reply read as a record.
  template <class Error, class Reply>
  Task<Reply> Fetch(std::string method, std::string path, Json body = {}) {
    const Json reply = co_await Send<Error>(std::move(method), std::move(path), std::move(body));
    co_return reply.As<Reply>();
  }

  /// For the few routes that need no player; fails with a plain `ServiceError`.
  Task<Json> SendAnonymously(std::string method, std::string path, Json body = {});

  const std::string& AccessToken() const { return _accessToken; }
  /// Empty signs out.
  void SetAccessToken(std::string token) { _accessToken = std::move(token); }
  void SetRenewal(Renewal renewal) { _renewal = std::move(renewal); }

 private:
  Task<Json> SendSignedIn(std::string method, std::string path, Json body);
  Task<Json> SendWithToken(std::string method, std::string path, Json body, std::string accessToken);

  HttpTransport& _transport;
  std::string _serverAddress;
  std::string _accessToken;
  Renewal _renewal;
};

}  // namespace marma
