#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/SettingsAssets.h"

namespace marma {

enum class CardClass : std::int32_t;
enum class Effect : std::int32_t;
struct ActionCardSO;
struct BackupQuestionsSo;
struct BigMomentsListSO;
struct BotConfigList;
struct CardFactorySO;
struct CardsSosList;
struct ChoicesDictSo;
struct ColorsSO;
struct CosmeticCardDictSo;
class EconomyDefinitionGenerator;
struct EmotesDictSO;
struct GridSettingSo;
struct LeaderboardDataSo;
struct MatchConfig;
struct NavigationSettings;
struct PopupSettings;
struct SoundClipsSO;
struct TutorialConfigList;

/// The registry of everything that is configured rather than programmed. Each accessor is defined beside its type, in
/// the folder that owns it, usually in one line:
///
///   ChoicesDictSo& MasterManagerSO::ChoicesDictSo() { return SingletonAsset<marma::ChoicesDictSo>::Instance(); }
namespace MasterManagerSO {

// foundation/
MatchSettingsSO& matchSettingsSO();
MatchAnimationSettingsSO& matchAnimationSettingsSO();
TagsListSO& tagsListSO();
SetsImagesSO& setsImagesSO();
SoundClipsSO& soundClipsSO();
AppSettingsSO& appSettingsSO();
marma::AdditiveScenesSO& AdditiveScenesSO();
marma::AvatarsSO& AvatarsSO();
marma::ShopSO& ShopSO();
marma::IconsSO& IconsSO();

// rules/
CardsSosList& cardsSOsList();
CosmeticCardDictSo& cosmeticSosDict();
CardFactorySO& cardFactorySO();
marma::ChoicesDictSo& ChoicesDictSo();
marma::BackupQuestionsSo& BackupQuestionsSo();
/// By key. Empty until start-up fills it from remote configuration.
std::map<std::string, MatchConfig>& MatchConfigs();

// An id that is not in the catalogue is a `std::out_of_range`.
const ActionCardSO& GetActionCardSo(int cardId);
CardClass GetCardClass(int cardId);
Effect GetCardEffectEnum(int cardId);
/// The field slot that a card belongs in: 2 if continuous, else 0 if chainable, else 1; -1 for no card.
int GetCardProperField(int cardId);
std::vector<int> GetCardProperFields(std::span<const int> cardIds);

// shell/
NavigationSettings& navSettings();
PopupSettings& PopupSettingsSO();

// economy/
marma::LeaderboardDataSo& LeaderboardDataSo();
EconomyDefinitionGenerator& EconomyDefinitions();

// matchview/
marma::TutorialConfigList& TutorialConfigList();
ColorsSO& MatchColorsSo();
EmotesDictSO& EmotesDictSo();
BigMomentsListSO& BigMomentsDict();

// netmatch/
marma::BotConfigList& BotConfigList();

// menus/
GridSettingSo& GridSettings();

}  // namespace MasterManagerSO
}  // namespace marma
