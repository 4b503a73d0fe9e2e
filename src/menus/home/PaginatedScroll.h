#pragma once

#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace marma {

/// Settles a sideways list on a whole page after each drag. The toggles below it stand for the pages, in order.
class PaginatedScrollController : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(ScrollView, scrollView)
  /// The share of a page that a drag carries on by itself.
  TUNING(float, inertiaValue, 0.4f)

 public:
  Event<int> PageSelected;

 private:
  void OnCreated() override;

  void OnBeginDrag();
  void OnEndDrag();
  void SelectPage(int page);

  std::vector<Toggle*> _pagesToggles;
  float _pagesDelta = 1;
  float _dragStartValue = 0;
};

/// Reports, whenever an info panel closes, whether it was new to the player and how far they have read.
class PaginatedScrollAnalytics : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(PaginatedScrollController, paginatedScrollController)
  SETTING(QString, panelId)

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool _isKeySaved = true;
  int _maxPageIndex = 0;
};

}  // namespace marma
