#pragma once

#include <functional>
#include <vector>

#include "matchview/MatchWorldView.h"
#include "matchview/tutorial/TutorialUIController.h"

namespace marma {

/// Shows the coach marks of a tutorial match. Each darkens the screen around one thing, explains it, and waits for the
/// player for as long as that takes, with the clocks stopped. The end of the match ends them all.
class TutorialMatchView : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(MatchWorldView, matchView)
  PART(TutorialUIController, tutorialUIController)

 public:
  /// Raised as a coach mark begins to show.
  static inline Event<eTutorial> MarkShown;

  // These take their turn in the view's queue, and hold it up.
  void ShowCardIntroTutorial();
  void ShowCardTypesTutorial();
  void ShowPlayerColors();
  void ShowClickOnCardTutorial(eCardClick cardType);

  // These let the queue move on, since they wait for what it does next.
  void ShowPlayCardTutorial(int cardIndex, bool assistCard);
  void ShowExplainPlayAnotherCard();

  // These start at once, and wait for the question and for the scoreboard.
  Task<> HighlightQuestionAnswer();
  Task<> ShowResultTutorial();

  /// Leaves the player only the dragging of a card. The view's next phase gives the rest back.
  Task<> TutorialPlayPhase();
  Task<> DisableAllInput();

 private:
  using Step = std::function<Task<>()>;

  struct Spot {
    Vec3 place;
    Vec2 scale;
  };

  void OnStarted() override;
  WorldViewRefs& Refs() const { return _matchView->WorldRefs(); }
  TutorialUIController& Overlay() const { return *_tutorialUIController; }

  Step WhileMatchLasts(Step step);
  Task<> ReleaseAtTheEnd();

  Task<> ExplainBoard(eTutorial tutorial, std::vector<Spot> spots);
  Task<> ClickOnCard(eCardClick cardType);
  Task<> PlayCard(int cardIndex, bool assistCard);
  Task<> ExplainPlayAnotherCard();
  Task<> PointAtAnswer();
  Task<> ExplainResult();

  // TutorialSequences.cpp
  void Clear();
  void Highlight(Spot spot);
  void Highlight(const Node& widget, Vec2 scale);
  /// Its captions stay below `above`, if given.
  Sequence StartSequence(eTutorial tutorial, bool continueButton, const QQuickItem* above = nullptr);
  void AddItemsToSequence(const Sequence& sequence, const TutorialConfig& config, const QQuickItem* above);
  Task<> AwaitContinue();
  Task<> CloseByRewind(Sequence mark);
  Sequence ClearTutorial(Seconds duration);

  /// The holes of the coach mark that is showing.
  std::vector<PictureView*> _masks;
};

}  // namespace marma
