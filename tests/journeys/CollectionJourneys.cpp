/*
 * Plays through the collection as its owner does: building decks, opening packs, crafting,
 * dissolving, and equipping cosmetics. Items are granted on the server, the changes are made by
 * tapping, and the result is read back from the stored profile, so a test passes only if the
 * screen and the server agree. Several journeys go on into a match to see that what was saved is
 * what is brought.
 */
#include "menus/packs/PackOpeningAnimation.h"
#include "platform/ui/TextField.h"
#include "shell/navigation/UIManager.h"
#include "tests/journeys/Collector.h"
#include "tests/journeys/Friend.h"
#include "tests/support/match/MatchDriver.h"

namespace marma::testing {
namespace {

class CollectionJourney : public Journey {
 protected:
  // Runs as the initialiser of the member below, so the player is already at home when a test body
  // begins. The helpers depend on that.
  Collector Start() {
    StartAtHome();
    return {player, server, PlayerId()};
  }

  UIStack& Stack(const std::string& path) { return player.WaitFor<UIStack>(path); }
  // Looks the cards up afresh on each call, within the pack screen only.
  std::vector<CardPackInteractable*> PackCards() { return Get("PackOpeningScreen").FindAll<CardPackInteractable>(); }

  // Slots count from 0. The editor is ready to use only when the collection has gone, so the wait
  // keeps later taps off the old screen.
  void EditDeck(int slot) {
    me.OpenTab("Decks");
    player.Tap("DeckSlot" + std::to_string(slot));
    player.WaitUntilGone("Collection");
  }

  // Works from the packs tab, which must be open already. It returns when the screen exists, which
  // may be before its cards can be turned.
  void OpenPack(const std::string& packId) {
    player.Tap(packId);
    player.Tap("AddToDeckButton");
    player.WaitFor("PackOpeningScreen");
  }

  const Collector me = Start();
};

TEST_F(CollectionJourney, ADeckBuiltInTheThirdSlotIsSavedAsTheSecondAndPlayed) {
  me.Grant("CARDBACK__FLAME");
  EditDeck(2);
  // Nothing has changed yet, so there is nothing to save.
  EXPECT_FALSE(me.IsOn("UpdateDeckButton"));
  me.AddTwelveCards();
  player.Tap("CardBackSwitch");
  player.Tap("CardBackGrid/CARDBACK__FLAME");
  // Choosing one card back must leave the others open to choose.
  EXPECT_FALSE(Stack("CardBackGrid/CARDBACK__DEFAULT0").IsLocked());
  player.Tap("DeckGrid/Slot");
  EXPECT_EQ(player.TextOf("DeckSize/Count"), "12 / 16") << "a turned card stays in the deck";
  me.Save("UpdateDeckButton");

  player.Tap("EditButton");
  // Selects the whole name, so that typing replaces it and does not add to it.
  player.PressKey(Qt::Key_A, Qt::ControlModifier);
  player.Type("الصواريخ");
  me.Save("UpdateDeckButton");
  player.Tap("BackButton");
  // The deck was built in slot 2, but only one deck came before it. Decks are stored without gaps,
  // so it comes back as slot 1.
  player.Aim("DeckSlot1");
  EXPECT_EQ(player.TextOf("DeckSlot1/DeckName"), "الصواريخ");

  const auto& decks = me.Stored().myCollection.decks;
  ASSERT_EQ(decks.size(), 2u);
  EXPECT_EQ(decks[1].Count(), 12);
  EXPECT_EQ(decks[1].deckState, eDeckState::Completed);
  EXPECT_EQ(decks[1].cardBackItemDataId, "CARDBACK__FLAME");

  player.Tap("PlayTab");
  player.Tap("DeckButton");
  player.ScrollTo("DeckSelectionPanel/Deck1");
  player.Tap("DeckSelectionPanel/Deck1");
  player.Wait(1s);
  player.Tap("DoneButton");
  player.Tap("PlayButton");
  // Finding an opponent and loading the match can take longer than a menu step.
  player.patience = 120s;
  auto& view = player.WaitFor<MatchWorldView>("MatchView");
  MatchDriver driver(player);
  driver.PlayUntil([&] { return driver.played.size() == 2; });
  const PlayerMatchData& brought = view.PlayersMatchData()[view.MainPlayerId()];
  // The twelve cards added in the editor, with A1, A2 and A5 twice. Their order is not part of the
  // promise.
  EXPECT_THAT(brought.deck.value(),
              UnorderedElementsAre("A1", "A1", "A2", "A2", "A3", "A4", "A5", "A5", "A6", "A8", "A9", "T1"));
  EXPECT_EQ(view.WorldRefs().MainPlayerRefs().CardBackSprite(), "cosmetics/CARDBACK__FLAME");
}

TEST_F(CollectionJourney, TheEditorKeepsToTheLimitsAndSkipsACardItDoesNotKnow) {
  // The owned card Z9 is not in the game's catalogue. It costs one logged error and is skipped,
  // and the rest of the editor must still work.
  ExpectError("Can't Init Stack CARD_ACTION__Z9");
  me.Grant("CARD_ACTION__Z9");
  me.Grant("CARD_ACTION__A3", 2);
  me.Grant("CARD_ACTION__A4");
  me.Grant("CARD_ACTION__A7");
  EditDeck(0);
  me.AddToDeck("A3");
  // The stack locks with the count at 2/3, so the limit on copies in a deck stops it, not a lack
  // of cards.
  EXPECT_TRUE(Stack("AttackingGrid/CARD_ACTION__A3").IsLocked());
  EXPECT_EQ(player.TextOf("AttackingGrid/CARD_ACTION__A3/CardCountText"), "2/3");
  me.AddToDeck("A4");
  // The deck starts with 14 cards, so A3 and A4 fill it to 16 and A7 is turned away.
  me.AddToDeck("A7");
  EXPECT_TRUE(WasLogged("Exceeds Limit"));
  EXPECT_EQ(player.TextOf("DeckSize/Count"), "16 / 16");

  player.Tap("DeckGrid/CARD_ACTION__A3");
  EXPECT_FALSE(Stack("AttackingGrid/CARD_ACTION__A3").IsLocked());
  // Remembers where the card is while it can still be aimed at, for a tap after the editor has
  // begun to close.
  const Vec2 spareCard = player.Aim("AttackingGrid/CARD_ACTION__A3");
  player.Tap("BackButton");
  player.Tap("PopupButton2");
  // Two steps only: the editor must still be on its way out when the tap lands.
  player.Step(2);
  player.TapAt(spareCard);
  player.Wait(1s);
  ASSERT_FALSE(player.Sees("CardDetailsPanel")) << "a closing editor offers no card";
  // Leaving by this button drops the edits, so the stored deck still has its 14 cards.
  EXPECT_EQ(me.Stored().myCollection.decks.at(0).Count(), 14);
}

TEST_F(CollectionJourney, EditsSurviveAFailedSave) {
  player.Tap("DeckButton");
  player.Tap("Deck0/EditButton");
  // Takes one card out, 14 - 1 = 13, which gives the editor something to save.
  player.Tap("DeckGrid/CARD_ACTION__A6");
  server.FailNext("UpdateCollection", TestServer::Fault::Unreachable);
  player.Tap("UpdateDeckButton");
  player.Tap("PopupButton0");
  // The button must stay on after the failure, or the edit could not be saved again.
  EXPECT_TRUE(me.IsOn("UpdateDeckButton"));

  // On the way out the server refuses, and the question comes again.
  server.ReplyNext("UpdateCollection", {200, ToJson(CloudResponse<Deck>::Fail("No."))});
  // The refusal arrives as a normal 200 reply whose body says that it failed. The save chosen from
  // the question must therefore look at the body, and on failure return to the question with the
  // editor still open.
  player.Tap("BackButton");
  player.Tap("PopupButton1");
  player.Tap("PopupButton0");
  player.Aim("PopupButton1");
  EXPECT_TRUE(player.Sees("DeckBuildingScreen"));
  player.Tap("PopupButton1");
  player.Aim("DeckSlot0");
  EXPECT_EQ(me.Stored().myCollection.decks.at(0).Count(), 13);
}

TEST_F(CollectionJourney, TheEditorSaysWhatIsWrongWithANameBeforeSavingAndKeepsWhatWasTyped) {
  EditDeck(0);
  player.Tap("EditButton");
  player.PressKey(Qt::Key_A, Qt::ControlModifier);
  // The name ends in a right-to-left mark, which can't be seen, so the editor has to say what is
  // wrong.
  player.Type("الصواريخ\u200f");
  EXPECT_EQ(player.TextOf("DeckNameError"), "في اسم الدكة حرف مش باين أو علامة اتجاه، اكتبه من جديد");
  // Clears the count, so that 0 below speaks for this tap alone.
  server.ForgetRequests();
  player.Tap("UpdateDeckButton");
  player.Wait(1s);
  EXPECT_EQ(server.CountRequests("UpdateCollection"), 0);
  EXPECT_FALSE(player.Sees("PopupButton0")) << "nothing asks to try again later";
  EXPECT_EQ(player.WaitFor<TextField>("DeckNameField").Text(), "الصواريخ\u200f");

  // Removes just the mark, the last character typed. The rest of the name is kept and becomes
  // valid.
  player.PressKey(Qt::Key_Backspace);
  EXPECT_EQ(player.TextOf("DeckNameError"), "");
  me.Save("UpdateDeckButton");
  EXPECT_EQ(me.Stored().myCollection.decks.at(0).deckName, "الصواريخ");

  // Asked on the way out whether to save, the name is saved as it shows.
  player.Tap("DeckGrid/Slot");
  player.Tap("EditButton");
  // A directional isolate, also invisible. It must not reach the stored name, though the save
  // itself goes through with the card taken out.
  player.Type("\u2068");
  EXPECT_NE(player.TextOf("DeckNameError"), "");
  player.Tap("BackButton");
  player.Tap("PopupButton1");
  player.Aim("DeckSlot0");
  EXPECT_EQ(me.Stored().myCollection.decks.at(0).deckName, "الصواريخ");
  EXPECT_EQ(me.Stored().myCollection.decks.at(0).Count(), 13);
}

TEST_F(CollectionJourney, APackIsOpenedAndTurnedCardByCard) {
  me.OpenTab("Packs");
  OpenPack("PACK__BRONZE");
  player.Wait(3s);
  for (CardPackInteractable* card : PackCards()) {
    // Checked before each turn, so the button may appear only after the last card.
    EXPECT_FALSE(player.Sees("ContinueButton"));
    player.Tap(card->FindAll<Collider>().front());
    player.Wait(600ms);
  }
  for (const auto* view : Get("PackOpeningScreen").FindAll<GameActionCardBehaviour>()) {
    // The cards are already owned on the server while they are being shown; the reveal itself
    // grants nothing.
    EXPECT_GT(me.Copies(ItemId(eItemType::CARD_ACTION, view->GetCardDetails().name)), 0);
  }
  EXPECT_EQ(std::ranges::count(sounds, SoundClip::CardReveal), 5);
  player.Tap("ContinueButton");
  // The only pack has been used up, so the tab shows its empty state.
  player.WaitFor("NoPacks");
}

TEST_F(CollectionJourney, ARevealLeftHalfwayOrSkippedEarlySpoilsNothing) {
  me.Grant("PACK__GOLD");
  me.OpenTab("Packs");
  OpenPack("PACK__BRONZE");
  // Turning is allowed only after the burst; before that there is no half-finished reveal to
  // leave.
  player.WaitUntil([&] { return PackCards().front()->canBeFlipped; }, "the pack to burst");
  // Starts a half-second turn and leaves at once, so the screen closes with the card in mid-turn.
  PackCards().front()->Turn(500ms);
  UIManager::Instance()->BackFromSubScreen();

  OpenPack("PACK__GOLD");
  // The second pack must find every card hidden and face down, without a trace of the turn that
  // was cut off.
  for (const CardPackInteractable* card : PackCards()) EXPECT_FALSE(card->IsActive() || card->IsFlipped());
  EXPECT_EQ(Get<Sprite>("Pack").Alpha(), 1);
  // The screen is still growing, so no finger could aim at the button yet.
  Get<Button>("SkipButton").Clicked.Raise();
  player.Aim("ContinueButton");
  // Skipping must also bring the cards to their final places and not merely turn them.
  EXPECT_NEAR(PackCards().front()->Position().y, 2.5f, 0.01f);
  for (const CardPackInteractable* card : PackCards()) EXPECT_TRUE(card->IsActive() && card->IsFlipped());
}

TEST_F(CollectionJourney, ARevealThatFailsCanStillBeSkippedAndLeft) {
  me.OpenTab("Packs");
  // A server with newer content than the game's catalogue.
  const PackContents contents{{"CARD_ACTION__A1", "CARD_ACTION__K2"}, {"BALL__FROM_A_NEWER_SEASON"}};
  server.ReplyNext("OpenPack", {200, ToJson(CloudResponse<PackContents>::Success(contents))});
  // One unknown item breaks the reveal partway. Skip and continue must still work, or the player
  // would be stuck on this screen.
  ExpectError("The key is not in the dictionary.");
  OpenPack("PACK__BRONZE");
  player.Tap("PackOpeningScreen/SkipButton");
  player.Tap("PackOpeningScreen/ContinueButton");
  player.WaitUntilGone("PackOpeningScreen");
  EXPECT_TRUE(player.Sees("PACK__BRONZE"));
}

TEST_F(CollectionJourney, TenBlueprintsAreCraftedIntoACard) {
  // One short of ten, so that the blueprint bought below completes the set.
  me.Grant("BLUEPRINT__T2", 9);
  me.Grant("BLUEPRINT__K2");
  me.Open("Workshop", "TifoCraftingScreen");
  const int tifo = me.Balance("TIFO");
  me.Buy("BLUEPRINT__T2");
  EXPECT_LT(me.Balance("TIFO"), tifo);

  me.Open("Workshop", "BlueprintsToCardScreen");
  me.Pick("BLUEPRINT__K2");
  // A card is crafted from blueprints of one kind, so picking K2 locks the others. Tapping the
  // slot gives it back and frees T2.
  EXPECT_TRUE(Stack("BLUEPRINT__T2").IsLocked());
  player.Tap("BlueprintSlot");
  me.Pick("BLUEPRINT__T2", 9);
  // Nine are not enough; the tenth turns the button on.
  EXPECT_FALSE(me.IsOn("ConvertButton"));
  me.Pick("BLUEPRINT__T2");
  player.Tap("ConvertButton");
  me.Confirm();
  EXPECT_EQ(me.Copies("CARD_ACTION__T2"), 1);
  // All ten, 9 granted and 1 bought, are spent on the one card.
  EXPECT_EQ(me.Copies("BLUEPRINT__T2"), 0);
  EXPECT_EQ(player.TextOf("CountLabel"), "0");
}

TEST_F(CollectionJourney, SparesAreDissolvedForTheTifoShown) {
  me.Grant("BLUEPRINT__A1", 13);
  me.Grant("BALL__FIRE", 2);
  // One of the two balls is equipped first, so that only the other is spare.
  me.Open("Looks", "BallSelectionScreen");
  me.Pick("BallGrid/BALL__FIRE");
  me.Save();

  me.Open("Workshop", "CardToTifoScreen");
  me.Pick("Grids/BALL__FIRE", 2);
  EXPECT_EQ(Stack("Grids/BALL__FIRE").CurrentCount(), 1) << "the last copy is equipped";
  // The ball took one of the twelve picks, so just 11 of these 12 taps count.
  me.Pick("Grids/BLUEPRINT__A1", 12);
  EXPECT_EQ(Stack("Grids/BLUEPRINT__A1").TakenCount(), 11) << "twelve picks at most";
  // Gives one blueprint back, leaving 10 to dissolve. Of the 13 owned, 3 remain.
  player.Tap("DissolveGrid/BLUEPRINT__A1");

  // Read after the last change to the selection, since this is the sum that the server must pay
  // out.
  const int shown = std::stoi(player.TextOf("TifoText"));
  const int before = me.Balance("TIFO");
  player.Tap("ConvertButton");
  player.Aim("PopupButton0");
  EXPECT_TRUE(player.Reads(std::to_string(shown) + "+"));
  EXPECT_EQ(me.Balance("TIFO"), before + shown);
  EXPECT_EQ(me.Copies("BLUEPRINT__A1"), 3);
  EXPECT_EQ(me.Copies("BALL__FIRE"), 1);
  EXPECT_EQ(player.TextOf("TifoText"), "0");
}

TEST_F(CollectionJourney, ACosmeticIsBoughtEquippedAndSeenByTheOpponent) {
  me.Open("Looks", "CosmeticsGallery");
  me.Buy("AVATAR_FULLAVATAR__CURLY");
  EXPECT_TRUE(Stack("AVATAR_FULLAVATAR__CURLY").IsOwned());

  me.Open("Looks", "AvatarUpdateScreen");
  me.Pick("AVATAR_FULLAVATAR__CURLY");
  // Going back to the avatar already worn leaves no change to save, so the button turns off again.
  me.Pick("AVATAR_FULLAVATAR__DEFAULT0");
  EXPECT_FALSE(me.IsOn("SaveButton"));
  me.Pick("AVATAR_FULLAVATAR__CURLY");
  ExpectError("The server failed.");
  server.FailNext("UpdateAvatar");
  // This save meets the scripted failure. The next one repeats it without picking again, so the
  // choice must have survived.
  player.Tap("SaveButton");
  me.Save();

  for (const char* button : {"BackButton", "PlayTab"}) player.Tap(button);
  // A second player joins to see the avatar as an opponent receives it, not as the owner's own
  // screen shows it.
  Friend opponent(player, server, Register(Friend::kName));
  EXPECT_EQ(opponent.Tells("avatar"), "cosmetics/AVATAR_FULLAVATAR__CURLY");
}

TEST_F(CollectionJourney, EmotesBallAndStadiumAreEquippedAndBroughtToTheNextMatch) {
  me.Grant("EMOTE__KING", 2);
  me.Grant("BALL__FIRE");
  me.Grant("STADIUM_GRAVEYARD__LAVA");
  me.Open("Looks", "EmoteSelectionScreen");
  player.Tap("EmoteSlots/EMOTE__DEFAULT1");
  // Taken out and put back, the emote may land in another slot. The set is the same, so there is
  // nothing to save.
  me.Pick("EmotesGrid/EMOTE__DEFAULT1");
  EXPECT_FALSE(me.IsOn("SaveButton")) << "another order is no change";
  player.Tap("EmoteSlots/EMOTE__DEFAULT2");
  // Two copies are owned and picked, yet the match below gets the emote once: a second copy takes
  // no slot.
  me.Pick("EmotesGrid/EMOTE__KING", 2);
  me.Save();

  me.Open("Looks", "BallSelectionScreen");
  me.Pick("BallGrid/BALL__FIRE");
  me.Save();
  me.Open("Looks", "StadiumSelectionScreen");
  me.Pick("STADIUM_GRAVEYARD__LAVA");
  me.Save();

  for (const char* button : {"BackButton", "PlayTab", "PlayButton"}) player.Tap(button);
  player.patience = 120s;
  auto& view = player.WaitFor<MatchWorldView>("MatchView");
  player.Aim("EmoteButton");
  const PlayerMatchData& brought = view.PlayersMatchData()[view.MainPlayerId()];
  EXPECT_THAT(brought.emotes, ElementsAre("EMOTE__DEFAULT1", "EMOTE__KING"));
  EXPECT_EQ(brought.ball, "BALL__FIRE");
  // Only the graveyard was changed, so the deck part of the stadium must keep its default.
  EXPECT_EQ(brought.stadium.deck, Stadium::Default().deck);
  EXPECT_THAT(view.WorldRefs().MainPlayerRefs().FindAll<PictureView>(),
              Contains(Property(&PictureView::Shown, "cosmetics/STADIUM_GRAVEYARD__LAVA")));
}

}  // namespace
}  // namespace marma::testing
