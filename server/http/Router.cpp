/*
 * Turns a request into a reply. The sizes are checked first, then the path is matched against the
 * routes in the order they were added, and the first that also has the right method gets the
 * unescaped path and query values. A refusal or another standard exception thrown on the way
 * becomes a JSON reply in Handle.
 */
#include "server/http/Router.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace marma::server {
namespace {

constexpr std::size_t kMaxTargetSize = 2048;

/// Ids and keys are printable ASCII, so nothing else in an address is let through to the database.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char letter = text[i];
    if (letter == '%') {
      const auto hex = text.substr(i + 1, 2);
      // Both digits must be read: "%41" gives 'A', while "%4" at the end or "%zz" sets 0, which
      // the range check below refuses.
      if (std::from_chars(hex.begin(), hex.end(), letter, 16).ptr != hex.begin() + 2) letter = 0;
      i += 2;
    }
    if (letter < ' ' || letter > '~') throw Refusal(400, "The address is malformed.");
    plain += static_cast<char>(letter);
  }
  return plain;
}

std::optional<Parameters> Match(std::string_view pattern, const std::vector<std::string_view>& steps) {
  // The loop below moves through `steps` without checking for its end, so the numbers of steps
  // must agree first.
  if (std::ranges::count(pattern, '/') + 1 != std::ssize(steps)) return std::nullopt;
  Parameters parameters;
  auto step = steps.begin();
  for (std::string_view wanted : Split(pattern, "/")) {
    if (wanted.starts_with('{')) {
      parameters.emplace(wanted.substr(1, wanted.size() - 2), Unescape(*step));
    } else if (wanted != *step) {
      return std::nullopt;
    }
    ++step;
  }
  return parameters;
}

void AddQuery(std::string_view query, Parameters& parameters) {
  for (std::string_view pair : Split(query, "&")) {
    const auto equals = pair.find('=');
    // A pair without '=' is dropped. As emplace keeps what is there, a query cannot replace a
    // value from the path, and the first of two equal names wins.
    if (equals != pair.npos) parameters.emplace(Unescape(pair.substr(0, equals)), Unescape(pair.substr(equals + 1)));
  }
}

}  // namespace

Response Response::From(const Refusal& refusal) {
  Json body = Json::Object({{"code", refusal.code}, {"message", refusal.what()}});
  if (refusal.retryAfter.count() > 0) body.Set("retryAfter", refusal.retryAfter.count());
  return {refusal.status, body.Dump(), refusal.retryAfter};
}

Response Router::Handle(const Request& request) const {
  try {
    return Dispatch(request);
  } catch (const Refusal& refusal) {
    return Response::From(refusal);
  } catch (const std::exception& error) {
    // The cause goes to the log alone; the caller gets a general message.
    Log::Error("{0} {1} failed: {2}", request.method, request.target, error.what());
    return Response::From({500, "The server failed."});
  }
}

Response Router::Dispatch(const Request& request) const {
  const std::string_view target = request.target;
  if (target.size() > kMaxTargetSize) throw Refusal(414, "The address is too long.");
  if (request.body.size() > kMaxBodySize) throw Refusal(413, "The body is too large.");

  const auto path = target.substr(0, target.find('?'));
  const auto steps = Split(path, "/");
  bool pathExists = false;
  for (const Route& route : _routes) {
    auto parameters = Match(route.pattern, steps);
    // Noted before the method is compared, so a known path with the wrong method ends in 405, not
    // 404.
    pathExists |= parameters.has_value();
    if (!parameters || route.method != request.method) continue;
    if (path.size() < target.size()) AddQuery(target.substr(path.size() + 1), *parameters);
    return route.handler(request, *parameters);
  }
  throw pathExists ? Refusal(405, "The method is not allowed there.") : Refusal(404, "There is nothing there.");
}

}  // namespace marma::server
