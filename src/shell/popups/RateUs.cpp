/*
 * Queues the rating popup with actions bound by position: the first button reports the rating and
 * opens the store page, the second only reports the delay.
 */
#include "shell/popups/RateUs.h"

#include "foundation/GameServicesManager.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "shell/popups/PopupManager.h"

namespace marma::RateUs {
namespace {

struct State {
  // Reusing this handle keeps repeated requests from stacking up.
  PopupHandle rateUsRequest;
};

void Rate() {
  GameServicesManager::SendAnalyticsEvent("Rating_Done");
  Device::Get().OpenStorePage();
}

void Later() {
  GameServicesManager::SendAnalyticsEvent("Rating_Later");
}

}  // namespace

void RequestRate() {
  PopupManager::Instance().EnqueueRequest(ePopupDetail::RateUs, PerRun<State>().rateUsRequest, {Rate, Later});
}

}  // namespace marma::RateUs
