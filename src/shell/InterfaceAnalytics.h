#pragma once

#include "platform/core/Clock.h"
#include "platform/scene/Node.h"

namespace marma {

/// Reports taps on the button, or the switching on of the toggle, that it is a child of.
class ButtonClickAnalytics : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// With `External` nothing is watched, and the scene calls `sendAnalytics` itself.
  enum class eAnalyticsButtonType { Button, Toggle, External };
  Q_ENUM(eAnalyticsButtonType)

  using Node::Node;

  Q_INVOKABLE void sendAnalytics();

 protected:
  void OnStarted() override;

 private:
  TUNING(eAnalyticsButtonType, type, eAnalyticsButtonType::Button)
  /// When empty, the control's own name is reported.
  TUNING(QString, buttonName, {})
};

/// Reports how long the screen that it is a child of stayed open.
class ScreenTimeAnalytics : public Node {
  Q_OBJECT
  QML_ELEMENT
  SETTING(QString, screenName)

 public:
  using Node::Node;

 protected:
  void OnEnabled() override { _timer = Clock::UtcNow(); }
  void OnDisabled() override;

 private:
  UtcTime _timer;
};

}  // namespace marma
