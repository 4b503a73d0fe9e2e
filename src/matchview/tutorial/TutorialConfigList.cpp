/*
 * Keeps the tutorial's progress in the device preferences and maps the coach's settings to JSON
 * fields. The stored index of the next match counts only while the stored version is not behind
 * the configured one.
 */
#include "matchview/tutorial/TutorialConfigList.h"

#include "foundation/SingletonAsset.h"
#include "platform/device/Preferences.h"

namespace marma {
namespace {

constexpr auto kTutorialVersionKey = "Tutorial_Version";
constexpr auto kNextTutorialKey = "Tutorial";

}  // namespace

std::optional<int> TutorialConfigList::GetNextTutorialIndex() const {
  if (tutorialVersion > Preferences::GetInt(kTutorialVersionKey)) return 0;
  const int next = Preferences::GetInt(kNextTutorialKey);
  // With three matches, finishing index 1 stores 2, which is due next; finishing 2 stores 3, and
  // nothing is due.
  return next < tutorialMatches ? std::optional(next) : std::nullopt;
}

void TutorialConfigList::CompleteTutorial(int index) const {
  // Without this, GetNextTutorialIndex would keep returning 0 after the version was raised.
  Preferences::SetInt(kTutorialVersionKey, tutorialVersion);
  Preferences::SetInt(kNextTutorialKey, index + 1);
  Preferences::Save();
}

void TutorialItemConfig::Fields(JsonFields& field) {
  field("heightFactor", heightFactor);
  field("sprite", sprite);
  field("title", title);
  field("text", text);
  field("direction", direction);
  field("effect", effect);
}

void TutorialConfig::Fields(JsonFields& field) {
  field("items", items);
}

void TutorialConfigList::Fields(JsonFields& field) {
  field("tutorialVersion", tutorialVersion);
  field("tutorialMatches", tutorialMatches);
  field("defaultHighlight", defaultHighlight);
  field("handSprite", handSprite);
  field("tutorialDictionary", tutorialDictionary);
}

TutorialConfigList& MasterManagerSO::TutorialConfigList() {
  // The member function hides the type of the same name, hence the qualifier.
  return SingletonAsset<marma::TutorialConfigList>::Instance();
}

}  // namespace marma
