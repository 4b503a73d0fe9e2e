// The whole game with a friend in front of it, who joins a private match and plays it by touch:
// journeys_friend SESSION_TOKEN CODE. It is started by `Friend`, and speaks to it on standard input and output.
#include <iostream>

#include "app/App.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/device/UserFolders.h"
#include "platform/net/NetworkManager.h"
#include "platform/scene/QtHost.h"
#include "platform/services/Services.h"
#include "tests/journeys/Veteran.h"
#include "tests/journeys/friend/Line.h"
#include "tests/journeys/friend/Moves.h"
#include "tests/netmatch/device/Script.h"
#include "tests/support/TestDevice.h"

using namespace marma;
using namespace marma::testing;

namespace {

constexpr auto kServer = "http://marma.test";

void Write(const Line& line) {
  std::cout << ToJson(line) << std::endl;
}

void Report(std::string what, Json value) {
  Write({.kind = LineKind::Report, .what = std::move(what), .value = std::move(value)});
}

/// Reaches the server through the journey, and keeps in step with that.
class JourneyTransport final : public HttpTransport {
  Task<HttpResponse> Exchange(HttpRequest request) override {
    const int number = ++_requests;
    request.body = ToBase64(request.body);
    Write({.kind = LineKind::Request, .number = number, .request = std::move(request)});
    while (!_replies.contains(number)) co_await NextFrame();
    co_return std::move(_replies.extract(number).mapped());
  }

  Task<> KeepInStep() {
    while (true) {
      co_await Delay(kBeat);
      Write({.kind = LineKind::Beat});
      for (Line line = Read(); line.kind == LineKind::Reply; line = Read()) _replies[line.number] = line.reply;
    }
  }

  static Line Read() {
    std::string text;
    if (!std::getline(std::cin, text)) std::_Exit(1);  // The journey is gone.
    return FromJson<Line>(text);
  }

  int _requests = 0;
  std::map<int, HttpResponse> _replies;
  Task<> _beat = KeepInStep();
};

void JoinAndPlay(const std::string& code) {
  Player player;
  player.patience = 120s;
  for (const char* target : {"FriendButton", "CustomJoinButton", "CodeInput"}) player.Tap(target);
  player.Type(code);
  // The relay's thread needs real time to pass the packets on.
  player.pace = kLobbyPace;
  player.Tap("JoinButton");
  player.WaitFor("MatchView");
  player.Aim("EndTurn");
  player.pace = kMatchPace;
  Report("avatar", player.WaitFor<PictureView>("OpponentAvatar/Avatar").Shown());

  Report("emote seen", WatchTheOpponentsEmote(player));
  Report("emote sent", SendEmote(player, "Emote2"));
  const PickWatch picks;
  const CountdownWatch countdowns;
  Report("result", PlayToTheResult(player, /*knowledge=*/0.3f, kFriendPasses, kThinking));
  Report("own countdowns", countdowns.Own());
  Report("opponent's countdowns", countdowns.Opponents());
  Report("picks", picks.Picks());
  Report("least left of a pick", picks.LeastLeft().count());

  player.Tap("MatchResultScreen/ContinueButton");
  player.Aim("PlayButton");
  Report("home", true);
  // Until the journey ends this process.
  player.Wait(1h);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) return 2;
  Log::SetLevel(Log::Level::Off);
  const Log::Listener errors([](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) Report("error", std::string(line));
  });
  const QtHost qt(QtHost::Drawing::Off);
  Runtime runtime({.seed = 2});
  TestDevice::Install();
  SessionTokenFile(UserFolders::Data(), kServer).Write(argv[1]);
  Services::Install(std::make_unique<Services>(std::make_unique<JourneyTransport>(), kServer, UserFolders::Data()));
  Stage stage(Stage::kDesignSize / 2);
  App app;
  NetworkManager::Get().SetDisconnectTimeout(kLongestStall);
  veteran::SkipFirstRun();
  veteran::PutOffTheObjectives();
  JoinAndPlay(argv[2]);
} catch (const std::exception& error) {
  Report("error", std::string(error.what()));
  return 1;
}
