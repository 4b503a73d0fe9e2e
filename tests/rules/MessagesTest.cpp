/*
 * Holds the binary form of the match messages to literal bytes, so a changed field order, width or
 * enum number fails even while encoder and decoder still agree. Records pass through
 * ExpectWireForm, and call arguments use a separate packed form. The last test covers the JSON of
 * the match state, which carries far more than its binary form.
 */
#include <fmt/ranges.h>

#include "rules/MatchState.h"
#include "rules/NetworkPlayerData.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

// Spaces are dropped first, so the expected strings may be grouped by field, and two digits make
// one byte.
Bytes Hex(std::string text) {
  std::erase(text, ' ');
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) bytes.push_back(std::stoi(text.substr(i, 2), nullptr, 16));
  return bytes;
}

/// The record is written as exactly these bytes and read back from them, and no shorter run of them is accepted.
template <class Record>
void ExpectWireForm(const Record& record, const std::string& hex) {
  const Bytes bytes = Hex(hex);
  EXPECT_EQ(fmt::format("{0:02x}", fmt::join(Encode(record), "")), fmt::format("{0:02x}", fmt::join(bytes, "")));
  EXPECT_TRUE(Decode<Record>(bytes) == record) << hex;
  // The cuts fall inside fields as well as between them, so a missing last field must throw
  // instead of taking a default.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(Decode<Record>(std::span(bytes).first(size)), WireError) << hex << " cut to " << size;
  }
}

TEST(Messages, HaveTheirExactBytes) {
  using enum eMatchItems;
  ExpectWireForm(ChooseCardFromHandRequest{{{105, 2, CardPlayState::Activated}}, true},
                 "01000000 69000000 02000000 03000000 01");
  ExpectWireForm(ChooseCardFromChoicesRequest{{4, 200}, {0, Hand}, eChooseCardReason::Give},
                 "02000000 04000000 c8000000 00000000 01000000 02000000");
  ExpectWireForm(AddCardsToHandRequest{1, {9, 100}, {4, 5, 6}},
                 "01000000 02000000 09000000 64000000 03000000 04000000 05000000 06000000");
  ExpectWireForm(MoveCardRequest{209, 0, 2}, "d1000000 00000000 02000000");
  ExpectWireForm(ActivateCardRequest{7, 2, true, false, {1, Choices}}, "07000000 02000000 01 00 01000000 03000000");
  // Question text counts and stores UTF-16 units: a count of 3 and six bytes here, though the same
  // text is four bytes in UTF-8.
  ExpectWireForm(ShowQuestionRequest{"{م}", 10, 2, {204}, 3, 4},
                 "03000000 7b00 4506 7d00 0a000000 02000000 01000000 cc000000 03000000 04000000");
  ExpectWireForm(ShowAndUpdateScoreRequest{{3, 4}, {0, -1}, {1.5, -1}, {{0, 2, 9, 1, -1}}, 0},
                 "02000000 03000000 04000000  02000000 00000000 ffffffff  02000000 0000c03f 000080bf"
                 "01000000 00000000 02000000 09000000 01000000 ffffffff  00000000");
  ExpectWireForm(MatchTurnResult{{2, 5}, {1, 0}, {2, 1}},
                 "02000000 02000000 05000000  02000000 01000000 00000000  02000000 00000040 0000803f");
  // Just these two fields are in the bytes; the round trip compares equal because the others keep
  // their defaults.
  ExpectWireForm(MatchState{.currentTurnIndex = 6, .cumulativeScore = {3, 4}}, "06000000 02000000 03000000 04000000");
  // Nine fields are set but ten pairs are written: the third, 1 and 1, is the multipliers at their
  // default. The time penalties (7, 0) are written before the tries (1, 2), the reverse of their
  // member order.
  ExpectWireForm(TurnState{.answers = {0, 2},
                           .answerTimes = {1, 2},
                           .questionAnswerModes = {QuestionAnswerMode::Blocked, QuestionAnswerMode::NotPreferred},
                           .score = {3, -1},
                           .drawCount = {2, 1},
                           .questionTimers = {3, 10},
                           .questionTries = {1, 2},
                           .questionTimePenalties = {7, 0},
                           .numberOfAnswers = {2, 3}},
                 "02000000 00000000 02000000  02000000 0000803f 00000040  02000000 01000000 01000000"
                 "02000000 01000000 02000000  02000000 03000000 ffffffff  02000000 02000000 01000000"
                 "02000000 03000000 0a000000  02000000 07000000 00000000  02000000 01000000 02000000"
                 "02000000 02000000 03000000");

  PlayerMatchDetails details;
  details.SetPlayerName("م");
  details.SetAvatarId("a");
  ExpectWireForm(details, "02000000 d985 01000000 61");
  // The name would take 62 bytes, which is too long, and its two-byte letter is dropped whole
  // because half of it would be invalid UTF-8.
  details.SetPlayerName(std::string(60, 'x') + "م");
  EXPECT_EQ(details.PlayerName(), std::string(60, 'x'));

  EXPECT_THAT(Encode(PlayersNetworkVariable{{{.deck = {1}}}}), IsEmpty());
}

TEST(Messages, ArgumentsPackTheirIntegersAndAnnounceTheirRecords) {
  // Values are zigzagged, then shifted left by three to hold the byte count. 105 becomes 210, and
  // 210 * 8 + 2 is 0x692, sent as 92 06. 1 << 28 becomes 1 << 29, too wide for four bytes with the
  // count, so 05 is followed by the plain value.
  EXPECT_EQ(EncodeArguments(105, -1, 1 << 28), Hex("9206 09 0500000020"));
  // A byte 01 precedes the list and the record but not the enum or the bool, so the final 01 is
  // the value true.
  EXPECT_EQ(EncodeArguments(eChoiceType::Difficulty, std::vector{4}, MoveCardRequest{1, 0, 1}, true),
            Hex("03000000  01 01000000 04000000  01 01000000 00000000 01000000  01"));
}

TEST(Messages, MalformedOnesAreRefused) {
  // The first two claim -1 and 2147483647 entries with one byte behind them. The third has a sound
  // count but card state 4, one above Activated.
  for (const char* hex : {"ffffffff 01", "ffffff7f 01", "01000000 69000000 02000000 04000000 01"}) {
    EXPECT_THROW(Decode<ChooseCardFromHandRequest>(Hex(hex)), WireError) << hex;
  }
  EXPECT_THROW(Decode<PlayerMatchItem>(Hex("00000000 06000000")), WireError);
  EXPECT_THROW(Decode<MatchState>(Hex("06000000 01000000 03000000 04000000")), WireError);
  // The low three bits give lengths 0, 6 and 7, where a packed int takes one to five bytes. Eight
  // bytes are supplied, so it is the length that is refused, not a shortage of data.
  for (const char* hex : {"08 00000000 000000", "06 00000000 000000", "07 00000000 000000"}) {
    EXPECT_THROW(DecodeArguments<int>(Hex(hex)), WireError) << hex;
  }
}

TEST(Messages, TheSettlementGetsTheWholeMatchAsJson) {
  MatchState state{.scoreEffects = {ScoreEffect::WinnersGoal(1)}, .lastQuestionsIds = {"q"}, .matchConfigKey = "Key"};
  state.GetCurrentTurnState().effectsQueue.Enqueue({{4}, 1, 209, 2});
  EXPECT_EQ(Json(state), Json::Parse(R"({
    "CurrentTurnIndex": 0,
    "TurnStates": [{
      "QuestionRequest": {"tags": [], "search": "", "difficulty": 0, "last_questions": [], "version": "v2"},
      "Answers": [-1, -1], "AnswerTimes": [-1, -1], "Multipliers": [1, 1], "QuestionAnswerModes": [0, 0],
      "Score": [0, 0], "DrawCount": [1, 1], "QuestionTimers": [10, 10], "QuestionTries": [1, 1],
      "QuestionTimePenalties": [0, 0], "NumberOfAnswers": [3, 3],
      "EffectsQueue": [{"Effect": {"Priority": 4}, "PlayerId": 1, "CardId": 209, "Field": 2}],
      "QuestionAffectingCards": [], "ScoreAffectingCards": []}],
    "ScoreEffects": [{"Delta": 1, "CorrectDelta": 0, "WrongDelta": 0, "CardOwner": 1, "CardId": -1, "Field": 0,
                      "CheckId": 1, "ExecuteId": 1}],
    "CumulativeScore": [0, 0], "LastQuestionsIds": ["q"], "MatchConfigKey": "Key"})"));
  EXPECT_TRUE(FromJson<MatchState>(ToJson(state)) == state);
}

}  // namespace
}  // namespace marma::testing
