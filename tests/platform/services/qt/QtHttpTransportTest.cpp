/*
 * Runs the Qt transport over real local sockets, first against the full backend behind an HTTP
 * server, then against a socket server that hangs up. Replies arrive through Qt's event loop while
 * tasks advance with the runtime, so Finish has to turn both until a task is done.
 */
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/services/qt/QtHttpTransport.h"
#include "server/http/HttpServer.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

class QtHttpTransportTest : public RuntimeTest {
 protected:
  /// The frames take no game time, so a slow machine cannot run into the time-out.
  template <class T>
  T Finish(Task<T> task) {
    // The events bring in network replies, and the tick of zero length lets waiting tasks go on.
    // Leaving out either would keep the loop from ending.
    while (!task.IsDone()) {
      QCoreApplication::processEvents();
      runtime.Tick(0s);
    }
    return task.Result();
  }

  static std::string Address(int port) { return fmt::format("http://127.0.0.1:{0}", port); }

  // QCoreApplication keeps a reference to argc, so the count must be declared first and outlive
  // it.
  int argc = 0;
  QCoreApplication application{argc, nullptr};
};

TEST_F(QtHttpTransportTest, CarriesEveryKindOfRequestToARealServer) {
  TestServer backend;
  // Port 0 lets the system pick a free one, which Port() then reports. The backend is declared
  // earlier because the handler refers to it until the server is gone.
  const server::HttpServer http({"127.0.0.1", 0},
                                [&](const auto& request) { return backend.Backend().Handle(request); });
  const TemporaryFolder profile;
  Services services(std::make_unique<QtHttpTransport>(), Address(http.Port()), profile.Path());

  Finish(services.authentication.SignInAnonymously());
  // The Arabic name checks that text beyond ASCII survives the trip both ways; the server appends
  // a # and more.
  EXPECT_THAT(Finish(services.authentication.UpdatePlayerName("زيزو")), StartsWith("زيزو#"));
  Finish(services.remoteConfig.Fetch());
  EXPECT_TRUE(services.remoteConfig.AppConfig().GetJson("Match_Configs_Keys").IsArray());

  // Lets the access token run out, so the lobby calls have to renew it over the same transport.
  backend.Advance(2h);
  const Lobby lobby = Finish(services.lobby.Create({.name = "Lobby"}));
  Finish(services.lobby.SendHeartbeat(lobby.id));
  Finish(services.lobby.Delete(lobby.id));
  EXPECT_THAT([&] { Finish(services.lobby.Get(lobby.id)); },
              Throws<LobbyError>(Property(&LobbyError::Reason, LobbyReason::LobbyNotFound)));
}

TEST_F(QtHttpTransportTest, ARequestWhoseConnectionBreaksIsNotSentAgain) {
  QTcpServer rude;
  ASSERT_TRUE(rude.listen(QHostAddress::LocalHost));
  int requests = 0;
  QObject::connect(&rude, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = rude.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [&requests, socket] {
      // Adds one for data that begins a POST, then hangs up without a reply. A request sent again
      // would arrive on a new connection and raise the count to 2.
      requests += socket->readAll().startsWith("POST");
      socket->close();
    });
  });

  QtHttpTransport transport;
  const std::string address = Address(rude.serverPort());
  for (const char* body : {"{}", ""}) {
    requests = 0;
    EXPECT_THROW(Finish(transport.Send({"POST", address, body})), TransportError);
    EXPECT_EQ(requests, 1) << "with the body '" << body << "'";
  }
  // With nobody listening the connection itself fails, which is reported with the same error type.
  rude.close();
  EXPECT_THROW(Finish(transport.Send({"GET", address})), TransportError);
}

}  // namespace
}  // namespace marma::testing
