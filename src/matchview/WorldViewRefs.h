/*
 * Gathers the parts of the match scene in one node, and owns the queue that runs the match's
 * steps. The boards can be reached in two ways: by side, near or far, which stays fixed, and by
 * player index, which depends on who plays on this device. AssignPlayers has to run before an
 * index is used, because until then index 0 means the near side.
 */
#pragma once

#include "matchview/PlayerWorldViewRefs.h"
#include "matchview/TaskQueueManager.h"
#include "matchview/animations/BallTrailController.h"
#include "matchview/animations/CoinAnimation.h"
#include "matchview/animations/GraveyardView.h"
#include "matchview/animations/MatchAnimations.h"
#include "matchview/cards/CardPanel.h"
#include "matchview/choices/ChoicesHandler.h"
#include "matchview/endmatch/BigMoments.h"
#include "matchview/endmatch/MatchFeedBacks.h"
#include "matchview/endmatch/MatchResultScreen.h"
#include "matchview/hud/MatchUIManager.h"
#include "matchview/question/QuestionUI.h"

namespace marma {

/// Where the steps of a match find the parts of its scene.
class WorldViewRefs : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(PlayerWorldViewRefs, mainPlayerRefs)
  PART(PlayerWorldViewRefs, oppPlayerRefs)
  PART(CoinAnimation, coin)
  PART(marma::MatchFeedBacks, matchFeedBacks)
  PART(MatchAnimations, matchAnimController)
  PART(marma::SortingHand, sortingHand)
  PART(marma::CardPanel, cardPanel)
  PART(marma::BallTrailController, ballTrailController)
  PART(marma::GraveyardView, graveyardView)
  PART(marma::QuestionUI, questionUI)
  PART(marma::ChoicesHandler, choicesHandler)
  PART(marma::MatchUIManager, matchUIManager)
  PART(BigMoments, moments)
  PART(marma::MatchResultScreen, matchResultScreen)

 public:
  using Node::Node;

  /// By player index.
  const PerPlayer<PlayerWorldViewRefs*>& Players() const { return _players; }
  /// The near side, which is always this device's player's.
  PlayerWorldViewRefs& MainPlayerRefs() const { return *_mainPlayerRefs; }
  // The far side, whichever index that player has.
  PlayerWorldViewRefs& OppPlayerRefs() const { return *_oppPlayerRefs; }
  CoinAnimation& Coin() const { return *_coin; }
  // The return type is qualified because inside the class the method's own name hides the type.
  // The same holds for the other accessors written this way.
  marma::MatchFeedBacks& MatchFeedBacks() const { return *_matchFeedBacks; }
  MatchAnimations& MatchAnimController() const { return *_matchAnimController; }
  marma::SortingHand& SortingHand() const { return *_sortingHand; }
  marma::CardPanel& CardPanel() const { return *_cardPanel; }
  marma::BallTrailController& BallTrailController() const { return *_ballTrailController; }
  marma::GraveyardView& GraveyardView() const { return *_graveyardView; }
  marma::QuestionUI& QuestionUI() const { return *_questionUI; }
  marma::ChoicesHandler& ChoicesHandler() const { return *_choicesHandler; }
  marma::MatchUIManager& MatchUIManager() const { return *_matchUIManager; }
  BigMoments& Moments() const { return *_moments; }
  marma::MatchResultScreen& MatchResultScreen() const { return *_matchResultScreen; }
  TaskQueueManager& TaskQueue() { return _taskQueue; }

  // Takes the index of this device's player. It rebuilds the table from the two sides each time,
  // so repeated calls do not swap the boards back and forth.
  void AssignPlayers(int mainPlayerId);
  /// Where in the world a ball flies to reach that place.
  Vec3 GetPlayerItem(bool isMainPlayer, PlayerMatchItem item) const;
  /// Sends the furniture of the match off the screen.
  Task<> AnimateEndMatch();

 private:
  // A provisional order, as if the local index were 0, so that the table holds no null pointers
  // before AssignPlayers.
  void OnCreated() override { _players = {_mainPlayerRefs, _oppPlayerRefs}; }
  // Ends the queue explicitly when the node is destroyed, rather than leaving it to the member's
  // destructor.
  void OnDestroyed() override { _taskQueue.End(); }

  // Points at the same two boards as the side parts, ordered by player index.
  PerPlayer<PlayerWorldViewRefs*> _players{};
  TaskQueueManager _taskQueue;
};

}  // namespace marma
