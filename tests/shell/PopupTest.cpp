/*
 * Checks the popup queue from the player's side: requests go in through the one shared manager,
 * and simulated taps, visible nodes and recorded notes tell what came of them. Show returns a
 * handle, which a test keeps to withdraw the request, queue it again or ask whether it is up.
 * Actions made by Note append to done, which thus gives the order in which buttons worked.
 */
#include "platform/ui/Button.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/PopupSettings.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

class Popups : public SceneTest {
 protected:
  PopupHandle Show(const std::string& text, bool overlay, PopupAction action = {}) {
    PopupHandle request = popups.GetNewPopupRequest(ePopupDetail::ShopReward);
    request->Message(1).message = text;
    request->overlay = overlay;
    popups.EnqueueRequest(ePopupDetail::ShopReward, request, {std::move(action)});
    return request;
  }

  PopupAction Note(std::string what) {
    return [this, what] { done.push_back(what); };
  }

  PopupManager& popups = PopupManager::Instance();
  std::vector<std::string> done;
};

TEST_F(Popups, WaitingPopupsOfOneKindEachShowAndDoTheirOwn) {
  const PopupHandle first = Show("أولى", false, Note("first"));
  const PopupHandle withdrawn = Show("مسحوبة", false, Note("withdrawn"));
  Show("تانية", false, Note("second"));
  // This request is queued already. As "first" is expected in done just once, the repeat must not
  // bring it up again.
  popups.EnqueueRequest(first);
  popups.DequeueRequestOrClosePopup(withdrawn);

  for (const char* text : {"أولى", "تانية"}) {
    EXPECT_TRUE(player.Reads(text));
    player.Tap("PopupButton0");
  }
  EXPECT_THAT(done, ElementsAre("first", "second"));
  EXPECT_FALSE(player.Sees("Popup"));
}

TEST_F(Popups, OverlaysStackUntilThePoolIsFullAndThenWait) {
  std::vector<PopupHandle> requests{Show("تحت", false)};
  for (const char* name : {"1", "2", "3", "4"}) requests.push_back(Show(name, true, Note(name)));
  // The plain popup and overlays 1 to 3 fill the pool of four, so overlay 4 has to wait.
  EXPECT_FALSE(popups.IsShown(requests.back()));

  // Closing overlay 1 by its handle makes room for 4 without running the action of 1, hence 4, 3,
  // 2 below.
  popups.DequeueRequestOrClosePopup(requests[1]);
  for (int popup = 0; popup < 3; ++popup) {
    player.Tap(popups.FindAll<Button>(Node::Search::ActiveOnly).back());
  }
  EXPECT_THAT(done, ElementsAre("4", "3", "2"));
  EXPECT_TRUE(popups.IsShown(requests.front()));
}

TEST_F(Popups, AnActionThatClosesItsOwnPopupLeavesTheNextAlone) {
  PopupHandle first;
  // Show returns the handle only after taking the action, so the lambda refers to the variable,
  // which is set by the time of the tap.
  first = Show("أولى", false, [&] { popups.DequeueRequestOrClosePopup(first); });
  const PopupHandle second = Show("تانية", false);
  player.Tap("PopupButton0");
  EXPECT_TRUE(popups.IsShown(second));
}

TEST_F(Popups, SurplusActionsAreDroppedAndAnOwnerTakesItsActionWithIt) {
  Lifetime screen;
  PopupHandle request;
  popups.EnqueueRequest(ePopupDetail::DiscardChanges, request,
                        {WhileAlive(screen, Note("save")), Note("discard"), Note("surplus")});
  EXPECT_TRUE(WasLogged("PopupRequest Warning of PopupDetail DiscardChanges expects 2 actions but received 3 actions"));
  EXPECT_FALSE(player.Sees("PopupButton0"));
  player.Tap("PopupButton2");

  // Button 1 carries the save action. With its owner ended, the tap below adds nothing, and done
  // keeps just the "discard" from button 2.
  screen.End();
  popups.EnqueueRequest(request);
  player.Tap("PopupButton1");
  EXPECT_THAT(done, ElementsAre("discard"));
}

TEST_F(Popups, AButtonMayLeaveItsPopupOpen) {
  const PopupHandle update = popups.EnqueueRequest(ePopupDetail::CheckForUpdate, {Note("store")});
  player.Tap("PopupButton0");
  EXPECT_THAT(done, ElementsAre("store"));
  EXPECT_TRUE(popups.IsShown(update));
}

TEST_F(Popups, AKindWithoutATemplateQueuesNothing) {
  MasterManagerSO::PopupSettingsSO().popupMessagesDic.erase(ePopupDetail::SoonMessage);
  EXPECT_EQ(popups.GetNewPopupRequest(ePopupDetail::SoonMessage), nullptr);
  EXPECT_THROW(popups.EnqueueRequest(ePopupDetail::SoonMessage, {}), std::out_of_range);
  EXPECT_FALSE(player.Sees("Popup"));
}

TEST_F(Popups, EveryKindShowsAndThoseThatCallersWaitForCannotBeDismissed) {
  using enum ePopupDetail;
  const std::set mustBeAnswered{PlayerDisconnected, UnexpectedError, CheckForUpdate, WinReward, Reward, DiscardChanges};
  Load("import Marma.Ui; Backdrop {}");
  for (const ePopupDetail kind : EnumValues<ePopupDetail>()) {
    SCOPED_TRACE(NameOf(kind));
    const PopupHandle request = popups.EnqueueRequest(popups.GetNewPopupRequest(kind));
    player.Wait(500ms);
    player.Snap(fmt::format("popup-{0}", kind));
    EXPECT_EQ(player.Sees("Close_Button"), request->canBeClosed);

    player.TapAt({640, 100});
    // The tap must close the popup exactly when canBeClosed is set, so being shown and being
    // closable have to differ afterwards.
    EXPECT_NE(popups.IsShown(request), request->canBeClosed);
    EXPECT_FALSE(request->canBeClosed && mustBeAnswered.contains(kind));
    // Kinds that withstood the tap are still up and would be in the way of the next one.
    popups.DequeueRequestOrClosePopup(request);
  }
}

}  // namespace
}  // namespace marma::testing
