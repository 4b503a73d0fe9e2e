/*
 * Sets up what the panel tests share: a signed-in test server, the match view seated as player 1,
 * data for both players, and turn 3 already begun. Tests derived from it call the view's handlers
 * directly, as the host would, and use the helpers here to deal cards, build a question and find
 * an answer button.
 */
#pragma once

#include "matchview/MatchWorldView.h"
#include "rules/MatchConfig.h"
#include "tests/support/scene/SceneTest.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {

/// The match view on the guest's device, with the test in the place of the host.
class PanelsTest : public SceneTest, public Lifetime {
 protected:
  static constexpr int kMe = 1;
  static constexpr int kThem = 0;

  PanelsTest() {
    auto& analytics = server.InstallSignedInServices().analytics;
    analytics.StartDataCollection();
    // Subscribed before the view's first handler runs, so that events from the set-up are caught
    // too.
    analytics.Recorded.Subscribe(*this,
                                 [this](const auto& name, const auto& parameters) { events[name] = parameters; });

    // The configuration is stored under its key before the view is given that key.
    const std::string key = MatchConfig::DefaultMatchConfigKey;
    MasterManagerSO::MatchConfigs()[key] = LoadJson<MatchConfig>(ContentPath("server/remote-config/" + key + ".json"));
    view.MatchConfigKeyAssignHandler(key);
    view.PlayersMatchData()[kMe].playerName = "صقر_النيل";
    view.PlayersMatchData()[kMe].emotes = {"EMOTE__LAUGH", "EMOTE__DEFAULT0"};
    view.PlayersMatchData()[kThem].playerName = "أبو_كريم";
    view.ViewAssignHandler(kMe);
    view.SetPlayersDataHandler();
    Await(view.StartNewTurnHandler(3));
  }

  /// Gives both players a deck, and a hand of these cards.
  void Deal(const std::vector<int>& hand) {
    for (const int id : kPlayers) {
      Await(view.CreateDeckHandlerHandler(id, std::vector<int>(8)));
      Await(view.DrawCardHandler(id, {.cardsToAdd = hand}));
    }
  }

  // The right answer is first in the list and so has id 0. The defaults are ten seconds, three
  // answers and no penalty; tests change single fields of the returned request.
  static ShowQuestionRequest Question(int tries = 1) {
    DBQuestionSerialization question;
    question.id = "q7";
    question.questionId = 7;
    question.difficulty = 2;
    question.question = "مين صاحب الاستلام والهدف الخرافي لهولندا في الأرجنتين في آخر دقيقة سنة 1998؟";
    question.answer = {"دينيس بيركامب", "مارك أوفرمارس", "باتريك كلويفرت"};
    return {question.ToDeviceJson(), 10, tries, {}, 3, 0};
  }

  // Finds the button by answer id, whatever its place on screen. The id must belong to one of the
  // panel's buttons, for the result of the search is dereferenced directly.
  Button& Answer(int id) {
    return (*std::ranges::find(panel.AnswerButtons(), id, &AnswerButton::AnswerId))->MyButton();
  }

  // The order of these members matters: the server exists before the view is made, and the panel
  // is taken from the view.
  TestServer server;
  MatchWorldView& view = *Instantiate<MatchWorldView>("MatchView");
  QuestionUI& panel = view.WorldRefs().QuestionUI();
  /// The last analytics event of each name.
  std::map<std::string, AnalyticsParameters> events;
};

}  // namespace marma::testing
