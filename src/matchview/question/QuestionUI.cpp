/*
 * Carries one question from dealing its answers to closing the panel, through tween sequences and
 * a state that the badge, clock, buttons and caption follow. Taps, the clock running out and the
 * opponent's earlier success all write the same selected answer, which the waiting coroutines poll
 * frame by frame. Entering the Timer state starts the clock and enables the buttons; the other
 * states disable them. A new question must reset the answer before anything waits for it.
 */
#include "matchview/question/QuestionUI.h"

#include "foundation/MasterManagerSO.h"
#include "platform/core/ExtensionMethods.h"

namespace marma {
namespace {

constexpr Seconds kQuestionTextAnimationTime = 600ms;
constexpr Seconds kQuestionAnswersAnimationTime = 500ms;

// How far below their places the tabs hide behind the panel, and how far above theirs the buttons wait.
constexpr float kDifficultyHidden = -170;
constexpr float kTabHidden = -200;
constexpr float kButtonHidden = 300;

constexpr Color kOwnFlame{1, 0, 0};
constexpr Color kOpponentFlame{0, 0, 1};

}  // namespace

void QuestionUI::OnEnabled() {
  AnswerButton::OnAnswerQ.Subscribe(WhileEnabled(), [this](int answerId) { HandleAnswerChoice(answerId); });
  _timer->OnTimerFinished.Subscribe(WhileEnabled(), [this] { OnTimerFinished(); });
}

void QuestionUI::OnDisabled() {
  Tween::KillAll(*this);
  // Ends the waits on the clock without raising OnTimerFinished, so no answer is given for the
  // player.
  _timer->StopTimer();
}

Button& QuestionUI::GetCorrectAnswerButton() const {
  const auto correct = std::ranges::find(_answerButtons, kCorrectAnswer, &AnswerButton::AnswerId);
  if (correct == _answerButtons.end()) throw std::out_of_range("No button holds the correct answer.");
  return (*correct)->MyButton();
}

// DealAnswers needs a text and a button for each answer: four buttons and three texts allow at
// most three. With no tries, HandleAnswerChoice would ignore every tap.
bool QuestionUI::CanShow(const ShowQuestionRequest& request, const DBQuestionSerialization& question) const {
  return question.IsPlayable() && request.tries > 0 && request.numberOfAnswers > 0 &&
         request.numberOfAnswers <= std::min<qsizetype>(_answerButtons.size(), std::ssize(question.answer));
}

Task<InputResult> QuestionUI::ChangeQuestionAndShow(ShowQuestionRequest request, DBQuestionSerialization question) {
  // Comes before the waits below: a leftover answer would make AwaitQuestionAnswer return at once.
  _selectedAnswer = kWaiting;
  _answersShownAt.reset();
  _timedOut = false;
  _answerTries = request.tries;
  _answerTexts = std::move(question.answer);
  _questionText->SetText(question.question);
  _difficultyImage->SetPicture(FromQt(_difficultySprites.value(question.difficulty)));
  _difficultyText->SetText(FromQt(_difficultyNames.value(question.difficulty)));
  _stateImage->SetActive(false);
  _stateText->SetText("");
  _timer->SetTimer(Seconds(request.timer), 0);
  DealAnswers(request.numberOfAnswers);
  ShowAffectingCards(request.affectingCards);

  co_await ShowQuestionAnimation(Seconds(request.timePenalty));
  const int answer = co_await AwaitQuestionAnswer();
  co_return InputResult{answer, static_cast<float>(_timer->GetElapsedTime().count())};
}

void QuestionUI::SkipQuestion() {
  _selectedAnswer = kNone;
  _answerTexts.clear();
}

// An id is the answer's place in the question's own list, and it travels with its text through the
// shuffle, so a tap can be judged by id alone. With three answers on four buttons, ids 0 to 2 are
// dealt in shuffled order and the fourth button is hidden.
void QuestionUI::DealAnswers(int count) {
  std::vector<QuestionAnswer> answers;
  for (int id = 0; id < count; ++id) answers.push_back({_answerTexts.at(id), id});
  ExtensionMethods::Shuffle(answers);

  EnablingButtons(false);
  for (int i = 0; i < _answerButtons.size(); ++i) {
    _answerButtons[i]->SetActive(i < count);
    if (i < count) _answerButtons[i]->SetAttributes(answers[i]);
  }
}

void QuestionUI::ShowAffectingCards(const std::vector<int>& cardIds) {
  for (int i = 0; i < _affectingCards.size(); ++i) {
    const bool used = i < std::ssize(cardIds);
    if (used) _affectingCards[i]->Init(MasterManagerSO::GetActionCardSo(cardIds[i]), {}, eItemType::ELSE);
    _affectingCards[i]->SetActive(used);
  }
}

Task<> QuestionUI::AwaitQuestionStartAnimationEnd() {
  while (!_timer->IsRunning()) co_await NextFrame();
}

Task<Seconds> QuestionUI::AwaitAnswersShown() {
  while (!_answersShownAt && _selectedAnswer == kWaiting) co_await NextFrame();
  // Without a recorded moment the player already had a final answer, so the clock's present
  // reading is given.
  co_return _answersShownAt.value_or(_timer->GetElapsedTime());
}

Task<int> QuestionUI::AwaitQuestionAnswer() {
  while (_selectedAnswer == kWaiting) co_await NextFrame();
  co_return _selectedAnswer;
}

// The wait also ends when the clock stops, as it does once the player's own answer has been taken,
// so the comparison decides whether to force one. A forced answer bypasses HandleAnswerChoice and
// raises no sound cue.
Task<bool> QuestionUI::ForceAnswerIfNotChanged(int answer, Seconds answerTime) {
  const int before = _selectedAnswer;
  co_await _timer->AwaitTimerToValue(answerTime);
  if (_selectedAnswer != before) co_return false;
  _selectedAnswer = answer;
  co_return true;
}

// With two tries, a wrong tap leaves one and asks again while the answer stays kWaiting; a second
// wrong tap becomes final. Once an answer is final, later taps and a timeout change nothing.
void QuestionUI::HandleAnswerChoice(int answerId) {
  if (_selectedAnswer != kWaiting || _answerTries <= 0) return;
  --_answerTries;
  const bool isCorrect = answerId == kCorrectAnswer;
  if (isCorrect || _answerTries == 0) {
    EnablingButtons(false);
    _selectedAnswer = answerId;
  } else {
    _stateText->SetText("غلط! جرّب تاني");
  }
  (isCorrect ? OnCorrectAnswer : OnWrongAnswer).Raise();
}

void QuestionUI::OnTimerFinished() {
  // Read before HandleAnswerChoice overwrites the answer; StateCaption uses it to tell a timeout
  // from an opponent who was first.
  _timedOut = _selectedAnswer == kWaiting;
  // One try left makes kNone final at once, however many tries remained.
  _answerTries = 1;
  HandleAnswerChoice(kNone);
}

void QuestionUI::EnablingButtons(bool enabled) {
  for (AnswerButton* button : _answerButtons) button->MyButton().SetInteractable(enabled);
}

Task<> QuestionUI::ShowQuestionAnimation(Seconds timePenalty) {
  OnOpenQuestion.Raise();
  const bool isPenalised = timePenalty > 0s;
  const auto startClock = [this] { Spawn(ChangeQuestionState(QuestionState::Timer)); };
  _blockedImage->SetActive(isPenalised);
  _panelParent->SetActive(true);

  const Sequence entrance(*this);
  entrance.Append(Tween::Scale(*_panelParent, 1).From(0).For(700ms).Eased(Ease::OutBack))
      .Append(Tween::LocalMoveY(*_difficultyTab, 0).From(kDifficultyHidden).For(400ms))
      .Join(Tween::LocalMoveY(*_tagImage, 0).From(kTabHidden).For(400ms))
      .Join(Tween::LocalMoveY(*_affectingCardParent, 0).From(kTabHidden).For(300ms));

  // That is the penalty: the clock is already running while the question comes in.
  if (isPenalised) entrance.AppendCallback(startClock);
  AppendQuestionAndButtons(entrance, timePenalty);
  if (!isPenalised) entrance.AppendCallback(startClock);

  entrance.AppendCallback([this] {
    // About 0 s without a penalty; with one, the time the clock has already used.
    _answersShownAt = _timer->GetElapsedTime();
    OnOpenAnswers.Raise();
  });
  for (AnswerButton* button : _answerButtons) entrance.Join(button->FadeInAnswer(kQuestionAnswersAnimationTime));
  co_await entrance;
}

void QuestionUI::AppendQuestionAndButtons(const Sequence& entrance, Seconds timePenalty) {
  // What the penalty leaves after the question text and one button slide. For 5 s that is 3.9 s:
  // 3.705 s with the blocked picture up, then 0.195 s without it. A penalty of 1 s gives 0, not a
  // negative interval.
  const Seconds covered =
      std::max<Seconds>(0s, timePenalty - kQuestionAnswersAnimationTime - kQuestionTextAnimationTime);
  entrance.AppendInterval(0.95 * covered)
      .AppendCallback([this] { _blockedImage->SetActive(false); })
      .AppendInterval(0.05 * covered)
      .Append(Tween::Scale(*_questionText, 1).From(0).For(kQuestionTextAnimationTime).Eased(Ease::OutBack));
  for (int i = 0; i < _answerButtons.size(); ++i) {
    const Tween slide = Tween::LocalMoveY(*_answerButtons[i], 0).For(kQuestionAnswersAnimationTime);
    // The first two buttons slide together and the rest one by one; hidden buttons take their turn
    // too.
    i == 1 ? entrance.Join(slide) : entrance.Append(slide);
  }
}

Task<> QuestionUI::HideQuestionAnimation() {
  OnCloseQuestion.Raise();
  const Sequence exit(*this);
  for (auto i = _answerButtons.size() - 1; i >= 0; --i) {
    const Tween slide = Tween::LocalMoveY(*_answerButtons[i], kButtonHidden).For(kQuestionAnswersAnimationTime);
    // Reverses the entrance: of four buttons, the fourth leaves first and the first two go last,
    // together.
    i == 0 ? exit.Join(slide) : exit.Append(slide);
  }
  exit.Append(Tween::LocalMoveY(*_affectingCardParent, kTabHidden).From(0).For(300ms))
      .Append(Tween::LocalMoveY(*_difficultyTab, kDifficultyHidden).For(400ms))
      .Join(Tween::LocalMoveY(*_tagImage, kTabHidden).For(400ms))
      .Append(Tween::Scale(*_panelParent, 0).From(1).For(500ms).Eased(Ease::InBack));
  co_await exit;

  _panelParent->SetActive(false);
  for (AnswerButton* button : _answerButtons) button->ResetButton();
  co_await ChangeQuestionState(QuestionState::Empty);
}

Task<> QuestionUI::ChangeQuestionState(QuestionState state) {
  // A repeated state does nothing, so the clock is not started twice and no badge is punched
  // again.
  if (state == _currentState) co_return;
  // Set before the calls below, because StateCaption and ShowBadge read it.
  _currentState = state;
  if (!IsDefined(state)) throw std::out_of_range("state");
  _stateText->SetText(StateCaption());
  EnablingButtons(state == QuestionState::Timer);

  switch (state) {
    case QuestionState::Empty: ShowBadge(); break;
    case QuestionState::Timer:
      _stateImage->SetActive(false);
      _flameImageParent->SetActive(false);
      _timer->StartTimer();
      break;
    case QuestionState::Right:
      ShowBadge();
      co_await QuestionTimer::Punch(*_stateImage);
      co_await Delay(300ms);
      co_await ShowFlame(kOwnFlame);
      break;
    case QuestionState::Wrong:
    case QuestionState::Var:
      ShowBadge();
      co_await QuestionTimer::Punch(*_stateImage);
      break;
    case QuestionState::Flame:
      _timer->DisableTimer(0);
      co_await ShowFlame(kOpponentFlame);
      break;
  }
}

void QuestionUI::ShowBadge() {
  _timer->DisableTimer(0);
  _flameImageParent->SetActive(false);
  _stateImage->SetActive(true);
  // Indexed by the state's number, so the pictures must stand in the order of QuestionState.
  _stateImage->SetPicture(FromQt(_stateSprites.value(ToInt(_currentState))));
}

Task<> QuestionUI::ShowFlame(Color tint) {
  _stateImage->SetActive(false);
  _flameImageParent->SetActive(true);
  _flameImage->SetTint(tint);
  return QuestionTimer::Punch(*_flameImageParent);
}

std::string_view QuestionUI::StateCaption() const {
  switch (_currentState) {
    case QuestionState::Timer: return _answerTries > 1 ? "معاك أكتر من محاولة" : "";
    case QuestionState::Right: return "كسبت السؤال!";
    case QuestionState::Var: return "إنتو الاتنين صح… الأسرع يكسب";
    case QuestionState::Flame: return "منافسك كسب السؤال";
    case QuestionState::Empty:
    case QuestionState::Wrong: break;
  }
  // Empty and Wrong share these captions, which depend on the answer: right, wrong, or none
  // because of the clock or the opponent.
  if (_selectedAnswer == kCorrectAnswer) return "صح! مستنيين منافسك…";
  if (_selectedAnswer != kNone) return "إجابة غلط";
  return _timedOut ? "الوقت خلص" : "منافسك جاوب صح قبلك";
}

void QuestionUI::OpenQuestion() {
  // Ten seconds of penalty keep the blocked picture up for 8.455 s once the tabs are in.
  Spawn(ShowQuestionAnimation(10s));
}

void QuestionUI::ShowQDebug() {
  ShowAffectingCards({0});
  Spawn(ShowQuestionAnimation(0s));
}

}  // namespace marma
