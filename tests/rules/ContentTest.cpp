// What the shipped content must hold for the rules to work, and for the game to be worth playing.

#include <regex>

#include "platform/core/Text.h"
#include "rules/BackupQuestionsSo.h"
#include "rules/CardsSosList.h"
#include "rules/ChoicesDictSo.h"
#include "rules/CosmeticCardDictSo.h"
#include "rules/MatchConfig.h"
#include "rules/effects/EffectFactory.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

using Content = RuntimeTest;
using QuestionList = std::vector<DBQuestionSerialization>;

MATCHER(IsDrawn, "") {
  return std::filesystem::exists(ContentPath("game/art/" + arg + ".svg"));
}

MATCHER(IsArabic, "") {
  return std::ranges::any_of(ToUtf16(arg), [](char16_t unit) { return unit >= u'ء' && unit <= u'ي'; });
}

template <class T>
T RemoteValue(const std::string& key) {
  return LoadJson<T>(ContentPath("server/remote-config/" + key + ".json"), JsonMode::Strict);
}

QuestionList ServerQuestions() {
  return LoadJson<QuestionList>(ContentPath("server/questions.json"));
}

int CountWithTags(const QuestionList& questions, const std::vector<int>& tags) {
  return std::ranges::count_if(questions, [&](const DBQuestionSerialization& question) {
    return std::ranges::all_of(tags, [&](int tag) { return std::ranges::count(question.tags, tag) > 0; });
  });
}

/// Every tag that a match configuration asks for, or that a category card can pick.
std::set<int> AskedTags() {
  std::set<int> tags;
  for (const std::string& key : RemoteValue<std::vector<std::string>>("Match_Configs_Keys")) {
    const QuestionConfig config = RemoteValue<MatchConfig>(key).questionConfig;
    tags.insert(config.tags.begin(), config.tags.end());
    for (const auto& [type, options] : config.choices) {
      if (type == eChoiceType::CardsTypes) continue;
      for (const ChoiceDetails& option : options.choiceDetailsList) tags.insert(option.tags.begin(), option.tags.end());
    }
  }
  return tags;
}

/// The questions of each group that the server's bank names; a match asks one of them at most.
std::map<std::string, std::set<std::string>> Groups() {
  std::map<std::string, std::set<std::string>> groups;
  const Json bank = LoadJson<Json>(ContentPath("server/questions.json"));
  for (const Json& question : bank.AsArray()) {
    if (const Json* group = question.Find("group")) groups[group->AsString()].insert(question["_id"].AsString());
  }
  return groups;
}

TEST_F(Content, EveryEffectHasACardOfItsOwn) {
  const CardsSosList& catalogue = MasterManagerSO::cardsSOsList();
  std::set<std::string> titles, portraits;
  for (const Effect effect : EnumValues<Effect>()) {
    SCOPED_TRACE(NameOf(effect));
    const ActionCardSO& card = MasterManagerSO::GetActionCardSo(CardId(effect));
    const auto has = [&](eEffectsActionIcon keyword) { return std::ranges::count(card.iconsEnums, keyword) > 0; };
    EXPECT_EQ(card.effect, effect);
    EXPECT_EQ(card.name, NameOf(effect));
    EXPECT_EQ(card.cardClass, CardsSosList::GetCardClassFromEffect(effect));
    EXPECT_EQ(card.continuous, effect == Effect::K10);
    EXPECT_EQ(has(eEffectsActionIcon::Continuous), card.continuous);
    EXPECT_EQ(has(eEffectsActionIcon::Condition), EffectFactory::GetEffect(effect).HasCondition());
    EXPECT_THAT((std::array{card.title, card.description}), Each(IsArabic()));
    EXPECT_TRUE(titles.insert(card.title).second && portraits.insert(card.portrait).second);

    const auto& [pattern, badge] = catalogue.GetVisual(card);
    EXPECT_THAT((std::array{card.portrait, card.back, card.descriptionSprite, pattern, badge}), Each(IsDrawn()));
  }
  EXPECT_EQ(catalogue.actionCards.size(), 30u);

  // T3 could copy and play itself without end; the tutorial chains the other two.
  const auto chainable = [](Effect effect) { return MasterManagerSO::GetActionCardSo(CardId(effect)).chainable; };
  EXPECT_TRUE(!chainable(Effect::T3) && chainable(Effect::A1) && chainable(Effect::A5));
}

TEST_F(Content, EveryPictureOfTheCataloguesIsDrawn) {
  std::vector<Picture> pictures = MasterManagerSO::setsImagesSO().setsImages;
  for (const PictureTable* table :
       {&MasterManagerSO::IconsSO().iconsDictionary, &MasterManagerSO::ShopSO().spritesDictionary,
        &MasterManagerSO::ChoicesDictSo().choicesSprites}) {
    std::ranges::copy(*table | std::views::values, std::back_inserter(pictures));
  }
  for (const auto keyword : EnumValues<eEffectsActionIcon>()) {
    pictures.push_back(MasterManagerSO::cardsSOsList().effectsActionIcons.at(keyword).completeSprite);
  }
  for (const auto& [id, item] : MasterManagerSO::cosmeticSosDict().cosmeticsDict) {
    pictures.insert(pictures.end(), {item.GetPlayerSprite(true), item.GetPlayerSprite(false)});
  }
  for (const Picture& picture : pictures) EXPECT_THAT(picture, IsDrawn());
}

TEST_F(Content, ThePredefinedDecksCanBePlayed) {
  const CardsSosList& catalogue = MasterManagerSO::cardsSOsList();
  for (const auto& decks : {catalogue.decks, RemoteValue<std::vector<DummyDeck>>("Decks")}) {
    EXPECT_GE(decks.size(), 6u);
    for (const DummyDeck& deck : decks) {
      EXPECT_THAT(deck.cards, SizeIs(AllOf(Ge(12u), Le(16u)))) << deck.name;
      for (const int card : deck.cards) EXPECT_TRUE(catalogue.cardSoDictionary.contains(card)) << deck.name;
    }
  }
}

TEST_F(Content, EveryMatchConfigurationServesEveryCard) {
  using enum eChoiceType;
  const auto keys = RemoteValue<std::vector<std::string>>("Match_Configs_Keys");
  EXPECT_THAT(keys, AllOf(Contains(MatchConfig::DefaultMatchConfigKey), SizeIs(Ge(2u))));
  const QuestionList questions = ServerQuestions();

  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const QuestionConfig config = RemoteValue<MatchConfig>(key).questionConfig;
    EXPECT_THAT(config.choicesSort, UnorderedElementsAre(Players, Teams, CupsAndTournaments, Difficulty));
    const auto named = [](const char* cardClass) { return Field(&ChoiceDetails::spriteAddress, EndsWith(cardClass)); };
    EXPECT_THAT(config.choices.at(CardsTypes).choiceDetailsList,
                ElementsAre(named("attacking"), named("knowledge"), named("tactical")));

    for (const eChoiceType type : {Players, Teams, CupsAndTournaments, Difficulty, CardsTypes}) {
      const ChoiceTypeDetails& options = config.choices.at(type);
      EXPECT_GE(options.choiceDetailsList.size(), 3u);
      EXPECT_THAT(options.choiceReason, Each(IsArabic()));
      for (const ChoiceDetails& option : options.choiceDetailsList) {
        EXPECT_THAT(MasterManagerSO::ChoicesDictSo().GetChoiceSprite(option), IsDrawn()) << option.spriteAddress;
        if (type == CardsTypes) continue;
        EXPECT_THAT(option.tags, Not(IsEmpty())) << option.name;
      }
    }
  }
  for (const int tag : AskedTags()) EXPECT_GE(CountWithTags(questions, {tag}), 60) << "tag " << tag;
}

TEST_F(Content, TheQuestionsAreManyAndWellFormed) {
  const QuestionList questions = ServerQuestions();
  EXPECT_GE(questions.size(), 1500u);
  for (const auto difficulty : EnumValues<eQuestionDifficulty>()) {
    EXPECT_GE(CountWithTags(questions, {ToInt(difficulty)}), 60) << NameOf(difficulty);
  }

  std::set<std::string> ids, texts;
  for (const DBQuestionSerialization& question : questions) {
    SCOPED_TRACE(question.id);
    EXPECT_TRUE(ids.insert(question.id).second && texts.insert(question.question).second);
    EXPECT_TRUE(question.IsPlayable());
    EXPECT_THAT(question.question, IsArabic());
    EXPECT_THAT(question.answer, SizeIs(3));
    EXPECT_THAT(std::set(question.answer.begin(), question.answer.end()), AllOf(SizeIs(3), Not(Contains(""))));
    ASSERT_EQ(question.tags.at(0), question.difficulty);
    EXPECT_THAT(std::vector(question.tags.begin() + 1, question.tags.end()), Each(Gt(4)));
  }
}

// A category card's pick must bring what it says.
TEST_F(Content, TheTournamentTagsHoldTheirOwnTournaments) {
  constexpr int kAsiaAndGulf = 12, kEuropesClubCups = 14, kAfricasClubCups = 18, kAsiasClubCups = 19, kArabClubs = 24;
  for (const DBQuestionSerialization& question : ServerQuestions()) {
    SCOPED_TRACE(question.id);
    const auto has = [&](int tag) { return std::ranges::count(question.tags, tag) > 0; };
    EXPECT_FALSE(has(kEuropesClubCups) && (has(kAfricasClubCups) || has(kAsiasClubCups) || has(kArabClubs)));
    EXPECT_FALSE(has(kAsiaAndGulf) && question.question.find("كأس العرب") != std::string::npos);
  }
}

// The game falls back on it when the server does not answer, and then asks it whatever the cards picked.
TEST_F(Content, TheOfflineBankCopiesTheServersFromEveryCategory) {
  const QuestionList questions = ServerQuestions();
  const QuestionList& backup = MasterManagerSO::BackupQuestionsSo().questions;
  EXPECT_GE(backup.size(), 300u);
  for (const DBQuestionSerialization& question : backup) {
    EXPECT_EQ(std::ranges::count(questions, question), 1) << question.id << " differs from the server's";
  }
  // At least a third of each tag's share of the server's bank.
  for (const int tag : AskedTags()) {
    EXPECT_GE(3 * CountWithTags(backup, {tag}) * questions.size(), CountWithTags(questions, {tag}) * backup.size())
        << "tag " << tag;
  }
  for (const auto& [group, members] : Groups()) {
    EXPECT_LE(std::ranges::count_if(backup, [&](const auto& question) { return members.contains(question.id); }), 1)
        << group;
  }
}

/// The goals of a scoreline such as "4-2", in the order written.
std::optional<std::pair<int, int>> Goals(const std::string& answer) {
  static const std::regex scoreline(R"((\d+)-(\d+))");
  std::smatch match;
  if (!std::regex_match(answer, match, scoreline)) return std::nullopt;
  return std::pair(std::stoi(match[1]), std::stoi(match[2]));
}

/// What a number answer is, a year, a count or a scoreline, and where it stands among its kind: scorelines in order
/// of their goals, and of the winner's on a tie. None for an answer in words.
std::optional<std::pair<std::string, double>> NumberValue(const std::string& answer) {
  static const std::regex number(R"(\d+(\.\d+)?)");
  if (std::regex_match(answer, number)) return {{std::stod(answer) >= 1800 ? "year" : "count", std::stod(answer)}};
  const auto goals = Goals(answer);
  if (!goals) return std::nullopt;
  return {{"scoreline", 100.0 * (goals->first + goals->second) + std::max(goals->first, goals->second)}};
}

bool IsNotSpace(char16_t unit) {
  return unit != u' ';
}

bool IsAnsweredInNumbers(const DBQuestionSerialization& question) {
  return std::ranges::all_of(question.answer,
                             [](const std::string& answer) { return NumberValue(answer).has_value(); });
}

// A fan who cannot know the answer should not be able to see which one it is.
TEST_F(Content, TheRightNumberIsAsOftenBelowItsWrongOnesAsBetweenOrAboveThem) {
  std::map<std::string, std::array<int, 3>> places;
  for (const DBQuestionSerialization& question : ServerQuestions()) {
    if (!IsAnsweredInNumbers(question)) continue;
    std::vector<std::optional<std::pair<std::string, double>>> values;
    std::ranges::transform(question.answer, std::back_inserter(values), NumberValue);
    SCOPED_TRACE(question.id);
    const std::string& kind = values.front()->first;
    ASSERT_TRUE(std::ranges::all_of(values, [&](const auto& v) { return v->first == kind; }));
    const double right = values.front()->second;
    const auto below = std::ranges::count_if(values, [&](const auto& v) { return v->second < right; });
    EXPECT_EQ(std::ranges::count_if(values, [&](const auto& v) { return v->second == right; }), 1);
    ++places[kind].at(below);
  }
  EXPECT_THAT(places, AllOf(Contains(Key("count")), Contains(Key("year")), Contains(Key("scoreline"))));
  for (const auto& [kind, counts] : places) {
    const int all = counts[0] + counts[1] + counts[2];
    EXPECT_THAT(counts, Each(Ge((all + 3) / 4))) << kind << ": lowest, middle, highest";
  }
}

// Options in words: the right one is no more often the longest of the three, nor the shortest, than chance would have
// it, so that a fan who always takes the longest, or the one of most words, wins no more often than one who guesses.
TEST_F(Content, TheRightWordsAreAsOftenTheShortestOptionAsTheMiddleOrTheLongest) {
  const auto letters = [](const std::string& answer) { return std::ranges::count_if(ToUtf16(answer), IsNotSpace); };
  const auto words = [](const std::string& answer) { return std::ranges::count(answer, ' ') + 1; };
  std::array<int, 3> places{};
  int questions = 0;
  double longestWins = 0, wordiestWins = 0;
  for (const DBQuestionSerialization& question : ServerQuestions()) {
    if (IsAnsweredInNumbers(question)) continue;
    ++questions;
    // Taking the longest, and one of them at random on a tie.
    const auto wins = [&](const auto& measure) {
      std::vector<std::ptrdiff_t> lengths;
      std::ranges::transform(question.answer, std::back_inserter(lengths), measure);
      const std::ptrdiff_t longest = std::ranges::max(lengths);
      return lengths.front() == longest ? 1.0 / std::ranges::count(lengths, longest) : 0.0;
    };
    longestWins += wins(letters);
    wordiestWins += wins(words);

    std::vector<std::ptrdiff_t> lengths;
    std::ranges::transform(question.answer, std::back_inserter(lengths), letters);
    if (std::set(lengths.begin(), lengths.end()).size() < lengths.size()) continue;
    ++places.at(std::ranges::count_if(lengths, [&](std::ptrdiff_t length) { return length < lengths.front(); }));
  }
  const int differing = places[0] + places[1] + places[2];
  EXPECT_THAT(places, Each(AllOf(Ge(differing * 29 / 100), Le(differing * 37 / 100))))
      << "shortest, middle, longest of " << differing;
  EXPECT_LE(longestWins, 0.36 * questions) << "taking the longest of " << questions;
  EXPECT_LE(wordiestWins, 0.36 * questions) << "taking the one of most words of " << questions;
}

// Wrong scorelines all made by one rule, such as a goal more for each side, would let a fan find the right one as the
// scoreline whose neighbour is offered too. No neighbour, a goal or two away on either side, may find it much more
// often than a guess.
TEST_F(Content, NoNeighbourOfTheRightScorelineGivesItAway) {
  std::vector<std::vector<std::pair<int, int>>> questions;
  for (const DBQuestionSerialization& question : ServerQuestions()) {
    std::vector<std::pair<int, int>> goals;
    for (const std::string& answer : question.answer) {
      if (const auto scoreline = Goals(answer)) goals.push_back(*scoreline);
    }
    if (goals.size() == question.answer.size()) questions.push_back(std::move(goals));
  }
  ASSERT_GE(questions.size(), 30u);

  for (int home = -2; home <= 2; ++home) {
    for (int away = -2; away <= 2; ++away) {
      if (home == 0 && away == 0) continue;
      double wins = 0;
      for (const auto& goals : questions) {
        const auto offered = [&](const std::pair<int, int>& score) {
          return std::ranges::count(goals, std::pair(score.first + home, score.second + away)) > 0;
        };
        // The scorelines whose neighbour is offered, one of them at random; a guess when there is none.
        const auto picks = std::ranges::count_if(goals, offered);
        wins += picks == 0 ? 1.0 / goals.size() : offered(goals.front()) / double(picks);
      }
      EXPECT_LE(wins, 0.40 * questions.size())
          << "taking the scoreline whose (" << home << ", " << away << ") neighbour is offered";
    }
  }
}

}  // namespace
}  // namespace marma::testing
