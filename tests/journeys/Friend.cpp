/*
 * Starts the friend's game as a child process and exchanges lines of JSON with it over its
 * standard input and output. The constructor opens the match by touch, passes on the session token
 * and the match code, then spawns KeepInStep. From then on the two games trade beats; between
 * beats, requests go to Serve and reports are kept for Tells.
 */
#include "tests/journeys/Friend.h"

#include "platform/core/Encoding.h"
#include "platform/core/Paths.h"
#include "platform/net/NetworkManager.h"
#include "platform/scene/Convert.h"

namespace marma::testing {

Friend::Friend(Player& player, TestServer& server, const TestPlayer& account)
    : _player(player), _server(server.NewTransport()) {
  NetworkManager::Get().SetDisconnectTimeout(kLongestStall);
  for (const char* button : {"FriendButton", "CustomCreateButton", "CreateButton", "Copy_Button"}) player.Tap(button);
  const std::string code = player.TextOf("CodeText");
  player.patience = 120s;

  // A profile of its own keeps the friend's saved data apart from this game's.
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_DATA_HOME", ToQt((_profile.Path() / "data").string()));
  environment.insert("XDG_CONFIG_HOME", ToQt((_profile.Path() / "config").string()));
  _game.setProcessEnvironment(environment);
  // Errors go straight to this process's error output, which leaves standard output to the
  // protocol.
  _game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  _game.start(ToQt((InstallFolder() / "bin/journeys_friend").string()), {ToQt(account.sessionToken), ToQt(code)});
  _lifetime.Spawn(KeepInStep());
}

Friend::~Friend() {
  _game.kill();
  _game.waitForFinished();
}

Task<> Friend::KeepInStep() {
  while (true) {
    co_await Delay(kBeat);
    // Handles what the friend sent before its beat. Read blocks until that beat arrives, so this
    // game cannot run ahead of the friend's.
    for (Line line = Read(); line.kind != LineKind::Beat; line = Read()) {
      if (line.kind == LineKind::Request) {
        // Spawned, not awaited, so a slow request does not hold back the beat. Replies may
        // therefore go out in another order, and `number` pairs them with their requests.
        _lifetime.Spawn(Serve(line));
      } else if (line.what == "error") {
        ADD_FAILURE() << "In the friend's game: " << line.value.Dump();
      } else {
        _reports[line.what] = line.value;
      }
    }
    Write({.kind = LineKind::Beat});
  }
}

Task<> Friend::Serve(Line line) {
  line.request.body = FromBase64(line.request.body);
  const HttpResponse reply = co_await _server->Send(line.request);
  Write({.kind = LineKind::Reply, .number = line.number, .reply = reply});
}

Line Friend::Read() {
  while (!_game.canReadLine()) {
    // With -1 there is no time limit, so a false result means that no more output will come.
    if (!_game.waitForReadyRead(-1)) throw std::runtime_error("The friend's game has quit.");
  }
  return FromJson<Line>(_game.readLine().toStdString());
}

void Friend::Write(const Line& line) {
  _game.write(QByteArray::fromStdString(ToJson(line) + '\n'));
  // Pushes the line out now: a beat left in the buffer would keep the friend waiting while this
  // side blocks in Read.
  _game.waitForBytesWritten(-1);
}

}  // namespace marma::testing
