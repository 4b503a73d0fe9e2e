/*
 * Records analytics events. The collection and shop senders lay out their parameters under fixed
 * names and pass them to CustomEvent, where failures are caught and logged.
 */
#include "foundation/AnalyticsManager.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace marma::AnalyticsManager {

void CustomEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  try {
    // Fetching the services sits inside the try as well, so an exception from there is also logged
    // and does not reach the caller.
    Services::Get().analytics.RecordEvent(eventName, parameters);
  } catch (const std::exception& error) {
    Log::Warning("[AnalyticsManager] {0} was not recorded: {1}", eventName, error.what());
  }
}

// Four parameters in a row share a type, so swapped arguments would compile and be recorded under
// the wrong names.
void SendCollectionEvent(std::string_view cardName, std::string_view cardType, std::string_view eventType,
                         std::string_view status, int count) {
  CustomEvent("Collection_Event", {{"Card_Name", std::string(cardName)},
                                   {"Item_Type", std::string(cardType)},
                                   {"Event_Type", std::string(eventType)},
                                   {"Status", std::string(status)},
                                   {"Count", count}});
}

void SendShopEvent(const std::string& eventName, std::string_view shopActionType, std::string_view purchaseId) {
  // The caller picks the event's name here, whereas collection events share a fixed one.
  CustomEvent(eventName, {{"shopActionType", std::string(shopActionType)}, {"purchaseId", std::string(purchaseId)}});
}

}  // namespace marma::AnalyticsManager
