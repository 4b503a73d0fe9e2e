/*
 * Binds the choice pictures and captions to their JSON keys.
 */
#include "rules/ChoicesDictSo.h"

#include "foundation/SingletonAsset.h"

namespace marma {

void ChoicesDictSo::Fields(JsonFields& field) {
  field("choicesSprites", choicesSprites);
  field("choiceReasons", choiceReasons);
  field("choiceOrigin", choiceOrigin);
  field("opponentsOwnOrigin", opponentsOwnOrigin);
  field("choicesDefaultSprites", choicesDefaultSprites);
}

ChoicesDictSo& MasterManagerSO::ChoicesDictSo() {
  // Inside this method the bare name means the method itself, so the type needs `marma::`.
  return SingletonAsset<marma::ChoicesDictSo>::Instance();
}

}  // namespace marma
