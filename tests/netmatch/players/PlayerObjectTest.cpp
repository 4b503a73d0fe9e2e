/*
 * Puts two player objects, one for each side, on a fake link and checks both the bytes that go out
 * and what a scripted view is told to show. Each test first takes a side with HostAGuest or
 * JoinAHost, and Settle then drops whatever the set-up sent and showed, so that later checks see
 * only their own traffic. Outgoing calls are read back off the link, mostly through Captured.
 * Incoming ones are put in with link.Call, and frames are run before the outcome is checked.
 */
#include "netmatch/players/PlayerNetworkObject.h"
#include "tests/netmatch/players/PeerFuzzer.h"
#include "tests/support/Testing.h"
#include "tests/support/net/FakeLink.h"
#include "tests/support/net/ScriptedView.h"

namespace marma::testing {
namespace {

using Ids = std::vector<int>;

// Each object id is one more than the id of the player who owns the object, so the two must not be
// mixed up: object 2 belongs to player 1.
constexpr ObjectId kHostObject = 1, kGuestObject = 2;
// A question that parses, unlike the "[" that NothingOutOfRangeReachesTheView sends.
const std::string kQuestion = R"({"answer":["a","b","c"]})";

class PlayerObjectTest : public RuntimeTest {
 protected:
  PlayerObjectTest() {
    host.SetView(view);
    guest.SetView(view);
  }

  // The second has to run before the clearing, or traffic still under way from the set-up would
  // turn up among the results of the test.
  void Settle() {
    RunFor(1s);
    view.shown.clear();
    link.TakeSent();
  }

  /// The one call that was sent, as its id and its arguments in hexadecimal.
  std::string Captured() {
    // Taking the messages empties the link, so each call counts only what was sent since the last
    // one. Any number but one comes back as text such as "0 messages", which a test may expect.
    const auto sent = link.TakeSent();
    if (sent.size() != 1) return fmt::format("{0} messages", sent.size());
    Wire wire = Wire::Reading(sent[0]);
    ObjectId object = 0;
    CallId call = 0;
    // The wire is read from front to back, so the kind and both ids must be taken in this order
    // before Rest is the arguments alone.
    ReadKind(wire);
    wire(object, call);
    // The format applies to each byte, giving two digits without gaps. A call without arguments
    // ends in the space after its id.
    return fmt::format("{0} {1:02x}", call, fmt::join(wire.Rest(), ""));
  }

  FakeLink link;
  ScriptedView view;
  PlayerNetworkObject host{{.id = kHostObject, .owner = 0}};
  PlayerNetworkObject guest{{.id = kGuestObject, .owner = 1}};
};

// Keeps the first space, after the call id, and removes the others, which only group the digits
// for the reader: "629695633 01 01" becomes "629695633 0101". The text must contain a space.
std::string Golden(std::string text) {
  text.erase(std::remove(text.begin() + text.find(' ') + 1, text.end(), ' '), text.end());
  return text;
}

// A changed id, or a changed order or width of an argument, fails here even if sender and receiver
// in this program still agree with each other.
TEST_F(PlayerObjectTest, EveryCommandHasItsFixedIdAndBytes) {
  link.HostAGuest();
  Settle();
  const AddCardsToHandRequest cards{1, {100}, {1, 2, 3}};
  // Numbers in a list take four bytes, lowest first: the count 3, then 1, 2 and 3.
  const std::string graveyard = "03000000 01000000 02000000 03000000";
  // After the leading 01 come 1, a list of one that holds 100 (0x64), and the list above. Lists
  // inside a record have no leading 01 of their own, while those passed as arguments do, as in
  // DiscardFromHand.
  const std::string cardBytes = "01 01000000 01000000 64000000" + graveyard;
  // Two lists of two: the integer -1 is ffffffff, and the float -1 is 000080bf.
  const std::string noAnswers = "02000000 ffffffff ffffffff 02000000 000080bf 000080bf";
  // An int that is an argument of its own is packed instead: 1 is 11, -1 is 09 and 100 is 4206.
  const std::pair<std::function<void()>, std::string> commands[] = {
      {[&] {
         guest.CreateDeck({1, 200});
       },
       "3867057158 01 02000000 01000000 c8000000"},
      {[&] {
         guest.DiscardFromHand({1, 2, 3}, {5});
       },
       "1318066994 01" + graveyard + "01 01000000 05000000"},
      {[&] {
         guest.DiscardFromField({1, 2, 3}, {5}, {2}, true);
       },
       "3843727620 01" + graveyard + "01 01000000 05000000 01 01000000 02000000 01"},
      {[&] { guest.DrawCard(cards, false); }, "2076238942 " + cardBytes + "00"},
      {[&] { guest.TakeCard(cards); }, "1505394052 " + cardBytes},
      {[&] { guest.CopyCard(cards); }, "4138168030 " + cardBytes},
      {[&] { guest.ReturnFromHand({}); }, "1563998322 01 00000000"},
      {[&] { guest.SummonCard(100, true, 1); }, "2914045545 4206 01 11"},
      {[&] {
         guest.MoveCard({3, 0, 2});
       },
       "2695529347 01 03000000 00000000 02000000"},
      {[&] {
         guest.ActivateCard({3, 1, true, true, {1, eMatchItems::ScoreBoard}});
       },
       "3787274060 01 03000000 01000000 01 01 01000000 04000000"},
      {[&] { guest.AnswerQuestion(1, -1, 2.5f); }, "3769250852 11 09 00002040"},
      {[&] { guest.TossCoin(true); }, "904740798 01"},
      {[&] { guest.ShowQuestionResult(0, true); }, "629695633 01 01"},
      {[&] { guest.StartNewTurn(1); }, "3487365583 11"},
      {[&] { guest.ShowAndUpdateScore({}); },
       "3599315519 01 02000000 00000000 00000000" + noAnswers + "00000000 ffffffff"},
      {[&] {
         guest.RevealCard({-1, 3}, {0, 0});
       },
       "4230340993 01 02000000 ffffffff 03000000 01 02000000 00000000 00000000"},
      {[&] {
         (void)guest.ChooseCardFromHand({{{3, 2, CardPlayState::Playable}}, true}, true);
       },
       "1648821430 01 01000000 03000000 02000000 02000000 01 01"},
      {[&] {
         (void)guest.ChooseCardFromChoices({{3}, {1, eMatchItems::Hand}, eChooseCardReason::Copy}, false);
       },
       "2241056017 01 01000000 03000000 01000000 01000000 03000000 00"},
      {[&] { (void)guest.ChooseFromChoices(eChoiceType::Teams, {4}, false); },
       "4226427930 01000000 01 01000000 04000000 00"},
      {[&] {
         (void)guest.ShowQuestionAndGetAnswer({"{}", 10, 1, {}, 3, 2}, true);
       },
       "2950936346 01 02000000 7b007d00 0a000000 01000000 00000000 03000000 02000000 01"},
  };
  // No frame runs between a command and its check, so every call must leave at once, including the
  // last four, whose replies nobody awaits.
  for (const auto& [command, bytes] : commands) {
    command();
    EXPECT_EQ(Captured(), Golden(bytes));
  }
  guest.ShowMatchResults({}, {{}});
  EXPECT_THAT(Captured(), AllOf(StartsWith("2487042856 01"), EndsWith("000080bf000080bf")));

  // Both must throw before anything is sent, which the empty link then shows.
  EXPECT_THROW(guest.DiscardFromDeck({}, {}), std::logic_error);
  EXPECT_THROW(guest.RecoverCard({}), std::logic_error);
  EXPECT_THAT(link.TakeSent(), IsEmpty());
}

TEST_F(PlayerObjectTest, OnlyTheOwnerRepliesAndOnlyItSeesTheQuestion) {
  link.JoinAHost();
  view.ViewAssignHandler(1);
  view.answer = {2, 0.5f};
  Settle();
  const ChooseCardFromHandRequest hand{{{1, 1, CardPlayState::Playable}}};
  const ChooseCardFromChoicesRequest offer{{1}};
  const ShowQuestionRequest question{kQuestion, 10, 1, {}, 3, 0};
  const std::pair<std::function<void(ObjectId)>, std::string> requests[] = {
      {[&](ObjectId object) { link.Call(object, 1648821430, hand, true); }, "729386377 11"},
      {[&](ObjectId object) { link.Call(object, 2241056017, offer, false); }, "2822633084 11"},
      {[&](ObjectId object) { link.Call(object, 4226427930, eChoiceType::Teams, Ids{0}, false); }, "3933475256 01"},
      {[&](ObjectId object) { link.Call(object, 2950936346, question, true); }, "4077244037 21 0000003f"},
  };
  // This device is the guest and owns only the second object. Captured demands exactly one message
  // for the two requests, so a reply on behalf of the host's object would read "2 messages".
  for (const auto& [request, reply] : requests) {
    request(kHostObject);
    request(kGuestObject);
    RunFor(1s);
    EXPECT_EQ(Captured(), Golden(reply));
  }
  // The other player's card choice is shown here, but the question put to that player is not.
  EXPECT_THAT(view.shown, AllOf(Contains("ChooseCard 0"), Contains("Question 1"), Not(Contains("Question 0"))));
}

// Of the seven calls four are shown: the turn and the reveal once each although both objects are
// told, and two of the three answers.
TEST_F(PlayerObjectTest, TheHostShowsEachStepOnceAndHidesAnAnswerThatCannotWinOnSpeed) {
  link.HostAGuest();
  Settle();
  for (auto* player : {&host, &guest}) {
    player->StartNewTurn(3);
    player->RevealCard({kNone, 7}, {0, 0});
    player->AnswerQuestion(player->PlayerId(), kCorrectAnswer, kNoTime);
  }
  guest.AnswerQuestion(1, kCorrectAnswer, 4);
  RunFor(1s);
  EXPECT_THAT(view.shown, ElementsAre("Turn 3", "Reveal 1", "Answer 0", "Answer 1"));
}

TEST_F(PlayerObjectTest, TheHostTakesOneReplyForEachRequest) {
  link.HostAGuest();
  link.Call(kGuestObject, 4077244037, 0, 0.f);  // Before the question.
  Settle();

  const auto answer = guest.ShowQuestionAndGetAnswer({kQuestion, 10, 1, {}, 3, 0}, true);
  RunFor(1s);
  EXPECT_FALSE(answer.IsDone());
  // The first reply counts, with its time brought down from 1e30 to 600. The second comes too late
  // to change the result.
  link.Call(kGuestObject, 4077244037, 2, 1e30f);
  link.Call(kGuestObject, 4077244037, 0, 1.f);
  RunFor(1s);
  EXPECT_EQ(answer.Result(), (InputResult{2, 600}));

  // Even a reply that no view gives ends the wait; the rules then put it right.
  const auto card = guest.ChooseCardFromHand({}, true);
  const auto option = guest.ChooseFromChoices(eChoiceType::Teams, {4}, false);
  link.Call(kGuestObject, 729386377, -2);
  link.Call(kGuestObject, 3933475256, -1);
  RunFor(1s);
  EXPECT_TRUE(card.IsDone() && option.IsDone());

  // The peer does not own the host's object, so its reply there is ignored and the host's own view
  // decides. The 6 s outlast the time of 5 in the view's answer.
  view.answer.resultTime = 5;
  const auto own = host.ShowQuestionAndGetAnswer({kQuestion, 10, 1, {}, 3, 0}, true);
  link.Call(kHostObject, 4077244037, 1, 1.f);
  RunFor(6s);
  EXPECT_EQ(own.Result(), view.answer);
}

TEST_F(PlayerObjectTest, ATurnEndedWithoutACardIsToldToEveryDeviceAtOnce) {
  link.HostAGuest();
  Settle();
  const ChooseCardFromHandRequest hand{{{3, 1, CardPlayState::Playable}}, true};
  // A played card shows when the rules summon it; none, or one that may not be played, is told as soon as it comes.
  const std::pair<int, std::string> replies[] = {{3, "0 messages"}, {kNone, "1792344671 "}, {9, "1792344671 "}};
  for (const auto& [reply, sent] : replies) {
    SCOPED_TRACE(reply);
    const auto card = guest.ChooseCardFromHand(hand, true);
    // Drops the request itself, so that Captured counts only what the reply brings about.
    link.TakeSent();
    link.Call(kGuestObject, 729386377, reply);
    RunFor(1s);
    // The reply is handed on as it came, even the 9 that was not in the hand.
    EXPECT_EQ(card.Result().result, reply);
    EXPECT_EQ(Captured(), Golden(sent));
  }
  EXPECT_THAT(view.shown, Contains("NoCard 1").Times(2));
}

TEST_F(PlayerObjectTest, NothingOutOfRangeReachesTheView) {
  link.JoinAHost();
  Settle();
  link.Call(kGuestObject, 3867057158, Ids{1, 37});
  link.Call(kGuestObject, 3867057158, Ids(500, 1));
  // Two numbers where DiscardFromHand sends three.
  link.Call(kGuestObject, 1318066994, Ids{1, 2}, Ids{1});
  // The second and third lists differ in length.
  link.Call(kGuestObject, 3843727620, ClassCounts{}, Ids{1, 2}, Ids{0}, false);
  link.Call(kGuestObject, 2076238942, AddCardsToHandRequest{2, {1}}, false);
  link.Call(kGuestObject, 2914045545, 1, true, 3);
  link.Call(kGuestObject, 3787274060, ActivateCardRequest{1, 0, true, true, {2}});
  // A NaN compares false with every bound, so a check that only looks for too small or too large
  // would let it through.
  link.Call(kGuestObject, 3769250852, 0, 1, std::nanf(""));
  link.Call(kGuestObject, 629695633, 2, false);
  link.Call(kGuestObject, 4230340993, Ids{1, 1, 1}, Ids{0, 0, 0});
  link.Call(kGuestObject, 2241056017, ChooseCardFromChoicesRequest{}, false);
  link.Call(kGuestObject, 2950936346, ShowQuestionRequest{"[", 10, 1, {}, 3, 0}, true);
  link.Call(kGuestObject, 2487042856, std::string("{}"), std::vector<MatchTurnResult>{});
  // The one good call comes last, and shows that the device still listens after all the bad ones.
  link.Call(kGuestObject, 904740798, true);
  RunFor(1s);
  EXPECT_THAT(view.shown, ElementsAre("Coin 1"));
}

TEST(PeerFuzzer, RandomBytesAreDroppedAndNothingElseHappens) {
  Random random(6);
  for (int run = 0; run < 300; ++run) {
    Bytes input(400);
    // Mostly small numbers, as in real messages.
    for (auto& byte : input) byte = random.Range(0, random.Range(0, 3) ? 4 : 80);
    // An error in the log aborts the process, so reaching the end of the loop is itself the main
    // check.
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  EXPECT_TRUE(WasLogged("Dropped a message") && WasLogged("[View]"));
}

}  // namespace
}  // namespace marma::testing
