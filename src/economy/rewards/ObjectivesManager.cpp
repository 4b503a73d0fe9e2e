#include "economy/rewards/ObjectivesManager.h"

#include "economy/records/CloudCodeManager.h"
#include "foundation/MasterManagerSO.h"
#include "platform/core/Runtime.h"
#include "shell/ScreenManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {

namespace ObjectivesManager {
namespace {

struct State {
  std::optional<ObjectiveContainer> activeObjectives;
  PopupHandle claimPopup;
};

void InitClaimingPopup(const Objective& objective) {
  PopupManager& popups = PopupManager::Instance();
  PopupHandle& request = PerRun<State>().claimPopup;
  if (!request) request = popups.GetNewPopupRequest(ePopupDetail::Reward);

  request->Sprite(0).sprite = MasterManagerSO::IconsSO().iconsDictionary.at(objective.giftId);
  request->Message(1).message = fmt::format("{0}+", objective.giftValue);
  popups.EnqueueRequest(ePopupDetail::Reward, request, {PopupAction{}});
}

}  // namespace

const std::optional<ObjectiveContainer>& ActiveObjectives() {
  return PerRun<State>().activeObjectives;
}

Task<ObjectiveContainer> GetActiveObjectives() {
  const ObjectiveContainer objectives = co_await CloudCodeManager::GetActiveObjectives();
  PerRun<State>().activeObjectives = objectives;
  co_return objectives;
}

Task<ObjectiveContainer> ClaimObjectiveGift(Objective objective) {
  const ObjectiveContainer objectives =
      co_await ScreenManager::LoadAsync(CloudCodeManager::ClaimObjectiveGift(objective));
  InitClaimingPopup(objective);
  co_return objectives;
}

}  // namespace ObjectivesManager

}  // namespace marma
