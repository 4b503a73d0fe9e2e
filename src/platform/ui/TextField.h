#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace marma {

/// One line of text that the player types and edits.
class TextField : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TextFieldBase)
  Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY interactableChanged)
  PART(QQuickItem, input)

 public:
  using Node::Node;

  /// For typing and for SetText alike.
  Event<std::string> TextChanged;
  /// The player pressed Enter or left the field.
  Event<std::string> EditingEnded;

  std::string Text() const;
  void SetText(std::string_view text);
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  void Focus();

 signals:
  void interactableChanged();

 protected:
  void componentComplete() override;

 private slots:
  void ReportChange() { TextChanged.Raise(Text()); }
  void ReportEnd() { EditingEnded.Raise(Text()); }

 private:
  bool _interactable = true;
};

}  // namespace marma
