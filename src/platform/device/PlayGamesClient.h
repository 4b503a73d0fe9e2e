#pragma once

#include <functional>
#include <string>

namespace marma {

/// The phone's Google Play Games account. As it stands this is a device on which nobody is signed in; a phone build
/// derives from it. The callbacks come on the main thread, at once or much later.
class PlayGamesClient {
 public:
  virtual ~PlayGamesClient() = default;

  virtual void Activate() {}
  virtual void Authenticate(std::function<void(bool succeeded)> done) { done(false); }
  /// Asks for a code with which our server can check who is signed in.
  virtual void RequestServerSideAccess(bool /*forceRefresh*/, std::function<void(std::string code)> done) { done({}); }
};

}  // namespace marma
