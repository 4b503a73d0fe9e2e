// What each coach mark points at and waits for. TutorialSequences.cpp brings it on and takes it off.
#include "matchview/tutorial/TutorialMatchView.h"

#include "platform/scene/NodeExtensions.h"

namespace marma {
namespace {

// The sizes of holes, as multiples of the highlight picture.
constexpr Vec2 kCardHole{3, 3};
constexpr Vec2 kBandHole{10, 1};
constexpr Vec2 kHandHole{6, 5};
constexpr Vec2 kSlotHole{1.2f, 1.8f};
/// Large enough that the soft rim of the hole falls outside the question, its tabs and its clock, on the dark sheet.
constexpr Vec2 kQuestionHole{5.15f, 4.25f};
constexpr Vec2 kScoreBoardHole{5, 3};

using Self = TutorialMatchView;

// Looks once a frame, and returns at once if the slot is already taken.
Task<> AwaitCardIn(const PlayerWorldViewRefs& board, int slot) {
  while (!board.FieldController().IsFieldOccupied(slot)) co_await NextFrame();
}

// The pause has to land on a clock that has started, so a clock still standing is waited for
// first.
Task<> PauseOnceRunning(ITimer& timer) {
  while (!timer.IsRunning()) co_await NextFrame();
  timer.PauseTimer();
}

}  // namespace

void TutorialMatchView::OnStarted() {
  const TutorialConfigList& settings = MasterManagerSO::TutorialConfigList();
  Overlay().DefaultHighlight = settings.defaultHighlight;
  Overlay().Hand().Find<PictureView>()->SetPicture(settings.handSprite);
  // Spawned once, beside the marks rather than in the view's queue, so a mark that holds the queue
  // up cannot delay the release.
  Spawn(ReleaseAtTheEnd());
}

// Wraps a step so that the check for a cleared field happens when the step is run, not when it is
// queued. A step whose turn comes after the field was cleared yields an empty task and never
// begins. The step is captured by value because the queue runs it after the method that queued it
// has returned.
Self::Step TutorialMatchView::WhileMatchLasts(Step step) {
  return [this, step] { return _matchView->IsFieldCleared() ? Task<>() : _matchView->UntilCleared(step()); };
}

// A mark that the end of the match cuts short never gets to its own resume calls, and PlayCard and
// PointAtAnswer have none for the clocks they pause. What the marks can hold back is therefore let
// go here: both clocks, the ball and the scoreboard's closing. Clear comes first, so the overlay
// is gone before play is released.
Task<> TutorialMatchView::ReleaseAtTheEnd() {
  co_await _matchView->AwaitFieldCleared();
  Clear();
  Refs().MainPlayerRefs().ActionTimer().ResumeTimer();
  Refs().QuestionUI().Timer().ResumeTimer();
  Refs().BallTrailController().Resume();
  Refs().MatchUIManager().SetPauseCloseAnimation(false);
}

void TutorialMatchView::ShowCardIntroTutorial() {
  // The deck's position is read inside the lambda, when the step runs, not when it is queued. The
  // lambda is no coroutine itself: it passes its arguments by value to one, so its captures need
  // not outlive the call.
  _matchView->AddTask(WhileMatchLasts([this] {
    return ExplainBoard(eTutorial::CardIntro, {{Refs().MainPlayerRefs().DeckPosition(), kCardHole}});
  }));
}

void TutorialMatchView::ShowCardTypesTutorial() {
  _matchView->AddTask(WhileMatchLasts([this] { return ExplainBoard(eTutorial::CardTypes, {}); }));
}

void TutorialMatchView::ShowPlayerColors() {
  _matchView->AddTask(WhileMatchLasts([this] {
    // A band is centred on x = 0 whatever the deck's own x, and takes only its height from the
    // deck.
    const auto band = [](const PlayerWorldViewRefs& board) { return Spot{{0, board.DeckPosition().y, 0}, kBandHole}; };
    return ExplainBoard(eTutorial::PlayerColors, {band(Refs().MainPlayerRefs()), band(Refs().OppPlayerRefs())});
  }));
}

void TutorialMatchView::ShowClickOnCardTutorial(eCardClick cardType) {
  _matchView->AddTask(WhileMatchLasts(std::bind_front(&Self::ClickOnCard, this, cardType)));
}

void TutorialMatchView::ShowPlayCardTutorial(int cardIndex, bool assistCard) {
  _matchView->AddPriorityTask(WhileMatchLasts(std::bind_front(&Self::PlayCard, this, cardIndex, assistCard)));
}

void TutorialMatchView::ShowExplainPlayAnotherCard() {
  _matchView->AddPriorityTask(WhileMatchLasts(std::bind_front(&Self::ExplainPlayAnotherCard, this)));
}

Task<> TutorialMatchView::HighlightQuestionAnswer() {
  // The trailing call runs the wrapped step now instead of handing it to the queue.
  return WhileMatchLasts(std::bind_front(&Self::PointAtAnswer, this))();
}

Task<> TutorialMatchView::ShowResultTutorial() {
  return WhileMatchLasts(std::bind_front(&Self::ExplainResult, this))();
}

Task<> TutorialMatchView::ExplainBoard(eTutorial tutorial, std::vector<Spot> spots) {
  Clear();
  for (const Spot& spot : spots) Highlight(spot);
  const Sequence mark = StartSequence(tutorial, /*continueButton=*/true);
  // The entry is not awaited, so a tap on the button while the mark is still coming in already
  // closes it.
  co_await AwaitContinue();
  co_await CloseByRewind(mark);
}

Task<> TutorialMatchView::ClickOnCard(eCardClick cardType) {
  if (!IsDefined(cardType)) throw std::out_of_range("cardType");
  Clear();
  const bool isOwn = cardType != eCardClick::OtherPlayer_Field;
  const PlayerWorldViewRefs& board = isOwn ? Refs().MainPlayerRefs() : Refs().OppPlayerRefs();
  // The place in the hand is a control point, which can be read with no card there. A place on the
  // field means something only once a card lies in it, hence the wait below.
  Vec3 card = board.HandControlPoints()[1];
  if (cardType != eCardClick::MainPlayer_Hand) {
    card = board.GetFieldPosition(kPlayedSlot);
    co_await AwaitCardIn(board, kPlayedSlot);
  }

  Highlight({card, kCardHole});
  const eTutorial tutorial = isOwn ? eTutorial::ClickOnMainPlayerCardHand : eTutorial::ClickOnOpponentFieldCard;
  const Sequence mark = StartSequence(tutorial, /*continueButton=*/false);
  Overlay().Hand().Click(Overlay().ToScreen(card.XY())).Loops(Tween::kEndless);
  co_await mark;

  while (!Refs().CardPanel().IsOpen()) co_await NextFrame();
  // The mark goes as soon as the panel opens, so that the sheet does not lie over the card's
  // details. The step itself ends only when the panel has closed again, which keeps the queue held
  // until then.
  Clear();
  while (Refs().CardPanel().IsOpen()) co_await NextFrame();
}

Task<> TutorialMatchView::PlayCard(int cardIndex, bool assistCard) {
  Clear();
  const PlayerWorldViewRefs& board = Refs().MainPlayerRefs();
  const CardViews& hand = board.HandCards();
  // An index past the end falls back to the last card: 5 in a hand of 3 gives min(5, 2) = 2. The
  // hand must hold at least one card, since size() - 1 would wrap round for an empty one.
  const Vec3 card = hand.at(std::min<std::size_t>(cardIndex, hand.size() - 1))->Position();
  const Vec3 slot = board.GetFieldPosition(kPlayedSlot);
  // Holes may be placed ahead of time: they stay unseen until StartSequence switches on the
  // overlay that holds them.
  Highlight({card, kHandHole});
  Highlight({slot, kSlotHole});
  // The loop further down also asks IsRunning, so a paused clock has to go on counting as running,
  // or the mark would close at once.
  co_await PauseOnceRunning(board.ActionTimer());
  co_await TutorialPlayPhase();

  const Sequence mark = StartSequence(assistCard ? eTutorial::PlayAnotherCard : eTutorial::PlayCard, false);
  Overlay().Hand().Drag(Overlay().ToScreen(card.XY()), Overlay().ToScreen(slot.XY()), 1.3s).Loops(Tween::kEndless);
  // The clock goes when the request ends, which a second play may do without a card.
  while (board.ActionTimer().IsRunning() && !board.GetCardOnField(kPlayedSlot)) co_await NextFrame();
  Overlay().Hand().StopHand();
  // The entry is not awaited here, so a quick player can finish while it still runs. It is killed
  // first, because ClearTutorial scales the same holes and captions the other way.
  mark.Kill();
  co_await ClearTutorial(300ms);
}

Task<> TutorialMatchView::ExplainPlayAnotherCard() {
  const PlayerWorldViewRefs& board = Refs().MainPlayerRefs();
  Clear();
  // This is also what the mark explains: the card that has just come to lie aside.
  co_await AwaitCardIn(board, kAsideSlot);
  board.ActionTimer().PauseTimer();
  // The ball to the hand announces the second play, so holding it holds the request back.
  Refs().BallTrailController().Pause();
  co_await DisableAllInput();

  Highlight({board.GetFieldPosition(kAsideSlot), kCardHole});
  const Sequence mark = StartSequence(eTutorial::ExplainPlayAnotherCard, /*continueButton=*/true);
  co_await mark;
  // The button comes in last and the entry has been awaited, but a tap made meanwhile still
  // counts, since the flag is cleared only in StartSequence.
  co_await AwaitContinue();
  co_await CloseByRewind(mark);

  Refs().BallTrailController().Resume();
  // The next mark is queued only when the ball has arrived, so it follows the announcement of the
  // second play.
  co_await Refs().BallTrailController().AwaitCompletion();
  ShowPlayCardTutorial(0, /*assistCard=*/true);
}

Task<> TutorialMatchView::PointAtAnswer() {
  QuestionUI& question = Refs().QuestionUI();
  Clear();
  co_await PauseOnceRunning(question.Timer());

  const Button& answer = question.GetCorrectAnswerButton();
  Highlight(ExtensionMethods::FindDeepChild(question, "Question_Area", true), kQuestionHole);
  // There is no Highlight for buttons, so this hole is added to the list by hand. Without that it
  // would be left out of the opening animation.
  _masks.push_back(&Overlay().HighlightElement(answer));
  // Any of the answers may be the right one, and the caption must not hide the lowest.
  const auto lowest = std::ranges::max(question.AnswerButtons(), {}, [](const AnswerButton* button) {
    // The bottom edge of the button in scene coordinates, where y grows downwards, so the greatest
    // value belongs to the lowest button.
    return button->MyButton().mapToScene(QPointF(0, button->MyButton().height())).y();
  });
  const Sequence mark = StartSequence(eTutorial::QuestionAnswer, /*continueButton=*/false, &lowest->MyButton());
  // Beside the words, so as not to cover them.
  Overlay().Hand().Click(answer.Position() + Vec3{answer.Size().x / 3, 0, 0}).Loops(Tween::kEndless);
  // The question's clock stays paused all the while, so the wait lasts until the question reports
  // its answer.
  co_await question.AwaitQuestionAnswer();
  Overlay().Hand().StopHand();
  co_await CloseByRewind(mark);
}

Task<> TutorialMatchView::ExplainResult() {
  MatchUIManager& hud = Refs().MatchUIManager();
  // Set before the wait, so that the scoreboard cannot begin to close between the end of its
  // update and the start of the mark.
  hud.SetPauseCloseAnimation(true);
  while (!hud.UpdateCompleted()) co_await NextFrame();

  Clear();
  Highlight(hud.GetScoreBoardUI(), kScoreBoardHole);
  const Sequence mark = StartSequence(eTutorial::TurnResult, /*continueButton=*/true);
  co_await AwaitContinue();
  // Released before the rewind, so the scoreboard need not wait for the mark to fade.
  hud.SetPauseCloseAnimation(false);
  co_await CloseByRewind(mark);
}

Task<> TutorialMatchView::TutorialPlayPhase() {
  Refs().MainPlayerRefs().EnablePressing(false);
  Refs().OppPlayerRefs().EnablePressing(false);
  if (Refs().CardPanel().IsOpen()) co_await Refs().CardPanel().ClosePanel();
}

Task<> TutorialMatchView::DisableAllInput() {
  // This is no coroutine, so dragging is off as soon as the method is called, even before the
  // returned task is awaited.
  Refs().MainPlayerRefs().EnableDragging(false);
  return TutorialPlayPhase();
}

}  // namespace marma
