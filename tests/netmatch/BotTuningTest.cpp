// The bot is who a player meets whenever nobody else is searching, so its tuning decides how most matches feel. These
// matches run through the rules engine with the bot's own answers, against two kinds of player, and the bot must be a
// match for both: beatable by a strong player, a fair fight for an average one, and seldom a rout either way.

#include <fmt/format.h>

#include "netmatch/bot/BotNetworkObject.h"
#include "platform/core/ExtensionMethods.h"
#include "rules/BackupQuestionsSo.h"
#include "rules/CardsSosList.h"
#include "tests/support/rules/TestMatch.h"

namespace marma::testing {
namespace {

constexpr int kTurns = 7;
constexpr int kMatches = 2000;
constexpr int kRout = 5;

/// How a person answers: right this often, this many seconds after the answers appear.
struct Answerer {
  const char* who;
  float rightShare;
  float fastest, slowest;
};

struct Tally {
  int botWins = 0, draws = 0, routs = 0;

  double Share(int count) const { return static_cast<double>(count) / kMatches; }
};

/// Plays a random playable card most turns, as people do, and picks at random.
void PlayCards(ScriptedPlayer& player) {
  player.onHand = [](const ChooseCardFromHandRequest& request) {
    std::vector<CardInput> playable = request.cardsInput;
    std::erase_if(playable, std::not_fn(&CardInput::IsPlayable));
    return playable.empty() || Random::Shared().Range(0, 10) == 0 ? kNone
                                                                  : ExtensionMethods::GetRandomItem(playable).cardId;
  };
  player.onPick = [](const std::vector<int>& offer) { return ExtensionMethods::GetRandomItem(offer); };
}

std::vector<int> Shuffled(std::vector<int> cards) {
  ExtensionMethods::Shuffle(cards);
  return cards;
}

/// The decks a new player chooses from, which is what most players who meet the bot still bring.
std::vector<std::vector<int>> StarterDecks() {
  std::vector<std::vector<int>> decks;
  const Json starter = LoadJson<Json>(ContentPath("server/economy/starter.json"));
  for (const auto& [name, deck] : starter["decks"].AsObject()) {
    std::vector<std::string> cards;
    for (const auto& [item, copies] : deck["cards"].AsObject()) {
      cards.insert(cards.end(), copies.AsInteger(), item.substr(item.find("__") + 2));
    }
    decks.push_back(MasterManagerSO::cardsSOsList().ConvertCardsIds(cards));
  }
  return decks;
}

/// One match of the bot, as matchmaking picks it, against the person.
int BotsMargin(const Answerer& person, const std::vector<std::vector<int>>& decks, BackupQuestionsSo& bank,
               const MatchConfig& config) {
  const BotConfigList& bots = MasterManagerSO::BotConfigList();
  const BotPersonality personality = bots.GetRandomBot();
  const BotConfig& model = bots.GetBotConfig(personality.botDifficulty);
  Random botsRandom = Random::Shared().Fork();

  TestMatch match(QuestionHandlers{&bank}, config);
  const CardsSosList& catalogue = MasterManagerSO::cardsSOsList();
  match.cards.GetPlayer(0).deck = Shuffled(ExtensionMethods::GetRandomItem(decks));
  match.cards.GetPlayer(1).deck = Shuffled(catalogue.ConvertCardsIds(personality.botMatchData.deck.value()));
  PlayCards(match.player[0]);
  // The bot plays a card whenever it can, and picks at random.
  match.player[1].isBot = true;
  match.player[1].onHand = [&](const ChooseCardFromHandRequest& request) {
    return BotNetworkObject::PickCard(request, botsRandom);
  };
  match.player[1].onPick = [](const std::vector<int>& offer) { return ExtensionMethods::GetRandomItem(offer); };

  // The person's answer to a turn is drawn when the first of the two is asked, for the bot gives up once the person is
  // right first.
  int drawnFor = -1;
  InputResult persons;
  const auto personsAnswer = [&] {
    const TurnState& turn = match.state.GetCurrentTurnState();
    if (drawnFor == match.state.currentTurnIndex) return persons;
    drawnFor = match.state.currentTurnIndex;
    Random& random = Random::Shared();
    const bool right = random.Range(0.f, 1.f) < person.rightShare;
    const float time = turn.questionTimePenalties[0] + random.Range(person.fastest, person.slowest);
    persons = time > turn.questionTimers[0] ? InputResult{kNone, static_cast<float>(turn.questionTimers[0])}
                                            : InputResult{right ? kCorrectAnswer : random.Range(1, 3), time};
    return persons;
  };
  match.player[0].onQuestion = personsAnswer;
  match.player[1].onQuestion = [&] {
    InputResult plan = BotNetworkObject::PlanAnswer(model, match.player[1].lastQuestion, botsRandom);
    const InputResult first = personsAnswer();
    if (first.result == kCorrectAnswer && first.resultTime <= plan.resultTime) plan.result = kNone;
    return plan;
  };

  Await(match.engine.StartMatch());
  for (int turn = 0; turn < kTurns; ++turn) match.PlayTurn();
  return match.state.cumulativeScore[1] - match.state.cumulativeScore[0];
}

Tally PlayMatches(const Answerer& person, std::uint64_t seed) {
  const auto config = LoadJson<MatchConfig>(ContentPath("server/remote-config/Default_Match.json"));
  // The server's whole bank, from which a match's questions come, in the form the device's own bank takes.
  auto bank = LoadJson<BackupQuestionsSo>(ContentPath("server/questions.json"));
  const auto decks = StarterDecks();
  Tally tally;
  for (int match = 0; match < kMatches; ++match) {
    Random::Shared() = Random(seed + match);
    const int margin = BotsMargin(person, decks, bank, config);
    tally.botWins += margin > 0;
    tally.draws += margin == 0;
    tally.routs += std::abs(margin) >= kRout;
  }
  return tally;
}

TEST(BotTuning, TheBotIsBeatableByAStrongPlayerAndAFairFightForAnAverageOne) {
  const Runtime runtime;
  struct Case {
    Answerer person;
    double leastWins, mostWins, mostRouts;
  };
  // Two equally strong players with starter decks end one match in four by five goals or more, for the attacking cards
  // double what a right answer scores. The bot's decks keep that under one in ten: both copies of the cards that take a
  // goal away or void the opponent's win (A4, A7), the red card and the two-second clock (T5, K7), two cards that copy
  // one of them (T3), and the Knowledge cards that let it play one of them beside another (K1, K2, K6).
  const Case cases[] = {
      {{"a strong player", 0.8f, 2.f, 4.5f}, 0.25, 0.40, 0.10},
      {{"an average player", 0.5f, 4.f, 7.f}, 0.50, 0.65, 0.10},
  };
  for (const auto& [person, leastWins, mostWins, mostRouts] : cases) {
    const Tally tally = PlayMatches(person, 1000);
    const std::string figures = fmt::format(
        "against {0}, over {1} matches the bot wins {2:.1f} %, draws {3:.1f} %, and {4:.1f} % end by {5} "
        "goals or more",
        person.who, kMatches, 100 * tally.Share(tally.botWins), 100 * tally.Share(tally.draws),
        100 * tally.Share(tally.routs), kRout);
    RecordProperty(person.who, figures);
    std::cout << figures << "\n";
    EXPECT_THAT(tally.Share(tally.botWins), AllOf(Ge(leastWins), Le(mostWins))) << figures;
    EXPECT_LE(tally.Share(tally.routs), mostRouts) << figures;
  }
}

}  // namespace
}  // namespace marma::testing
