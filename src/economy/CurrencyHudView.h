#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/services/EconomyRecords.h"
#include "platform/ui/Label.h"

namespace marma {

/// One currency's balance.
class CurrencyItemView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CurrencyItemViewBase)
  SETTING(QString, definitionId)
  PART(Label, balanceField)

 public:
  std::string DefinitionId() const { return FromQt(_definitionId); }
  void SetBalance(std::int64_t balance);
};

/// The balances in the header. It fetches them whenever it appears, and follows every later refresh.
class CurrencyHudView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CurrencyHudViewBase)

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void SetBalances(const std::optional<GetBalancesResult>& reply);

  std::map<std::string, CurrencyItemView*> _itemViewsDict;
};

}  // namespace marma
