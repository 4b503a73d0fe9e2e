#pragma once

#include <optional>
#include <string>
#include <vector>

#include "matchview/cards/UIBehaviourBase.h"
#include "matchview/question/AnswerButton.h"
#include "matchview/question/QuestionTimer.h"
#include "rules/IPlayerBehaviour.h"

namespace marma {

/// What the badge over the question shows. `Var`: both were right and time decides. `Flame`: the opponent won.
MARMA_ENUM(QuestionState, Empty, Timer, Right, Wrong, Var, Flame);

/// The trivia panel: asks the local player the turn's question against the clock, and shows how it went.
class QuestionUI : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuestionUIBase)
  PART(QuestionTimer, timer)
  PARTS(AnswerButton, answerButtons)
  PART(Label, questionText)
  PART(Label, difficultyText)
  PART(Label, stateText)
  PART(Node, tagImage)
  PART(Node, difficultyTab)
  PART(PictureView, difficultyImage)
  PART(PictureView, stateImage)
  PART(PictureView, flameImage)
  PART(Node, blockedImage)
  PART(Node, flameImageParent)
  PART(Node, panelParent)
  PART(Node, affectingCardParent)
  PARTS(UIActionCardBehaviour, affectingCards)
  SETTING(QStringList, difficultySprites)
  SETTING(QStringList, difficultyNames)
  SETTING(QStringList, stateSprites)

 public:
  /// `SelectedAnswer` until there is a final one.
  static constexpr int kWaiting = -2;

  // Sound cues.
  static inline Event<> OnOpenQuestion;
  static inline Event<> OnOpenAnswers;
  static inline Event<> OnCorrectAnswer;
  static inline Event<> OnWrongAnswer;
  static inline Event<> OnCloseQuestion;

  ITimer& Timer() const { return *_timer; }
  const Label& QuestionText() const { return *_questionText; }
  const QList<AnswerButton*>& AnswerButtons() const { return _answerButtons; }
  /// Throws when no button holds the correct answer.
  Button& GetCorrectAnswerButton() const;
  /// `kNone` when the time ran out or the opponent was right first.
  int SelectedAnswer() const { return _selectedAnswer; }
  /// All answers of the last question by id, also those that had no button here.
  const std::vector<std::string>& AnswerTexts() const { return _answerTexts; }

  bool CanShow(const ShowQuestionRequest& request, const DBQuestionSerialization& question) const;
  /// Opens the panel and gives the final answer.
  Task<InputResult> ChangeQuestionAndShow(ShowQuestionRequest request, DBQuestionSerialization question);
  /// In place of that, for a question that cannot be shown: it counts as not answered.
  void SkipQuestion();
  /// Until the clock runs.
  Task<> AwaitQuestionStartAnimationEnd();
  /// Until the answers come in with the clock running, or the player has a final answer. Gives the clock's time at
  /// that moment: however late a question opens, that is where the player's own time begins.
  Task<Seconds> AwaitAnswersShown();
  Task<int> AwaitQuestionAnswer();
  /// Gives `answer` for the player if they have not given one by the time the clock has counted `answerTime`.
  Task<bool> ForceAnswerIfNotChanged(int answer, Seconds answerTime);
  Task<> ChangeQuestionState(QuestionState state);
  Task<> HideQuestionAnimation();

  // Previews of the entrance.
  void OpenQuestion();
  void ShowQDebug();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void DealAnswers(int count);
  void ShowAffectingCards(const std::vector<int>& cardIds);
  void HandleAnswerChoice(int answerId);
  void OnTimerFinished();
  void EnablingButtons(bool enabled);

  Task<> ShowQuestionAnimation(Seconds timePenalty);
  void AppendQuestionAndButtons(const Sequence& entrance, Seconds timePenalty);
  void ShowBadge();
  Task<> ShowFlame(Color tint);
  std::string_view StateCaption() const;

  std::vector<std::string> _answerTexts;
  int _answerTries = 0;
  int _selectedAnswer = kWaiting;
  std::optional<Seconds> _answersShownAt;
  bool _timedOut = false;
  QuestionState _currentState = QuestionState::Empty;
};

}  // namespace marma
