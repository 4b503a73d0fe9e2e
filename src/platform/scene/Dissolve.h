#pragma once

#include "platform/scene/Node.h"

namespace marma {

/// Burns away, or back in, all that it holds as one picture. What reaches outside its rectangle is cut off meanwhile.
class Dissolve : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(DissolveBase)
  Q_PROPERTY(float dissolveAmount READ DissolveAmount WRITE SetDissolveAmount NOTIFY dissolveAmountChanged)

 public:
  using Node::Node;

  /// 1 is whole and 0 is burnt away.
  float DissolveAmount() const { return _amount; }
  void SetDissolveAmount(float amount) {
    _amount = amount;
    emit dissolveAmountChanged();
  }

 signals:
  void dissolveAmountChanged();

 private:
  float _amount = 1;
};

}  // namespace marma
