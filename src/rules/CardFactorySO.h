#pragma once

#include <string>

#include "foundation/MasterManagerSO.h"
#include "platform/core/Json.h"

namespace marma {

/// The template that each kind of card view is made from, by the name of its QML file.
struct CardFactorySO {
  static constexpr std::string_view kFile = "card-templates.json";

  std::string gameActionCard;
  std::string uiActionCard;
  std::string actionCardStack;
  std::string cosmeticCardStack;
  std::string packStack;
  std::string cosmeticCard;
  std::string cardSet;
  std::string homeCard;
  std::string blueprintBuyItem;

  void Fields(JsonFields& field);
};

}  // namespace marma
