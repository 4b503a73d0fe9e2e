/*
 * Fills the two halves of the scoreboard and animates them. The three methods that add to a
 * caller's sequence belong in order: the first writes the texts and slides the halves in sideways,
 * the second drops them and shakes the board, and the last slides them out. Between the first two,
 * Explain and UpdateScore change the texts as the effects are counted. Players are found through
 * Board, which puts the local one first.
 */
#include "matchview/hud/ScoreBoardUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/MasterManagerSO.h"
#include "platform/core/Text.h"
#include "rules/CardSO.h"
#include "rules/Question.h"

namespace marma {
namespace {

std::string Goals(int count) {
  return CountOf(count, {.one = "هدف", .two = "هدفين", .few = "أهداف"});
}

}  // namespace

void ScoreBoardAvatar::RoundUpdate(int score, float answerTime, std::string_view answer, const Picture& mark) {
  _scoreText->SetText(std::to_string(score));
  // A negative time reads 0.00, and 3.456 reads 3.46.
  _answerTimeText->SetText(fmt::format("{0:.2f}", std::max(0.f, answerTime)));
  _answerText->SetText(answer);
  _rightOrWrongImage->SetPicture(mark);
}

// These tweens stay outside the caller's sequence, so awaiting the half's 500 ms slide does not
// wait for their three seconds.
void ScoreBoardAvatar::AnimateInAvatar() {
  Tween::LocalMoveX(*_avatarImage, 0).From(350).For(3s);
  Tween::Scale(*_avatarImage, 1.2f).From(0.7f).For(3s);
}

std::string_view ScoreBoardUI::Outcome(const ShowAndUpdateScoreRequest& request) const {
  if (request.winnerId == kNone) {
    // With no winner, a correct answer among the two means that it did not count, which gets a
    // text of its own.
    const bool wasCancelled = std::ranges::count(request.answers, kCorrectAnswer) > 0;
    return wasCancelled ? "الإجابة الصح اتلغت، ومحدش كسب" : "محدش كسب السؤال";
  }
  const bool won = request.winnerId == _mainPlayerId;
  // The winner is known by now, so the other player's answer alone tells whether both were right.
  if (request.answers[OtherPlayer(request.winnerId)] == kCorrectAnswer) {
    return won ? "الاتنين صح، والسؤال اتحسب ليك" : "الاتنين صح، والسؤال اتحسب لمنافسك";
  }
  return won ? "إنت كسبت السؤال" : "منافسك كسب السؤال";
}

void ScoreBoardUI::Explain(const ViewScoreEffect& effect) {
  if (effect.cardId == kNone) return;  // The question's own goal, which the outcome already tells.
  const std::string& card = MasterManagerSO::GetActionCardSo(effect.cardId).title;
  const bool isMine = effect.executeId == _mainPlayerId;
  // The sign picks the sentence below, so the count goes in without it: -2 reads as two goals
  // taken away. A delta of 0 fits neither branch and leaves the last reason standing.
  const std::string goals = Goals(std::abs(effect.delta));
  if (effect.delta > 0) {
    _reasonText->SetText(fmt::format("«{0}»: {1} {2}", card, goals, isMine ? "ليك" : "لمنافسك"));
  } else if (effect.delta < 0) {
    _reasonText->SetText(fmt::format("«{0}»: اتخصم {1} {2}", card, goals, isMine ? "منك" : "من منافسك"));
  }
}

Tween ScoreBoardUI::UpdateScore(int score, int affectedPlayerIndex) {
  Label& text = Board(affectedPlayerIndex).ScoreText();
  // Written before the tween starts, so it is the new number that grows from nothing.
  text.SetText(std::to_string(score));
  return Tween::Scale(text, 1).From(0).For(750ms).Eased(Ease::OutBack);
}

void ScoreBoardUI::AddFirstForwardScoreBoardAnimations(const Sequence& sequence,
                                                       const ShowAndUpdateScoreRequest& request,
                                                       std::span<const std::string> answers) {
  _reasonText->SetText(Outcome(request));
  sequence.AppendCallback([] { ScoreboardColiision_Part1.Raise(); });
  for (const int player : kPlayers) {
    const int answer = request.answers[player];
    // The answer is an index into the texts. One outside them, such as 4 in a list of four, shows
    // an empty text instead of reading past the end.
    const bool isListed = answer >= 0 && answer < std::ssize(answers);
    ScoreBoardAvatar& board = Board(player);
    // A player without an answer gets the time 0.00, and every answer but `kCorrectAnswer` takes
    // the second mark.
    board.RoundUpdate(request.cumulativeScore[player], answer == kNone ? 0 : request.answerTimes[player],
                      isListed ? answers[answer] : std::string_view(),
                      FromQt(_answerStatusSprites.value(answer == kCorrectAnswer ? 0 : 1)));
    board.AnimateInAvatar();
    sequence.Join(Tween::LocalMoveX(board.ContainerTransform(), 0).For(500ms));
  }
}

void ScoreBoardUI::AddSecondForwardScoreBoardAnimations(const Sequence& sequence) {
  sequence.AppendCallback([] { ScoreboardColiision_Part2.Raise(); });
  for (const ScoreBoardAvatar* board : _defaultScoreBoards) {
    // The ease gathers speed to the end, so the halves are at their fastest just before the shake.
    sequence.Join(Tween::LocalMoveY(board->ContainerTransform(), 0).For(500ms).Eased(Ease::InExpo));
  }
  sequence.Append(Tween::ShakePosition(*this, {.strength = {15, 15, 0}}).For(500ms));
}

void ScoreBoardUI::AddBackwardSCoreBoardAnimations(const Sequence& sequence) {
  const auto leave = [](const ScoreBoardAvatar& board) {
    return Tween::LocalMoveX(board.ContainerTransform(), board.StartPos().x).For(700ms).Eased(Ease::OutExpo);
  };
  // The exit moves the halves only along x, while the drop has left them at y 0. Putting them back
  // once they have left restores their height, without which the next turn's drop would have no
  // way to go.
  sequence.Append(leave(Board(0))).Join(leave(Board(1))).OnComplete([this] {
    for (ScoreBoardAvatar* board : _defaultScoreBoards) board->ResetPos();
  });
}

}  // namespace marma
