/*
 * Checks the conversions of data that enters or leaves the program, such as JSON, wire bytes,
 * compressed text and dates, along with some text, rotation and collection helpers. Footballer
 * serves both the JSON and the wire tests: Fields drives the first and Serialize the second.
 * Expected output is mostly spelled out in full, so a format that changes in the same way on both
 * sides still fails.
 */
#include "platform/core/Encoding.h"
#include "platform/core/ExtensionMethods.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/core/Text.h"
#include "platform/core/Wire.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

// Keeper follows Bench and is 0. The gap up to 9 leaves numbers such as 3 and 5 for the tests to
// have refused.
MARMA_ENUM(Role, Bench = -1, Keeper, Striker = 9);

struct Footballer {
  std::string id;
  int number = 0;
  Role role = Role::Bench;
  float rating = 0;
  std::optional<std::vector<int>> goals;
  SerializableDictionary<Role, int> games;

  void Fields(JsonFields& field) {
    // This name and the next differ only in case, so an exact match has to go before a loose one.
    field("id", id);
    field("ID", number);
    field("Role", role, JsonFields::ByName);
    field("Rating", rating);
    field("Goals", goals, JsonFields::OmitAbsent);
    field("Games", games);
  }
  // Only these two go over the wire, and their order is the format.
  void Serialize(Wire& wire) { wire(id, role); }
};

TEST(JsonRecords, MatchNamesExactlyFirstAndKeepOrder) {
  // "ROLE" and "rating" are matched loosely, but "iD" must not overwrite what the exact "id" gave.
  // The unknown "club" is skipped, and the key "-1" is read as Bench and written by name.
  const auto read = FromJson<Footballer>(
      R"({"ID":10,"ROLE":9,"id":"صلاح","iD":"no","rating":0.1,"club":{},"games":{"Striker":2,"-1":1}})");
  EXPECT_EQ(ToJson(read), R"({"id":"صلاح","ID":10,"Role":"Striker","Rating":0.1,"Games":{"Striker":2,"Bench":1}})");
  // An empty list is not the same as an absent one, which would be left out when written.
  EXPECT_THAT(FromJson<Footballer>(R"({"Goals":[]})").goals, Optional(IsEmpty()));
  EXPECT_EQ(Json::Object({{"a", true}, {"b", "c"}, {"d", read.games}, {"e", {}}}).Dump(),
            R"({"a":true,"b":"c","d":{"Striker":2,"Bench":1},"e":null})");
}

TEST(JsonRecords, RefuseWhatDoesNotFitAndSayWhere) {
  // 2147483648 is one more than an int holds. The message names the path to the fault, with list
  // positions counted from 0. The 100,000 brackets must be refused for their depth.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"ID":"7"})", "ID: expected an integer"},
      {R"({"ID":1.5})", "ID: expected an integer"},
      {R"({"ID":2147483648})", "ID: the number is out of range"},
      {R"({"Role":3})", "Role: not one of"},
      {R"({"Goals":[1,null]})", "Goals: 1: expected"},
      {R"({"club":1})", "club: unknown member"},
      {"[]", "expected an object"},
      {"{} x", "malformed"},
      {std::string(100'000, '['), "too deeply"},
  };
  for (const auto& [text, message] : cases) {
    // Strict mode makes the unknown "club" an error, where the test above reads past it.
    EXPECT_THAT([&] { (void)FromJson<Footballer>(text, JsonMode::Strict); },
                ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

// The sign is folded in first (0, -1, 1 become 0, 1, 2), then the result is shifted up three bits
// and the byte count put below it. For 20 that is 40 * 8 + 2 = 0x142, sent as 42 01. From 1 << 28
// the shifted value no longer fits in 32 bits, so a 5 is followed by the folded number as it is.
TEST(WireFormat, PacksIntegers) {
  const std::pair<int, Bytes> cases[] = {
      {0, {0x01}},
      {-1, {0x09}},
      {20, {0x42, 0x01}},
      {105, {0x92, 0x06}},
      {(1 << 28) - 1, {0xf4, 0xff, 0xff, 0xff}},
      {1 << 28, {0x05, 0x00, 0x00, 0x00, 0x20}},
      {INT32_MIN, {0x05, 0xff, 0xff, 0xff, 0xff}},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(EncodeArguments(value), bytes);
    EXPECT_EQ(std::get<0>(DecodeArguments<int>(bytes)), value);
  }
}

TEST(WireFormat, CarriesTextAsUtf16BehindAPresenceByte) {
  // Presence byte, then a count of 3 UTF-16 units: one for the letter and two for the emoji, a
  // surrogate pair. The role takes four bytes, and the final 0 is the absent string.
  const Bytes bytes{1, 3, 0, 0, 0, 0x45, 0x06, 0x3e, 0xd8, 0x45, 0xdd, 9, 0, 0, 0, 0};
  EXPECT_EQ(EncodeArguments(Footballer{.id = "م🥅", .role = Role::Striker}, std::optional<std::string>()), bytes);
  const auto [footballer, absent] = DecodeArguments<Footballer, std::optional<std::string>>(bytes);
  EXPECT_EQ(footballer.id, "م🥅");
  EXPECT_FALSE(absent);
}

TEST(WireFormat, RefusesHostileBytes) {
  // Nothing at all, byte counts of 0, 6 and 7, and a count of 2 with one byte present.
  for (const auto& packed : {Bytes{}, Bytes{0x08}, Bytes{6, 0, 0, 0, 0, 0}, Bytes{7, 0, 0, 0, 0, 0, 0}, Bytes{2}}) {
    EXPECT_THROW(DecodeArguments<int>(packed), WireError);
  }
  // An absent list, a count of -1, a count of 2147483647 with four bytes behind it, and a role of
  // 5, which the enum lacks.
  for (const auto& list : {Bytes{0}, Bytes{1, 0xff, 0xff, 0xff, 0xff}, Bytes{1, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0},
                           Bytes{1, 1, 0, 0, 0, 5, 0, 0, 0}}) {
    EXPECT_THROW(DecodeArguments<std::vector<Role>>(list), WireError);
  }
}

TEST(Encodings, RoundTripAndRefuseDamageAndBombs) {
  using namespace JsonCompressor;
  EXPECT_EQ(ToBase64("goal"), "Z29hbA==");
  // The byte order mark in front is gone after the round trip.
  EXPECT_EQ(DecodeAndDecompress(CompressAndEncode("\xef\xbb\xbfهدف ⚽")), "هدف ⚽");
  // Malformed UTF-8 is replaced rather than refused: an overlong form, a lone surrogate and a
  // sequence cut short.
  EXPECT_EQ(ToUtf8(ToUtf16("a\xc0\x80\xed\xa0\x80\xe2\x82")), "a����");

  const auto packed = Gzip("half time");
  // In turn: a character outside the alphabet, text that is not gzip, a stream without its last
  // byte, and one that unpacks to a byte over the limit.
  for (const auto& bad : {std::string("Z29h*A=="), ToBase64("plain"), ToBase64(packed.substr(0, packed.size() - 1)),
                          CompressAndEncode(std::string(kDefaultUnpackLimit + 1, '0'))}) {
    EXPECT_THROW(DecodeAndDecompress(bad), EncodingError);
  }
}

TEST(Dates, ReadZonesAndRefuseNonsense) {
  // The zone is subtracted, which here goes back into the previous year, and the fraction is cut
  // to milliseconds.
  EXPECT_EQ(FormatTime(ParseTime("2026-01-01T01:30:00.2504+02:00").value()), "2025-12-31T23:30:00.250Z");
  EXPECT_EQ(FormatTime(ParseTime("2024-02-29").value()), "2024-02-29T00:00:00Z");
  // 2026 is no leap year, and a time without a zone is refused while a date alone is accepted.
  for (const auto* bad : {"", "2026-02-29", "2026-01-01T24:00:00Z", "2026-01-01T10:00", "2026-01-01x"}) {
    EXPECT_FALSE(ParseTime(bad)) << bad;
  }
}

TEST(Rotations, SurviveTheTripThroughEulerAngles) {
  // Angles must come back within 0 to 360, so 300 and not -60. At 90 about x the other two axes
  // coincide, and the answer has to put the whole turn into y.
  for (const Vec3 angles : {Vec3{10, 260, 30}, Vec3{300, 0, 180}, Vec3{90, 45, 0}}) {
    EXPECT_LT((Quaternion::Euler(angles).ToEuler() - angles).Length(), 0.01f) << ToJson(angles);
  }
  EXPECT_LT((Quaternion::Euler({0, 90, 0}) * Vec3{0, 0, 1} - Vec3{1, 0, 0}).Length(), 1e-5f);
}

TEST(NumberLabels, AreAbbreviated) {
  // Shortening starts at 10000 and keeps three digits. The unit is chosen before rounding, so
  // 999999 gives 1000K. Negative numbers, text and what exceeds an int come back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"-50000", "-50000"},         {"9999", "9999"},     {"10000", "10K"},
      {"10050", "10.1K"},           {"12345", "12.3K"},   {"999999", "1000K"},
      {"1234567", "1.23M"},         {"99999999", "100M"}, {"1000000000", "1B"},
      {"2147483648", "2147483648"}, {"abc", "abc"},
  };
  for (const auto& [text, label] : cases) EXPECT_EQ(ExtensionMethods::Format(text), label);
}

// The last two digits decide: 3 to 10 take the few form, so 103 and 1010 do too. Just 1 and 2
// stand without a number, while 101 and 102 take the singular.
TEST(ArabicCounts, TakeTheDualAndTheRightNumberOfTheNoun) {
  const CountedNoun goals{.one = "هدف", .two = "هدفين", .few = "أهداف"};
  const std::pair<int, const char*> cases[] = {
      {0, "0 هدف"},       {1, "هدف"},           {2, "هدفين"},       {3, "3 أهداف"},   {10, "10 أهداف"},
      {11, "11 هدف"},     {99, "99 هدف"},       {100, "100 هدف"},   {101, "101 هدف"}, {102, "102 هدف"},
      {103, "103 أهداف"}, {1010, "1010 أهداف"}, {1011, "1011 هدف"},
  };
  for (const auto& [count, said] : cases) EXPECT_EQ(CountOf(count, goals), said) << count;
}

TEST(RandomPicks, AreFairAndKeepEveryCopy) {
  using namespace ExtensionMethods;
  const Runtime runtime;
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 6000; ++i) {
    std::vector cards{1, 2, 3};
    Shuffle(cards);
    ++orders[cards];
  }
  // Each of the six orders is expected 1000 times with a standard deviation of about 29, so the
  // bounds lie some four deviations away.
  EXPECT_THAT(orders, AllOf(SizeIs(6), Each(Pair(_, AllOf(Gt(880), Lt(1120))))));

  const std::vector hand{4, 4, 7};
  EXPECT_THAT(RandomNumberOfCards(hand, 9), UnorderedElementsAreArray(hand));
  EXPECT_THAT(RandomNumberOfCards(hand, 2), AllOf(SizeIs(2), IsSubsetOf(hand)));
  EXPECT_THAT(RandomNumberOfCards(hand, -1), IsEmpty());
  EXPECT_THROW(GetRandomItem(std::vector<int>{}), std::out_of_range);
}

TEST(SmallDictionaries, ReadTheFirstOfEqualKeysAndFallBack) {
  SerializableDictionary<std::string, int> shirts{{"keeper", 1}};
  EXPECT_EQ(shirts["striker"], 0);
  shirts.Set("striker", 9);
  // Add appends although the key exists. The Set after it changes the first entry from 9 to 10 and
  // leaves the 11 alone.
  shirts.Add("striker", 11);
  shirts.Set("striker", 10);
  EXPECT_THAT(shirts, ElementsAre(Pair("keeper", 1), Pair("striker", 10), Pair("striker", 11)));

  using ExtensionMethods::TryGetValueOrFirst;
  EXPECT_THAT(TryGetValueOrFirst(shirts, "striker"), Pair("striker", 10));
  EXPECT_THAT(TryGetValueOrFirst(shirts, "coach"), Pair("keeper", 1));
  // The first entry has a null value, so a default pair with key 0 comes back instead of key 3.
  EXPECT_THAT(TryGetValueOrFirst(std::map<int, int*>{{3, nullptr}}, 4), Pair(0, nullptr));
}

}  // namespace
}  // namespace marma::testing
