/*
 * Fills card views from master data and compares the pictures, words and layers they show with the
 * records behind them. The flat cards share a five-column grid made by Sheet, while the last one
 * stands in a small world with its own camera. A view is instantiated first and filled after that,
 * through a cardId property or by Init, and its parts are then looked up by name.
 */
#include "matchview/cards/CardFactory.h"
#include "matchview/cards/GameCosmeticsCardBehaviour.h"
#include "matchview/cards/UIBehaviourBase.h"
#include "platform/scene/World.h"
#include "rules/CardsSosList.h"
#include "rules/CosmeticCardDictSo.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

class CardViews : public SceneTest {
 protected:
  Node* Sheet() { return Load("import Marma.Ui; GridGroup { anchors.fill: parent; columns: 5; cellSize: '250x350' }"); }
  static Picture Shown(Node& card, std::string_view part) { return card.Find<PictureView>(part)->Shown(); }
  static const CosmeticCardSO& Cosmetic(const std::string& id) {
    return MasterManagerSO::cosmeticSosDict().cosmeticsDict.at(id);
  }
};

TEST_F(CardViews, EveryActionCardShowsItsOwnFrameAndWords) {
  Node* sheet = Sheet();
  // Walks the master list itself, so a card added to the data is checked with no change here.
  for (const ActionCardSO& record : MasterManagerSO::cardsSOsList().actionCards) {
    auto& card = *Instantiate<UIActionCardBehaviour>(sheet, {{"cardId", record.cardID}});
    EXPECT_EQ(Shown(card, "Pattern"), fmt::format("cardparts/pattern_{0}{1}", record.cardRarity, record.cardClass));
    EXPECT_EQ(Shown(card, "Portrait"), record.portrait);
    EXPECT_EQ(card.Find<Label>("DescriptionText")->Text(), record.description);
  }
  player.Snap("action-cards");
}

TEST_F(CardViews, TheKindOfItemDecidesTheOverlayAndTheIcon) {
  Node* sheet = Sheet();
  auto& card = *Instantiate<UIActionCardBehaviour>(sheet);
  // The same card is filled twice, so the layer has to follow the latest Init and not the first.
  for (const eItemType type : {eItemType::ELSE, eItemType::BLUEPRINT}) {
    card.Init(MasterManagerSO::GetActionCardSo(5), "item", type);
    EXPECT_EQ(player.Sees("BlueprintLayer"), type == eItemType::BLUEPRINT);
  }
  // A ball is refused with an exception. A fresh card takes the call, so the one above keeps its
  // state.
  EXPECT_THROW(Instantiate<UIActionCardBehaviour>(sheet)->Init(Cosmetic("BALL__GOLD"), {}, eItemType::BALL),
               std::out_of_range);

  for (const std::string id : {"BALL__GOLD", "EMOTE__COOL", "AVATAR_FULLAVATAR__LION", "CARDBACK__KIT",
                               "STADIUM_PLAYGROUND__NEON", "STADIUM_DECK__WOOD", "STADIUM_GRAVEYARD__LAVA"}) {
    // The kind is derived from the id, and value() throws for an id that yields none, so a
    // misspelt id stops the test here and not at a wrong icon.
    const eItemType type = ItemTypeOf(id).value();
    auto& item = *Instantiate<CosmeticCardBehaviour>(sheet);
    item.Init(Cosmetic(id), id, type);
    EXPECT_EQ(Shown(item, "Icon"), MasterManagerSO::cosmeticSosDict().cosmeticTypeIcon.at(type));
  }
  auto& pack = *Instantiate<UIPack>(sheet);
  pack.Init(Cosmetic("PACK__GOLD"), {}, eItemType::PACK);
  EXPECT_EQ(Shown(pack, "Portrait"), "cosmetics/PACK__GOLD");
  EXPECT_EQ(CardFactory::Instance().CreateCardSet(2, sheet).CardSetID, 2);

  auto* world = Load("World { anchors.fill: parent; camera: Camera { localPosition: '0,2,-8' } }");
  auto& opened = *Instantiate<GameCosmeticsCardBehaviour>(world);
  opened.Init(Cosmetic("CARDBACK__ROYAL"), {}, eItemType::CARDBACK);
  EXPECT_NEAR(opened.Find("Portrait")->LocalRotation().z, 6, 0.1);
  player.Snap("cosmetic-cards");
}

}  // namespace
}  // namespace marma::testing
