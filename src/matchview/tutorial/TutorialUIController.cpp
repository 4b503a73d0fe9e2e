/*
 * Hands out holes and captions from fixed pools and lays them on the overlay. Whatever is handed
 * out is set up and activated in one go, and the clearing methods give it back by deactivating it.
 * Places on the pitch pass through the main camera first, while a button's place is used directly.
 * The continue button only sets a flag, so code that waits for it has to poll.
 */
#include "matchview/tutorial/TutorialUIController.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/Pictures.h"

namespace marma {
namespace {

// Finds a widget without claiming it: two calls in a row return the same one unless the caller
// activates it in between.
template <class Widget>
Widget& FirstInactive(const QList<Widget*>& pool) {
  const auto free = std::ranges::find_if_not(pool, &Node::IsActive);
  if (free == pool.end()) throw std::out_of_range("The coach mark needs more than the overlay has.");
  return **free;
}

}  // namespace

void TutorialItem::Show(const TutorialItemConfig& config) {
  _picture->SetPicture(config.sprite);
  _title->SetText(config.title);
  _words->SetText(config.text);
  // The last coach mark may have left it shrunk or faded.
  SetLocalScale(Vec3::All(1));
  SetAlpha(1);
  SetActive(true);
}

void TutorialUIController::OnCreated() {
  _continueButton->Clicked.Subscribe(*this, &TutorialUIController::OnContinue);
}

Vec3 TutorialUIController::ToScreen(Vec2 worldPosition) {
  const Vec3 point = Camera::Main()->WorldToScreen({worldPosition.x, worldPosition.y, 0});
  // The depth that the camera reports is dropped, so that everything on the overlay stays in one
  // plane.
  return {point.x, point.y, 0};
}

void TutorialUIController::ClearMasks() {
  for (PictureView* mask : _masks) mask->SetActive(false);
  SetBackground(false);
}

void TutorialUIController::ClearItems() {
  for (TutorialItem* item : _items) item->SetActive(false);
}

PictureView& TutorialUIController::HighlightElement(const Button& button) {
  // The general overload gives the hole its picture's size and no rotation, so the button's own
  // values have to be set after it.
  PictureView& mask = HighlightElement(FromQt(_buttonHighlight), {}, button.LocalScale().XY());
  mask.SetSize(button.Size());
  mask.SetRotation(button.Rotation());
  mask.SetPosition(button.Position());
  return mask;
}

PictureView& TutorialUIController::HighlightElement(const Picture& sprite, Vec2 position, Vec2 scale) {
  PictureView& mask = GetFreeMask();
  mask.SetPicture(sprite);
  mask.SetSize(PictureSize(sprite));
  mask.SetLocalScale({scale.x, scale.y, 0});
  // A hole that last served a tilted button would otherwise stay tilted.
  mask.SetLocalRotation({});
  mask.SetPosition({position.x, position.y, 0});
  mask.SetActive(true);
  return mask;
}

PictureView& TutorialUIController::HighlightElement(Vec2 worldPosition, Vec2 scale) {
  return HighlightElement(DefaultHighlight, ToScreen(worldPosition).XY(), scale);
}

PictureView& TutorialUIController::GetFreeMask() const {
  return FirstInactive(_masks);
}

TutorialItem& TutorialUIController::SetItem(const TutorialItemConfig& config) {
  TutorialItem& item = GetFreeItem();
  item.Show(config);
  return item;
}

TutorialItem& TutorialUIController::GetFreeItem() const {
  return FirstInactive(_items);
}

std::vector<TutorialItem*> TutorialUIController::GetAllEnabledItems() const {
  std::vector<TutorialItem*> enabled;
  std::ranges::copy_if(_items, std::back_inserter(enabled), &Node::IsActive);
  return enabled;
}

}  // namespace marma
