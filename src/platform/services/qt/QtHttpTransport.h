#pragma once

#include <QNetworkAccessManager>

#include "platform/services/Http.h"

namespace marma {

/// HTTP and HTTPS over the device's network.
class QtHttpTransport final : public HttpTransport {
 private:
  Task<HttpResponse> Exchange(HttpRequest request) override;

  QNetworkAccessManager _network;
};

}  // namespace marma
