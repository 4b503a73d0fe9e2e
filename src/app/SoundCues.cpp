/*
 * Turns game events into sound by subscribing handlers for the owner's lifetime. Music and the
 * match toggle have handlers of their own, while most effects go through one generic helper, cue,
 * which binds an event to a fixed clip and ignores the event's arguments. The connecting functions
 * are grouped by the part of the game that raises the events, and events whose clip depends on
 * their value are subscribed separately.
 */
#include "app/SoundCues.h"

#include "foundation/SoundManager.h"
#include "matchview/MatchWorldView.h"
#include "matchview/endmatch/VersusScreen.h"
#include "matchview/hud/PauseScreen.h"
#include "menus/collection/CollectionScreens.h"
#include "menus/packs/PackOpeningAnimation.h"
#include "netmatch/ServerMatchManager.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "shell/ButtonClickSound.h"
#include "shell/SceneTransitionManager.h"
#include "shell/Soon.h"

namespace marma {
namespace {

using enum SoundClip;

void Play(SoundClip clip) {
  SoundManager::Instance().Play_Sound_Effect(clip);
}

void PlayHomeMusic() {
  SoundManager::Instance().Play_Music(Sounds::Sound_Home_Music);
}

/// Opening the sound device is slow. Once the splash's first wait has begun, that time costs the player nothing.
Task<> PlayMusicOverSplash() {
  co_await NextFrame();
  co_await NextFrame();
  PlayHomeMusic();
}

void ConnectMusic(const Lifetime& owner) {
  Scenes::Loaded().Subscribe(owner, [](const SceneInfo& scene) {
    // RestartGame::Restart loads the boot scene again, so the home music is started on that path
    // as well as at start-up.
    if (scene.index == SceneTransitionManager::kBootScene) Scenes::Root()->Spawn(PlayMusicOverSplash());
  });
  // Matches start music of their own, so each arrival home has to ask for the home music again.
  SceneTransitionManager::OnHomeLoaded().Subscribe(owner, PlayHomeMusic);
  ServerMatchManager::OnGameStarted().Subscribe(owner,
                                                [] { SoundManager::Instance().Play_Music(Sounds::Sound_Match_Music); });
  PauseScreen::OnToggleSound.Subscribe(owner, [](bool on) { SoundManager::Instance().ToggleMatchSound(on); });
}

// Taken as auto because cue is a lambda with a generic event parameter: the events differ in type,
// and a std::function could name only one.
void ConnectBoard(const auto& cue) {
  cue(GameCardInteractable::OnCardReleased, CardsRelease);
  cue(MatchAnimations::CardTrashed, CardTrashed);
  cue(MatchAnimations::CardBurned, CardBurn);
  cue(MatchAnimations::CardDraw, CardDraw);
  cue(MatchAnimations::CardReveal, CardReveal);
  cue(MatchAnimations::CardRelease, CardsRelease);
  cue(MatchAnimations::CardDissolve, CardDissolve);
  cue(MatchWorldView::HandLimitReached, DeckBonus);
  // The qualified name is the event, the bare one the clip that using enum brings in; the same
  // goes for BallPass below.
  cue(MatchWorldView::FlipCoin, FlipCoin);
  cue(MatchWorldView::MatchStarted, MatchStart);
  cue(BallTrailController::BallPass, BallPass);
  cue(MatchFeedBacks::OnRedGoalCelebration, RedCelebrationMusic);
  cue(MatchFeedBacks::OnBlueGoalCelebration, BlueCelebrationMusic);
}

void ConnectPanels(const auto& cue) {
  cue(QuestionUI::OnOpenQuestion, QuestionReveal);
  cue(QuestionUI::OnOpenAnswers, QuestionChoices);
  cue(QuestionUI::OnCorrectAnswer, RightAnswer);
  cue(QuestionUI::OnWrongAnswer, WrongAnswer);
  cue(QuestionUI::OnCloseQuestion, QuestionEnd);
  cue(QuestionTimer::SecondPassed, TimerTickTock);
  cue(ChoicesHandler::ChoicesReveal, ChoicesReveal);
  cue(ChoicesHandler::PlayerChoice, CardSelection);
  cue(ScoreBoardUI::ScoreboardColiision_Part1, ScoreboardCollision_Part1);
  cue(ScoreBoardUI::ScoreboardColiision_Part2, ScoreboardCollision_Part2);
  cue(EmotesController::ShowingEmote, EmotePlay);
  cue(EmotesController::ShowingEmotes, EmotesShow);
}

void ConnectCollection(const auto& cue) {
  cue(CollectionSubScreen::CardPlaced, CardIn);
  cue(GridSlotController::CardsTurned, CardSwitch);
  cue(RewardCardPanel::RewardShown, DeckBonus);
  cue(PackOpeningAnimation::PackPulsed, ShakeMusic);
  cue(PackOpeningAnimation::PackExploded, Boom);
  cue(CardPackInteractable::CardFlipped, CardReveal);
  cue(PackOpeningAnimation::AnimationFinished, DeckBonus);
}

void ConnectOutcomes(const Lifetime& owner) {
  BigMoments::BigMomentStarted.Subscribe(owner, [](eBigMoment moment) {
    // Two moments are tested by name and Plus90 serves whatever else arrives: Boom fails the first
    // test, passes the second and plays Boom.
    Play(moment == eBigMoment::Remontada ? Remontada : moment == eBigMoment::Boom ? Boom : Plus90);
  });
  MatchResultScreen::MatchResult.Subscribe(owner, [](eMatchResult result) {
    // A result that is neither Win nor Lose, a draw included, plays MatchDraw.
    Play(result == eMatchResult::Win ? MatchWin : result == eMatchResult::Lose ? MatchLose : MatchDraw);
  });
}

void ConnectEffects(const Lifetime& owner) {
  // Whatever the event carries, it plays this clip.
  const auto cue = [&owner](auto& event, SoundClip clip) { event.Subscribe(owner, [clip](auto&&...) { Play(clip); }); };

  ConnectBoard(cue);
  ConnectPanels(cue);
  ConnectCollection(cue);
  ConnectOutcomes(owner);
  cue(VersusScreen::OnVersusCollision, ShakeMusic);
  // Subscribed by hand because cue has no way to ask for a random pitch.
  VersusScreen::FindingPlayer.Subscribe(
      owner, [] { SoundManager::Instance().Play_Sound_Effect(FindingPlayer, /*randomizePitch=*/true); });
  cue(VersusScreen::FoundPlayer, FoundPlayer);
  // This event carries the clip itself, so Play is the handler.
  ButtonClickSound::OnButtonClick().Subscribe(owner, Play);
  cue(Soon::OnSoon(), SoonMusic);
}

}  // namespace

void ConnectSoundCues(const Lifetime& owner) {
  ConnectMusic(owner);
  ConnectEffects(owner);
}

}  // namespace marma
