/*
 * Runs one pick from start to finish: it captions the row, has a controller deal and open the
 * options, waits for a press and later folds the row away. ShowChoices decides which controller
 * serves the pick and keeps it in _activeController, so that CloseChoices and CopyCard act on the
 * same row. Presses arrive separately through the static PlayerChoice event, and HandleChoice
 * stores the pressed option as the starting place for CopyCard.
 */
#include "matchview/choices/ChoicesHandler.h"

#include "rules/ChoicesDictSo.h"

namespace marma {
namespace {

const std::string& Caption(const Captions& captions, bool isMainPlayer) {
  return captions[isMainPlayer ? 0 : 1];
}

}  // namespace

void ChoicesHandler::OnCreated() {
  _activeController = _cardChoicesController;
  PlayerChoice.Subscribe(*this, &ChoicesHandler::HandleChoice);
}

Task<int> ChoicesHandler::ShowChoices(ChoiceParameters choiceParams, bool isCard, Picture cardBackSprite,
                                      eMatchItems choiceOrigin, eChooseCardReason reason) {
  _choicesParent->SetActive(true);
  UpdateChoicesDescriptions(choiceParams, isCard, choiceOrigin, reason);

  // The cast gives both branches a common pointer type, as the conditional operator cannot settle
  // on a base class by itself.
  _activeController = isCard ? static_cast<IChoicesController*>(_cardChoicesController) : _generalChoicesController;
  IChoicesController& presenter = *_activeController;
  presenter.EnableChoices(choiceParams.isMainPlayer);
  presenter.UpdatePositions(choiceParams.isMainPlayer, static_cast<int>(choiceParams.choices.size()));
  presenter.UpdateChoiceContent(choiceParams);
  presenter.SetCardBackSprite(cardBackSprite);

  ChoicesReveal.Raise();
  co_await presenter.OpenChoices();
  _areOpen = true;
  if (!choiceParams.isMainPlayer) co_return kNone;
  co_return co_await presenter.AwaitChoice();
}

Task<> ChoicesHandler::CloseChoices() {
  _areOpen = false;
  co_await _activeController->CloseChoices();
  _choicesParent->SetActive(false);
}

void ChoicesHandler::UpdateChoicesDescriptions(const ChoiceParameters& choiceParams, bool isCard, eMatchItems origin,
                                               eChooseCardReason reason) {
  _textCanvas->SetLocalPosition({0, ChoiceParameters::RowY(choiceParams.isMainPlayer), 0});
  _choiceOriginImage->SetActive(isCard);
  if (!isCard) {
    _choiceReasonText->SetText(Caption(choiceParams.Details().choiceReason, choiceParams.isMainPlayer));
    return;
  }
  const ChoicesDictSo& texts = MasterManagerSO::ChoicesDictSo();
  _choiceReasonText->SetText(Caption(texts.choiceReasons[reason], choiceParams.isMainPlayer));
  // The first caption of choiceOrigin serves cards of the local player's, whoever picks, and the
  // second is left for the local player picking from the opponent's. An opponent who picks from
  // their own cards takes the text from a separate table.
  const bool isOpponentsOwn = !choiceParams.isMainPlayer && !choiceParams.isTheAffectedMain;
  _choiceOriginText->SetText(isOpponentsOwn ? texts.opponentsOwnOrigin[origin]
                                            : Caption(texts.choiceOrigin[origin], choiceParams.isTheAffectedMain));
  _choiceOriginImage->SetPicture(FromQt(choiceParams.isTheAffectedMain ? _mainCards : _oppCards));
}

void ChoicesHandler::HandleChoice(int, Node& option) {
  _choiceTranform = &option;
}

GameActionCardBehaviour& ChoicesHandler::CopyCard(int id) {
  // With no press recorded, a random option of the active row lends its place to the new card.
  if (_choiceTranform) {
    _choiceTranform->SetActive(false);
  } else {
    _choiceTranform = &_activeController->GetRandomChoice();
  }
  auto& card = GameActionCardBehaviour::Create(*this);
  card.Init(MasterManagerSO::GetActionCardSo(id));
  card.SetPosition(_choiceTranform->Position());
  card.SetLocalScale(_choiceTranform->LocalScale());
  return card;
}

}  // namespace marma
