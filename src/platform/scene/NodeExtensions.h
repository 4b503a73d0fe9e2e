#pragma once

#include <array>
#include <stdexcept>

#include "platform/scene/Collider.h"

// The shared helpers that work on nodes. A range holds pointers to nodes.
namespace marma::ExtensionMethods {

/// The first T of this name among `root` and all below it. Throws if there is none.
template <class T = Node>
T& FindDeepChild(Node& root, std::string_view name, bool includeInactive = false) {
  T* found = root.Find<T>(name, includeInactive ? Node::Search::IncludeInactive : Node::Search::ActiveOnly);
  if (!found) throw std::out_of_range(root.Name() + " has no such child: " + std::string(name));
  return *found;
}

/// Switches the collider in or below each node. Throws at a node that has none.
void EnableColliders(const auto& nodes, bool enabled) {
  for (const auto& node : nodes) FindDeepChild<Collider>(*node, {}, true).SetEnabled(enabled);
}

void DisableColliders(const auto& nodes) {
  EnableColliders(nodes, false);
}

void EnableObjects(const auto& nodes) {
  for (const auto& node : nodes) node->SetActive(true);
}

void DisableObjects(const auto& nodes) {
  for (const auto& node : nodes) node->SetActive(false);
}

/// Where the corners of an interface node or a flat lie on the screen, clockwise from the bottom left. What is on the
/// board is seen through its own world's camera.
std::array<Vec2, 4> ScreenCorners(Node& rectangle);
/// The screen's left and bottom edges count as on it; its right and top edges do not.
int CountCornersVisibleFrom(Node& rectangle);
bool IsFullyVisibleFrom(Node& rectangle);
bool IsVisibleFrom(Node& rectangle);
/// The shift that brings the corners that are off the screen back onto it.
Vec3 GetGUIElementOffset(Node& rectangle);

}  // namespace marma::ExtensionMethods
