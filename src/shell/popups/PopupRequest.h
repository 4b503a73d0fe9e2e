#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Paths.h"

namespace marma {

MARMA_ENUM(ePopupDetail, TryAgainLater, RelayCreationFailed, AuthenticationFailed, OpponentDisconnected,
           PlayerDisconnected, CheckForUpdate, NoInternet, SoonMessage, TicketPurchase, NotEnoughResources, WinReward,
           UnexpectedError, RateUs, ShopPurchaseConfirmation, LeaderboardReward, ShopPurchaseSuccessfull,
           ConcedeWarning, Reward, DiscardChanges, ShopReward, ServerUnreachable, KeptMatchSettled);
MARMA_ENUM(PopupTitle, Reward, Update, BuyTicket, NoInternet, ProblemOccured, RateUs, Concede, ShopItem, Warning, Empty,
           MatchRecorded);
MARMA_ENUM(PopupTitleFrame, Yellow, Red, Empty);
MARMA_ENUM(PopupBody, Yellow, Red, Empty);
MARMA_ENUM(PopupIcon, None, UpdateIcon, ErrorIcon, RewardIcon, InternetIcon, RateUs, ShopIcon);
MARMA_ENUM(PopupSize, Large, Medium, Small);
MARMA_ENUM(PopupEffect, NoEffect, Glow, Danger, GlowAndConfetti, Confetti);
MARMA_ENUM(PostButtonAction, None, ClosePopup);

/// A text in a popup. It may hold inline pictures. A preferred size of -1 is left to the layout.
struct PopupMessage {
  std::string message;
  bool framed = false;
  float preferredHeight = 200;
  float preferredWidth = 400;
  float rotation = 0;

  void Fields(JsonFields& field);
};

struct PopupSprite {
  Picture sprite;
  float preferredHeight = 400;
  float preferredWidth = 400;
  float rotation = 0;

  void Fields(JsonFields& field);
};

using PopupElement = std::variant<PopupMessage, PopupSprite>;

/// In JSON, an element with a "sprite" is a picture and any other a message.
template <>
struct JsonCodec<PopupElement> {
  static Json Write(const PopupElement& element);
  static void Read(const Json& json, PopupElement& element, JsonMode mode);
};

/// An empty action does nothing.
using PopupAction = std::function<void()>;

/// A popup outlives the scene that showed it, so an action that touches a node must stop with that node.
PopupAction WhileAlive(const Lifetime& owner, PopupAction action);

struct PopupButtonAction {
  std::string buttonMessage;
  PopupAction buttonAction;
  PostButtonAction buttonPostAction = PostButtonAction::ClosePopup;
  bool enabled = true;

  void Fields(JsonFields& field);
};

struct PopupRequest;
/// The queue knows a request by its identity: keep the handle to queue the same popup again, or to take it back.
using PopupHandle = std::shared_ptr<PopupRequest>;

/// All that one popup shows and does.
struct PopupRequest {
  PopupTitle title{};
  PopupTitleFrame titleFrame{};
  PopupBody body{};
  PopupIcon icon{};
  PopupSize size{};
  PopupEffect effect{};
  /// May be shown over other popups; otherwise it waits until there are none.
  bool overlay = true;
  /// The close button and a tap on the background dismiss it.
  bool canBeClosed = false;
  std::vector<PopupButtonAction> popupButtonActions;
  std::vector<PopupElement> popupElements;

  /// The element at that position, which must be of that kind.
  PopupMessage& Message(std::size_t position) { return std::get<PopupMessage>(popupElements.at(position)); }
  PopupSprite& Sprite(std::size_t position) { return std::get<PopupSprite>(popupElements.at(position)); }

  /// A request that shares nothing with this one.
  PopupHandle Clone() const { return std::make_shared<PopupRequest>(*this); }
  /// Binds each action to the button in the same position. The kind names the popup in a warning.
  void PopulateActions(ePopupDetail popupDetail, std::vector<PopupAction> actions);

  void Fields(JsonFields& field);
};

}  // namespace marma
