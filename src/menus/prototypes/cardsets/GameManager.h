#pragma once

#include "menus/prototypes/cardsets/CardManager.h"
#include "menus/prototypes/screens/ScreenTree.h"

namespace marma {

/// Holds the managers of the scene "Home", which end with it.
class GameManager : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Null for anything but the `CardManager`.
  template <class T>
  T* GetManager() {
    if constexpr (std::is_same_v<T, CardManager>) return &_cardManager;
    return nullptr;
  }

 private:
  void OnCreated() override {
    ScreenManager::WatchScenes(*this);
    _cardManager.GetCollectionFromServer();
  }

  SaveManager _saveManager;
  CardManager _cardManager{_saveManager};
};

}  // namespace marma
