#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"

namespace marma {

/// One choice from a short list that unfolds under it on a tap.
class Dropdown : public Selectable {
  Q_OBJECT
  QML_NAMED_ELEMENT(DropdownBase)
  Q_PROPERTY(QStringList options MEMBER _options NOTIFY changed)
  Q_PROPERTY(int index MEMBER _index NOTIFY changed)
  Q_PROPERTY(bool unfolded MEMBER _unfolded NOTIFY changed)

 public:
  using Selectable::Selectable;

  Event<int> ValueChanged;

  /// The first option becomes the chosen one.
  void SetOptions(const std::vector<std::string>& options);
  int Index() const { return _index; }
  /// Folds the list. An index outside it changes nothing else.
  Q_INVOKABLE void choose(int index);

 signals:
  void changed();

 protected:
  void OnTapped() override;

 private:
  QStringList _options;
  int _index = 0;
  bool _unfolded = false;
};

}  // namespace marma
