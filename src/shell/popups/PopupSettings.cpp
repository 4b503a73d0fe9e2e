/*
 * Ties the catalogue's five tables to JSON fields of the same names, and hands out its single
 * shared instance through MasterManagerSO.
 */
#include "shell/popups/PopupSettings.h"

#include "foundation/SingletonAsset.h"

namespace marma {

void PopupSettings::Fields(JsonFields& field) {
  field("popupMessagesDic", popupMessagesDic);
  field("popupTitleDic", popupTitleDic);
  field("popupTitleFrameDic", popupTitleFrameDic);
  field("popupBodyDic", popupBodyDic);
  field("popupIconsDic", popupIconsDic);
}

PopupSettings& MasterManagerSO::PopupSettingsSO() {
  return SingletonAsset<PopupSettings>::Instance();
}

}  // namespace marma
