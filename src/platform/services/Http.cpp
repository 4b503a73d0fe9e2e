/*
 * Races one exchange against a delay of `kTimeout`, and throws a `TransportError` if the delay
 * finishes first.
 */
#include "platform/services/Http.h"

namespace marma {

Task<HttpResponse> HttpTransport::Send(HttpRequest request) {
  const auto exchange = Exchange(std::move(request));
  const auto timeout = Delay(kTimeout);
  if (co_await WhenAny(exchange, timeout) != 0) throw TransportError("The request timed out.");
  co_return exchange.Result();
}

}  // namespace marma
