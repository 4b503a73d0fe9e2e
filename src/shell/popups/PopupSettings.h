#pragma once

#include <map>
#include <string>

#include "foundation/MasterManagerSO.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

struct PopupDetails {
  PopupRequest request;

  void Fields(JsonFields& field) { field("request", request); }
};

/// The catalogue of popup templates, and what each value of their look stands for. A value with no entry shows nothing.
struct PopupSettings {
  static constexpr auto kFile = "popups.json";

  std::map<ePopupDetail, PopupDetails> popupMessagesDic;
  /// Words, not pictures: titles are live text.
  std::map<PopupTitle, std::string> popupTitleDic;
  std::map<PopupTitleFrame, Picture> popupTitleFrameDic;
  std::map<PopupBody, Picture> popupBodyDic;
  std::map<PopupIcon, Picture> popupIconsDic;

  void Fields(JsonFields& field);
};

}  // namespace marma
