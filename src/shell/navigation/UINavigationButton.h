#pragma once

#include "platform/ui/Selectable.h"

namespace marma {

/// Makes a button's click, or a toggle's switching on, open a screen of the navigator.
class UINavigationButton : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Selectable, navigationButton)
  Q_PROPERTY(QString targetScreenKey MEMBER _targetScreenKey NOTIFY targetScreenKeyChanged)

 public:
  std::string TargetScreenKey() const { return FromQt(_targetScreenKey); }
  void SetTargetScreenKey(std::string_view key) { setProperty("targetScreenKey", ToQt(key)); }

  /// An empty key goes nowhere.
  virtual void NavigateTo();

 signals:
  void targetScreenKeyChanged();

 protected:
  void OnCreated() override;
  Selectable& Control() const { return *_navigationButton; }

 private:
  QString _targetScreenKey;
};

}  // namespace marma
