#include "platform/services/qt/QtHttpTransport.h"

#include <QNetworkReply>
#include <QPointer>

namespace marma {
namespace {

QNetworkRequest ToQt(const HttpRequest& request) {
  const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
    throw std::invalid_argument("Not a web address: " + request.url);
  }
  QNetworkRequest converted(url);
  converted.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  // A redirect would send the request, and its token, a second time and somewhere else.
  converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  for (const auto& [name, value] : request.headers) {
    converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  return converted;
}

}  // namespace

Task<HttpResponse> QtHttpTransport::Exchange(HttpRequest request) {
  const QPointer reply = _network.sendCustomRequest(ToQt(request), QByteArray::fromStdString(request.method),
                                                    QByteArray::fromStdString(request.body));
  const ScopeExit release([reply] {
    if (!reply) return;
    reply->abort();
    reply->deleteLater();
  });
  // Looked at once a frame, so that the game goes on inside a frame and not inside one of Qt's signals.
  while (reply && !reply->isFinished()) co_await NextFrame();
  if (!reply) throw TransportError("The network was shut down.");

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool brokeOff = status < 300 && reply->error() != QNetworkReply::NoError;
  if (status == 0 || brokeOff) throw TransportError(reply->errorString().toStdString());
  co_return HttpResponse{status, reply->readAll().toStdString()};
}

}  // namespace marma
