/*
 * Passes text to and from an input item without keeping a copy.
 */
#include "platform/ui/TextField.h"

namespace marma {

std::string TextField::Text() const {
  return FromQt(_input->property("text").toString());
}

void TextField::SetText(std::string_view text) {
  _input->setProperty("text", ToQt(text));
}

void TextField::SetInteractable(bool interactable) {
  _interactable = interactable;
  emit interactableChanged();
}

void TextField::Focus() {
  _input->forceActiveFocus();
}

void TextField::componentComplete() {
  Node::componentComplete();
  // Connected by name, since QQuickItem declares neither signal; a wrong name shows up only at run
  // time.
  connect(_input, SIGNAL(textChanged()), this, SLOT(ReportChange()));
  connect(_input, SIGNAL(editingFinished()), this, SLOT(ReportEnd()));
}

}  // namespace marma
