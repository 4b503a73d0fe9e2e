/*
 * Walks a player through the collection's tabs, taking numbered pictures on the way. Each test
 * starts at home; Collector then handles grants, tabs and picking, while the other taps go
 * straight to the player. Both drive the same game, so a step depends on the screen the step
 * before it left open, and a panel has to be closed before the next tab is opened.
 */
#include "tests/journeys/Collector.h"

namespace marma::testing {
namespace {

// The wait comes before the picture, so `time` is how long the screen has to come to rest after
// the last tap. Steps with a longer animation pass their own.
void Settle(Player& player, const std::string& picture, Seconds time = 600ms) {
  player.Wait(time);
  player.Snap(picture);
}

TEST_F(Tour, Decks) {
  StartAtHome();
  const Collector me(player, server, PlayerId());
  me.OpenTab("Decks");
  Settle(player, "40-decks");
  player.Tap("DeckSlot1");
  Settle(player, "40-deck-editor-empty");
  player.Tap("Info_Button_DeckBuilding");
  Settle(player, "40-deck-rules");
  player.Tap("ExitPanelButton");
  me.Pick("AttackingGrid/CARD_ACTION__A3");
  Settle(player, "40-card-details");
  player.Tap("ExitPanelButton");

  // The deck editor of slot 1 is still open here. OpenTab prefers the back button to the
  // collection tab, which is how it gets out of the editor.
  me.OpenTab("Decks");
  player.Tap("DeckSlot0");
  player.Tap("DeckGrid/CARD_ACTION__A1");
  Settle(player, "41-deck-editor");
  player.Tap("EditButton");
  // U+200F is the right-to-left mark: it has no shape of its own, so the name would look unchanged
  // if the field took it.
  player.Type("\u200f");
  Settle(player, "41-deck-name-refused");
  player.Tap("CardBackSwitch");
  Settle(player, "41-deck-editor-backs");
  // The edits have not been saved, so going back brings up a popup, and the gallery is reached
  // through its third button.
  player.Tap("BackButton");
  Settle(player, "41-deck-unsaved");
  player.Tap("PopupButton2");
  player.Tap("CardsGalleryButton");
  Settle(player, "41-cards-gallery");
}

TEST_F(Tour, Loadout) {
  StartAtHome();
  const Collector me(player, server, PlayerId());
  for (const char* item : {"AVATAR_FULLAVATAR__PHARAOH", "BALL__FIRE", "EMOTE__KING", "STADIUM_PLAYGROUND__NEON"}) {
    me.Grant(item);
  }
  player.Tap("AvatarButton");
  player.Tap("AVATAR_FULLAVATAR__PHARAOH");
  Settle(player, "42-loadout-avatar");
  me.OpenTab("Looks");
  Settle(player, "42-loadout");
  player.Tap("BallSelectionScreenButton");
  Settle(player, "42-loadout-ball");
  me.Open("Looks", "EmoteSelectionScreen");
  Settle(player, "42-loadout-emotes");
  // A tap on an emote in its slot takes it out. Tapping all the default ones leaves the slots
  // empty for the next picture.
  for (const std::string& emote : DefaultItems().at(eItemType::EMOTE)) player.Tap("EmoteSlots/" + emote);
  Settle(player, "42-loadout-emotes-empty");
  me.Open("Looks", "StadiumSelectionScreen");
  me.Pick("STADIUM_PLAYGROUND__NEON");
  Settle(player, "42-loadout-stadium");
  player.Tap("PreviewButton");
  Settle(player, "42-loadout-stadium-preview");
  player.Tap("PreviewPanel");

  me.Open("Looks", "CosmeticsGallery");
  Settle(player, "43-cosmetics-gallery");
  me.Pick("AVATAR_FULLAVATAR__CURLY");
  Settle(player, "43-cosmetics-offer");
  player.Tap("AddToDeckButton");
  Settle(player, "43-cosmetics-won", 2s);
}

TEST_F(Tour, Packs) {
  StartAtHome();
  const Collector me(player, server, PlayerId());
  me.Grant("PACK__GOLD");
  me.OpenTab("Packs");
  Settle(player, "44-packs");
  player.Tap("PACK__GOLD");
  Settle(player, "44-packs-chosen");
  player.Tap("AddToDeckButton");
  player.WaitFor("PackOpeningScreen");
  // The waits add up, as nothing is tapped between these pictures: they fall about 0.8, 2.1 and
  // 4.1 seconds after the opening screen appears. Changing one wait moves the later pictures too.
  Settle(player, "45-pack-1-shaking", 800ms);
  Settle(player, "45-pack-2-bursting", 1300ms);
  Settle(player, "45-pack-3-face-down", 2s);
  player.Tap("SkipButton");
  Settle(player, "45-pack-4-face-up", 400ms);
  player.Tap("ContinueButton");

  player.Tap("PACK__BRONZE");
  player.Tap("AddToDeckButton");
  player.Tap("SkipButton");
  player.Tap("ContinueButton");
  Settle(player, "46-packs-empty");
}

TEST_F(Tour, Workshop) {
  StartAtHome();
  const Collector me(player, server, PlayerId());
  me.OpenTab("Workshop");
  Settle(player, "47-workshop");
  player.Tap("BlueprintsToCardScreenButton");
  Settle(player, "48-crafting-empty");
  me.Open("Workshop", "CardToTifoScreen");
  Settle(player, "49-dissolving-empty");

  // The counts cover the picks below: ten taps use up all ten A10 blueprints, while dissolving
  // picks four of the ten K2 and one of the two balls.
  for (const char* item : {"BLUEPRINT__A10", "BLUEPRINT__K2"}) me.Grant(item, 10);
  me.Grant("BALL__FIRE", 2);
  me.Open("Workshop", "TifoCraftingScreen");
  Settle(player, "47-workshop-blueprints");
  me.Buy("BLUEPRINT__A1");

  me.Open("Workshop", "BlueprintsToCardScreen");
  me.Pick("BLUEPRINT__A10", 10);
  Settle(player, "48-crafting-ready");
  player.Tap("ConvertButton");
  Settle(player, "48-crafting-won", 2s);
  // Returns once the card panel is gone, so that it does not cover the tab bar for the next step.
  me.Confirm();

  me.Open("Workshop", "CardToTifoScreen");
  me.Pick("Grids/BLUEPRINT__K2", 4);
  me.Pick("Grids/BALL__FIRE");
  Settle(player, "49-dissolving-picked");
}

}  // namespace
}  // namespace marma::testing
