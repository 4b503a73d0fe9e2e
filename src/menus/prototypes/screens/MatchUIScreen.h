#pragma once

#include "matchview/question/QuestionUI.h"
#include "menus/prototypes/screens/UIScreenBase.h"

namespace marma {

/// The screen tree's place for a match's question panel.
class MatchUIScreen : public UIScreenBase {
  Q_OBJECT
  QML_ELEMENT
  PART(marma::QuestionUI, questionUI)

 public:
  marma::QuestionUI& QuestionUI() const { return *_questionUI; }
  void GoBase() override {}
};

}  // namespace marma
