#pragma once

#include "platform/core/Task.h"
#include "platform/ui/FadeGroup.h"
#include "shell/navigation/NavigationArgs.h"

namespace marma {

enum class eNavigationAction { Open, Close };

/// A screen or panel that the navigator shows. Its name is its key, and it is inactive until it is first opened.
class UIContainerBase : public FadeGroup {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Use a UIMainScreen, a UISubScreen or a UIPanel")
  TUNING(bool, containsHeader, true)
  TUNING(bool, containsFooter, true)

 public:
  explicit UIContainerBase(QQuickItem* parent = nullptr);

  /// Higher levels lie over lower ones.
  virtual int Level() const = 0;
  virtual Task<> Open(NavigationArgs args) = 0;
  virtual Task<> Close(NavigationArgs args) = 0;
  virtual Task<> ApplyNavigationAction(eNavigationAction navigationAction, NavigationArgs args);
  virtual bool ContainsHeader() const { return _containsHeader; }
  virtual bool ContainsFooter() const { return _containsFooter; }
};

/// One of the screens that the tab bar switches between. It fades in and out.
class UIMainScreen : public UIContainerBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  int Level() const override { return 1; }
  Task<> Open(NavigationArgs args) override;
  Task<> Close(NavigationArgs args) override;
};

class UISubContainerBase : public UIContainerBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Use a UISubScreen or a UIPanel")
  OPTIONAL_PART(UIContainerBase, parentScreen)

 public:
  /// The container that must be open beneath this one. With none, it opens over whatever is there.
  UIContainerBase* ParentScreen() const { return _parentScreen; }
};

/// A screen that takes its main screen's place until the back bar is tapped. It grows and shrinks.
class UISubScreen : public UISubContainerBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  int Level() const override { return 2; }
  Task<> Open(NavigationArgs args) override;
  Task<> Close(NavigationArgs args) override;
};

/// A modal over a dimmed background. Panels stack, and leave the header and footer as they are.
class UIPanel : public UISubContainerBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  int Level() const override { return 3; }
  Task<> Open(NavigationArgs args) override;
  Task<> Close(NavigationArgs args) override;
  bool ContainsHeader() const override { return true; }
  bool ContainsFooter() const override { return true; }
};

}  // namespace marma
