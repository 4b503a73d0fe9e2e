#pragma once

#include <vector>

#include "platform/ui/Selectable.h"

namespace marma {

/// A control that is on or off. It belongs to the nearest ToggleGroup above it, if there is one.
class Toggle : public Selectable {
  Q_OBJECT
  QML_NAMED_ELEMENT(ToggleBase)
  Q_PROPERTY(bool isOn MEMBER _isOn NOTIFY isOnChanged)

 public:
  using Selectable::Selectable;

  Event<bool> ValueChanged;

  bool IsOn() const { return _isOn; }
  /// Switching on first switches off the rest of the group, so their "off" is heard before this "on".
  void SetOn(bool on) { Switch(on, true); }
  /// This toggle's listeners hear nothing; those of the one it replaces still do.
  void SetOnWithoutNotify(bool on) { Switch(on, false); }

 signals:
  void isOnChanged();

 protected:
  void OnTapped() override;

 private:
  void Switch(bool on, bool notify);

  bool _isOn = false;
};

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Node {
  Q_OBJECT
  QML_ELEMENT
  TUNING(bool, allowSwitchOff, false)

 public:
  using Node::Node;

  /// Whether a tap on the toggle that is on switches it off.
  bool AllowsSwitchOff() const { return _allowSwitchOff; }
  std::vector<Toggle*> Toggles();
  /// Null when none is on.
  Toggle* ActiveToggle();
  void SetAllTogglesOff();
};

}  // namespace marma
