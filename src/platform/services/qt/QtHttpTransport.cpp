#include "platform/services/qt/QtHttpTransport.h"

#include <QNetworkReply>
#include <QPointer>

#include "platform/core/Runtime.h"

namespace marma {
namespace {

/// Qt sends a request again when its connection closes without a reply, though the server may have acted on it. A
/// body that cannot be rewound is the one thing that stops it.
class OneShotBody final : public QIODevice {
 public:
  explicit OneShotBody(std::string bytes) : _bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  qint64 size() const override { return std::ssize(_bytes); }
  bool reset() override { return false; }

 private:
  qint64 readData(char* data, qint64 maxSize) override { return _bytes.copy(data, maxSize, pos()); }
  qint64 writeData(const char*, qint64) override { return -1; }

  std::string _bytes;
};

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
  auto body = std::make_unique<OneShotBody>(std::move(request.body));
  const QPointer reply = _network.sendCustomRequest(ToQt(request), request.method.c_str(), body.get());
  body.release()->setParent(reply);
  // A reply is looked at once a frame, so that the game goes on inside a frame and not inside one of Qt's signals. Its
  // arrival only asks for that frame to come sooner.
  const QMetaObject::Connection arrival = QObject::connect(reply, &QNetworkReply::finished, [] {
    if (Runtime::Exists()) Runtime::Current().FrameWanted.Raise();
  });
  const ScopeExit release([reply, arrival] {
    QObject::disconnect(arrival);
    if (!reply) return;
    reply->abort();
    reply->deleteLater();
  });
  while (reply && !reply->isFinished()) co_await NextFrame();
  if (!reply) throw TransportError("The network was shut down.");

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool brokeOff = status < 300 && reply->error() != QNetworkReply::NoError;
  if (status == 0 || brokeOff) throw TransportError(reply->errorString().toStdString());
  co_return HttpResponse{status, reply->readAll().toStdString()};
}

}  // namespace marma
