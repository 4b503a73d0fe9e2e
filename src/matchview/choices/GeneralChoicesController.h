#pragma once

#include "matchview/choices/IChoicesController.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// The look of one category: its picture and name on a card.
class GeneralChoice : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(GeneralChoiceBase)
  PART(PictureView, choiceSprite)
  PART(PictureView, choiceBack)
  PART(Label, choiceText)
  PART(InfoButton, infoButton)

 public:
  InfoButton& GetInfoButton() const { return *_infoButton; }
  void SetBack(const Picture& back) { _choiceBack->SetPicture(back); }
  void SetFace(const Picture& picture, std::string_view name);
  void CopyFrom(const GeneralChoice& other);
};

/// Offers question categories or card classes, and shows one large while its info button is held.
class GeneralChoicesController : public IChoicesController {
  Q_OBJECT
  QML_ELEMENT
  /// The look of each option.
  PARTS(GeneralChoice, generalChoices)
  PART(GeneralChoice, infoCard)
  /// Behind an option that is face up, and on one that is face down.
  SETTING(QStringList, backSprites)

 public:
  void UpdatePositions(bool isMainPlayer, int count) override;
  void UpdateChoiceContent(const ChoiceParameters& choiceParams) override;

 private:
  void OnCreated() override;
  void HandleInfoButtonInteraction(int generalChoiceNumber, bool isPressed, bool isGeneralChoice);
  void InitInfoCard(const GeneralChoice& choice);
};

}  // namespace marma
