#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rules/Question.h"

namespace marma {

/// One answer of the question panel. Once tapped it shows whether it was right, and takes no second tap.
class AnswerButton : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(AnswerButtonBase)
  PART(Button, myButton)
  PART(Node, buttonImage)
  PART(Label, ansText)

 public:
  /// Raised with the answer's id for every tap on any of them.
  static inline Event<int> OnAnswerQ;

  Button& MyButton() const { return *_myButton; }
  int AnswerId() const { return _answerId; }

  void SetAttributes(const QuestionAnswer& answer);
  void ResetButton();
  /// The text is hidden until the fade plays.
  Tween FadeInAnswer(Seconds duration);

 private:
  void OnCreated() override;
  void Answer();

  int _answerId = 0;
};

}  // namespace marma
