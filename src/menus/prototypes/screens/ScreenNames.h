#pragma once

#include <QString>

#include "platform/core/Json.h"

namespace marma {

// clang-format off
MARMA_ENUM(EScreenNames,
           Collection, Play, Shop, Profile, Game, Decks, Stadium, Avatar, PacksCollection, Cosmetics, PacksShop, Coins,
           Gems, Nothing);
// clang-format on
MARMA_ENUM(EPanelNames, Stadium, Avatar, CardPanel);

/// The key that a QML file spells out. A misspelt one is a `JsonError`.
template <NamedEnum Key>
Key KeyNamed(const QString& name) {
  return Json(name.toStdString()).As<Key>();
}

}  // namespace marma
