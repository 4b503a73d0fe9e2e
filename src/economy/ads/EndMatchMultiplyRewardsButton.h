#pragma once

#include "economy/records/EndMatchResult.h"
#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace marma {

/// The result screen's offer to multiply the match's rewards for an ad.
class EndMatchMultiplyRewardsButton : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(EndMatchMultiplyRewardsButtonBase)
  PART(Button, button)
  PART(Label, multiplierText)

 public:
  /// Raised with the server's new result, once it has granted the difference.
  static Event<const EndMatchResult&>& EndMatchResultsUpdate();

  /// Shows the offer if there is something to multiply and an ad to watch, and says whether it does.
  bool SetMultiplierAndShowButton(int multiplier);

 private:
  void OnCreated() override;

  void SetAdButtonActive(bool enable);
  void ShowAd();
  Task<> RewardPlayer();
};

}  // namespace marma
