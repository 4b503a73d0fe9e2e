/*
 * Fetches the player's objectives, remembers the last fetched set for the run, and claims gifts so
 * that a lost reply is not mistaken for a refused claim. When the claim call breaks off in
 * transport, a fresh fetch decides whether the gift was granted. The popup is queued only once the
 * claim is known to have succeeded.
 */
#include "economy/rewards/ObjectivesManager.h"

#include "economy/records/CloudCodeManager.h"
#include "foundation/MasterManagerSO.h"
#include "platform/core/Runtime.h"
#include "platform/services/FunctionsClient.h"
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

// Looks only in the set of the objective's own category, and matches by index: a weekly objective
// with index 2 is not confused with the daily one of the same index.
bool IsClaimed(const ObjectiveContainer& objectives, const Objective& objective) {
  const ObjectiveSet& set = objective.categoryType == ObjectiveCategoryType::Weekly ? objectives.weeklyObjectives
                                                                                    : objectives.dailyObjectives;
  return std::ranges::any_of(set.objectives, [&](const Objective& candidate) {
    return candidate.index == objective.index && candidate.status == ObjectiveStatus::Claimed;
  });
}

}  // namespace

const std::optional<ObjectiveContainer>& ActiveObjectives() {
  return PerRun<State>().activeObjectives;
}

Task<ObjectiveContainer> GetActiveObjectives() {
  const ObjectiveContainer objectives = co_await CloudCodeManager::GetActiveObjectives();
  // Stored only after the fetch has succeeded, so a failed one leaves the previous objectives in
  // place.
  PerRun<State>().activeObjectives = objectives;
  co_return objectives;
}

Task<ObjectiveContainer> ClaimObjectiveGift(Objective objective) {
  std::optional<ObjectiveContainer> objectives;
  std::exception_ptr lostReply;
  try {
    objectives = co_await ScreenManager::LoadAsync(CloudCodeManager::ClaimObjectiveGift(objective));
  } catch (const ServerFunctionError& error) {
    if (!error.IsTransportError()) throw;
    // Kept for later because C++ does not allow co_await inside a catch block, and the check below
    // has to wait for a fetch.
    lostReply = std::current_exception();
  }
  // The gift may have been granted all the same, and a second claim would be turned down: the objectives say.
  if (!objectives) {
    // Unlike an ordinary claim, this path also replaces the stored objectives.
    objectives = co_await ScreenManager::LoadAsync(GetActiveObjectives());
    if (!IsClaimed(*objectives, objective)) std::rethrow_exception(lostReply);
  }
  InitClaimingPopup(objective);
  co_return *objectives;
}

}  // namespace ObjectivesManager

}  // namespace marma
