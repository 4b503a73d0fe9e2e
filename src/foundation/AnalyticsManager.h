#pragma once

#include <string>

#include "platform/core/Enum.h"
#include "platform/services/AnalyticsRecords.h"

namespace marma {

/// The "Event_Type" of a collection event, which carries its name.
MARMA_ENUM(eCollectionEventType, Dissolve, Buy, Equip, Show, CreateCard, PackOpening);

/// Records what players do. None of these ever fails its caller.
namespace AnalyticsManager {

void CustomEvent(const std::string& eventName, const AnalyticsParameters& parameters = {});
void SendCollectionEvent(std::string_view cardName, std::string_view cardType, std::string_view eventType,
                         std::string_view status, int count);
void SendShopEvent(const std::string& eventName, std::string_view shopActionType, std::string_view purchaseId);

}  // namespace AnalyticsManager

}  // namespace marma
