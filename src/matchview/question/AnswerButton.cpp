/*
 * Shows one answer and, when pressed, reports its id and takes the colour of a right or wrong
 * answer.
 */
#include "matchview/question/AnswerButton.h"

namespace marma {

void AnswerButton::OnCreated() {
  _myButton->Clicked.Subscribe(*this, &AnswerButton::Answer);
}

void AnswerButton::SetAttributes(const QuestionAnswer& answer) {
  _ansText->SetText(answer.answerText);
  _answerId = answer.answerId;
}

void AnswerButton::ResetButton() {
  _myButton->SetTone(Button::Tone::Paper);
}

Tween AnswerButton::FadeInAnswer(Seconds duration) {
  return Tween::Fade(*_ansText, 1).From(0).For(duration);
}

void AnswerButton::Answer() {
  OnAnswerQ.Raise(_answerId);
  _myButton->SetTone(_answerId == kCorrectAnswer ? Button::Tone::Green : Button::Tone::Red);
  // Blocks further presses, so the same answer is not reported twice. The blink below is not
  // awaited and runs on by itself.
  _myButton->SetInteractable(false);
  Tween::Fade(*_buttonImage, 0.3f).From(1).For(400ms).Eased(Ease::Linear).Loops(6, Loop::BackAndForth);
}

}  // namespace marma
