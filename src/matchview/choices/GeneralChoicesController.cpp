/*
 * Fills a row of options, face up for the local player and face down for the opponent. Entry i of
 * _options and entry i of _generalChoices belong to the same place: the first is moved, turned and
 * given its choice id, the second holds the pictures and the name. Info buttons report that same
 * index, which is how the enlarged card finds the look to copy.
 */
#include "matchview/choices/GeneralChoicesController.h"

#include "rules/ChoicesDictSo.h"

namespace marma {

void GeneralChoice::SetFace(const Picture& picture, std::string_view name) {
  _choiceSprite->SetPicture(picture);
  _choiceText->SetText(name);
}

void GeneralChoice::CopyFrom(const GeneralChoice& other) {
  SetFace(other._choiceSprite->Shown(), other._choiceText->Text());
  SetBack(other._choiceBack->Shown());
}

void GeneralChoicesController::OnCreated() {
  for (int i = 0; i < _generalChoices.size(); ++i) {
    _generalChoices[i]->GetInfoButton().SetGeneralChoice(i);
    _generalChoices[i]->GetInfoButton().SetIsGeneralChoice(true);
  }
  InfoButton::InfoButtonInteraction.Subscribe(*this, &GeneralChoicesController::HandleInfoButtonInteraction);
}

void GeneralChoicesController::UpdatePositions(bool isMainPlayer, int) {
  for (ChoiceInteractable* option : _options) {
    option->SetLocalPosition({option->LocalPosition().x, ChoiceParameters::RowY(isMainPlayer), 0});
  }
}

void GeneralChoicesController::UpdateChoiceContent(const ChoiceParameters& choiceParams) {
  const ChoicesDictSo& art = MasterManagerSO::ChoicesDictSo();
  const bool faceUp = choiceParams.isMainPlayer;
  // The shorter list sets the limit: four choices on a row of three places fill three.
  for (int i = 0; i < std::min<qsizetype>(_options.size(), std::ssize(choiceParams.choices)); ++i) {
    Turn(*_options[i], faceUp);
    _generalChoices[i]->SetBack(FromQt(_backSprites.value(faceUp ? 0 : 1)));
    if (!faceUp) continue;

    // An option's own picture stands for it alone; the plain picture of its place needs its name beside it.
    const ChoiceDetails& option = choiceParams.Details().choiceDetailsList.at(choiceParams.choices[i]);
    const Picture own = art.GetChoiceSprite(option);
    if (own.empty()) {
      // The default picture goes by place, the name by choice id. With choices {5, 2}, place 0
      // gets default picture 0 and the name of option 5.
      _generalChoices[i]->SetFace(art.choicesDefaultSprites.at(choiceParams.choiceType).at(i), option.name);
    } else {
      _generalChoices[i]->SetFace(own, "");
    }
    _options[i]->SetChoiceId(choiceParams.choices[i]);
  }
}

void GeneralChoicesController::HandleInfoButtonInteraction(int generalChoiceNumber, bool isPressed,
                                                           bool isGeneralChoice) {
  // The event is static, so it also brings presses whose number is not an index into this row.
  if (!isGeneralChoice) return;
  if (isPressed) {
    InitInfoCard(*_generalChoices.at(generalChoiceNumber));
  } else {
    _infoCard->SetActive(false);
  }
}

void GeneralChoicesController::InitInfoCard(const GeneralChoice& choice) {
  _infoCard->CopyFrom(choice);
  _infoCard->SetActive(true);
}

}  // namespace marma
