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

/// A text in the words a fan reads, whatever its spelling: without the marks above and below the letters or the
/// stretching stroke, with one alef for أ, إ and آ, ه for ة and ي for ى, and without punctuation.
std::vector<std::u16string> ReadWords(const std::string& text) {
  std::vector<std::u16string> words(1);
  for (char16_t unit : ToUtf16(text)) {
    if ((unit >= u'\u064B' && unit <= u'\u0652') || unit == u'ـ') continue;
    if (unit == u'أ' || unit == u'إ' || unit == u'آ') unit = u'ا';
    if (unit == u'ة') unit = u'ه';
    if (unit == u'ى') unit = u'ي';
    if ((unit >= u'ء' && unit <= u'ي') || (unit >= u'0' && unit <= u'9')) {
      words.back() += unit;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

/// Whether a word of a text spells a word of an answer, with what Arabic joins to it: before its first word «و», «ب»,
/// «ل», «ف» or «ال» as in «وهولندا» and «للسعودية», after its last «ي» as in «المصري».
bool Spells(std::u16string_view word, std::u16string_view answer, bool first, bool last) {
  static constexpr std::array<std::u16string_view, 10> kBefore{u"",    u"ال", u"و",  u"وال", u"ب",
                                                               u"بال", u"ل",  u"لل", u"ف",   u"فال"};
  static constexpr std::array<std::u16string_view, 3> kAfter{u"", u"ي", u"يه"};
  const auto spells = [&](std::u16string_view prefix, std::u16string_view stem) {
    if (!word.starts_with(prefix)) return false;
    const std::u16string_view rest = word.substr(prefix.size());
    return std::ranges::any_of(std::span(kAfter).first(last ? kAfter.size() : 1), [&](std::u16string_view suffix) {
      return rest.size() == stem.size() + suffix.size() && rest.starts_with(stem) && rest.ends_with(suffix);
    });
  };
  if (!first) return spells(u"", answer);
  // «ل» before «ال» takes its alef: «للسعودية».
  return std::ranges::any_of(kBefore, [&](std::u16string_view prefix) { return spells(prefix, answer); }) ||
         (answer.starts_with(u"ال") && spells(u"ل", answer.substr(1)));
}

/// Whether a text names an answer, word after word.
bool Names(const std::vector<std::u16string>& text, const std::vector<std::u16string>& answer) {
  if (answer.empty() || text.size() < answer.size()) return false;
  for (std::size_t at = 0; at + answer.size() <= text.size(); ++at) {
    bool all = true;
    for (std::size_t word = 0; all && word < answer.size(); ++word) {
      all = Spells(text[at + word], answer[word], word == 0, word + 1 == answer.size());
    }
    if (all) return true;
  }
  return false;
}

/// The years a text names, but for the date of a record that holds «لحد 2024».
std::set<std::u16string> Years(const std::vector<std::u16string>& words) {
  std::set<std::u16string> years;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const bool year = words[at].size() == 4 &&
                      std::ranges::all_of(words[at], [](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
    if (year && (at == 0 || words[at - 1] != u"لحد")) years.insert(words[at]);
  }
  return years;
}

/// The competitions a text names, by a word of their names: «مونديال» or «كأس العالم», «أفريقيا», «يورو», «الدوري»...
std::set<std::u16string_view> Competitions(const std::vector<std::u16string>& words) {
  static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 13> kNames{{
      {u"مونديال", u"العالم"},
      {u"عالم", u"العالم"},
      {u"افريقيا", u"افريقيا"},
      {u"اسيا", u"اسيا"},
      {u"اسيوي", u"اسيا"},
      {u"يورو", u"اوروبا"},
      {u"اوروبا", u"اوروبا"},
      {u"اوروبي", u"اوروبا"},
      {u"امريكا", u"امريكا"},
      {u"خليج", u"الخليج"},
      {u"ابطال", u"الابطال"},
      {u"الدوري", u"الدوري"},
      {u"القارات", u"القارات"},
  }};
  std::set<std::u16string_view> competitions;
  for (const std::u16string& word : words) {
    for (const auto& [part, competition] : kNames) {
      if (word.find(part) != std::u16string::npos) competitions.insert(competition);
    }
    if (word == u"العرب") competitions.insert(u"العرب");
    if (word.starts_with(u"اولمب") || word.starts_with(u"الاولمب")) competitions.insert(u"اولمبياد");
  }
  return competitions;
}

// A match asks one question of a group at most, so a question that gives another away shares its group. Of the
// questions whose text names another's right answer, these give it away: one whose own answer the other names in turn
// (a country's top scorer, and the country of that scorer), unless they are of other years; one of the same year and
// competition that names a rare answer; and one that names the year a question asks for, in the same competition and
// with a name that question names too (the year England won the World Cup, and England's coach in that World Cup).
TEST_F(Content, NoQuestionNamesTheAnswerOfAnotherThatAMatchMayAskWithIt) {
  struct Read {
    std::string id, group, right;
    std::vector<std::u16string> text, answer;
    std::set<std::u16string> years;
    std::set<std::u16string_view> competitions;
    bool yearAnswer = false, aName = false;
  };
  std::vector<Read> bank;
  const Json questions = LoadJson<Json>(ContentPath("server/questions.json"));
  for (const Json& question : questions.AsArray()) {
    const std::string right = question["answer"].AsArray().front().AsString();
    const Json* group = question.Find("group");
    Read& read = bank.emplace_back(Read{.id = question["_id"].AsString(),
                                        .group = group ? group->AsString() : question["_id"].AsString(),
                                        .right = right,
                                        .text = ReadWords(question["question"].AsString()),
                                        .answer = ReadWords(right)});
    read.years = Years(read.text);
    read.competitions = Competitions(read.text);
    read.yearAnswer = std::regex_match(right, std::regex(R"(\d{4})"));
    // Too short to tell, or a number that is not a year; and a round such as «دور الـ16» is no name.
    if (std::ranges::count_if(ToUtf16(right), IsNotSpace) < 3 || (NumberValue(right) && !read.yearAnswer)) {
      read.answer.clear();
    }
    read.aName = !read.answer.empty() && !read.yearAnswer && read.answer.front() != u"دور";
  }
  // The texts that name each question's right answer.
  std::vector<std::set<std::size_t>> naming(bank.size());
  for (std::size_t asked = 0; asked < bank.size(); ++asked) {
    for (std::size_t other = 0; other < bank.size(); ++other) {
      if (other != asked && Names(bank[other].text, bank[asked].answer)) naming[asked].insert(other);
    }
  }
  const auto names = [&](std::size_t text, std::size_t answer) { return naming[answer].contains(text); };
  const auto meet = [](const auto& a, const auto& b) {
    return std::ranges::any_of(a, [&](const auto& item) { return b.contains(item); });
  };

  // Pairs that give nothing away, read one by one.
  const std::set<std::pair<std::string, std::string>> allowed{
      {"q0407", "q1694"},  // Barcelona's finals against United, and the year City won 6-1 at Old Trafford
  };
  for (std::size_t asked = 0; asked < bank.size(); ++asked) {
    for (const std::size_t other : naming[asked]) {
      const Read &a = bank[asked], &b = bank[other];
      if (a.group == b.group || allowed.contains(std::minmax(a.id, b.id))) continue;
      const bool otherYears = !a.years.empty() && !b.years.empty() && !meet(a.years, b.years);
      const bool sameCompetition = meet(a.competitions, b.competitions);
      const bool answeredBack = a.aName && names(asked, other) && !otherYears;
      const bool rareOfTheYear = a.aName && meet(a.years, b.years) && naming[asked].size() <= 5 &&
                                 (sameCompetition || a.competitions.empty() || b.competitions.empty());
      const bool yearOfTheSame =
          a.yearAnswer && sameCompetition &&
          std::ranges::any_of(std::views::iota(std::size_t{0}, bank.size()), [&](std::size_t name) {
            return bank[name].aName && names(asked, name) && names(other, name);
          });
      EXPECT_FALSE(answeredBack || rareOfTheYear || yearOfTheSame)
          << b.id << " names " << a.right << ", the answer of " << a.id
          << (answeredBack    ? ", which names its answer"
              : rareOfTheYear ? ", in the same year"
                              : ", and what it names");
    }
  }
}

}  // namespace
}  // namespace marma::testing
