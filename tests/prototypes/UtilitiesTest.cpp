/*
 * Checks prototype code that needs no scene: two priority queues, the report of a finished match,
 * and the saving and loading of card sets. The heap is compared with a standard sorted set through
 * thousands of random steps. The file tests share one SaveManager between the test and the card
 * manager, so what one writes the other can read back or fail on.
 */
#include "foundation/prototypes/PriorityQueue.h"
#include "menus/prototypes/cardsets/CardManager.h"
#include "menus/prototypes/cardsets/CardSet.h"
#include "platform/core/Paths.h"
#include "platform/device/UserFolders.h"
#include "rules/prototypes/PlayerMatchRecord.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

TEST(PriorityQueue, TheLowestComesOutFirstAndAnEqualOneDoesNotDisplaceIt) {
  PriorityQueue<std::string, int> queue(0);
  queue.Insert("five", 5);
  queue.Insert("first three", 3);
  queue.Insert("second three", 3);
  EXPECT_EQ(queue.Top(), "first three");
  EXPECT_EQ(queue.Count(), 3u);
  // Both threes leave before the five, in the order in which they went in. Once the queue is
  // empty, Pop throws.
  for (const char* expected : {"first three", "second three", "five"}) EXPECT_EQ(queue.Pop(), expected);
  EXPECT_THROW(queue.Pop(), std::out_of_range);
}

TEST(FibonacciHeap, AgreesWithASortedSetThroughRandomWork) {
  using Heap = FibonacciHeap<int, int>;
  Heap first(-1);
  Heap second(-1);
  // Maps each id to its node in the heap. The pointers are used long after the union and after
  // many removals, so the heap must not move its nodes.
  std::map<int, Heap::Node*> nodes;
  std::set<std::pair<int, int>> expected;
  // A fixed seed makes a failing run repeatable.
  Random random(7);
  const auto insert = [&](Heap& into, int id) {
    nodes[id] = &into.Insert(id, random.Range(0, 1000));
    expected.emplace(nodes[id]->Key(), id);
  };
  // Odd ids go to the first heap and even ones to the second, 100 each, so the union joins two
  // filled heaps.
  for (int id = 0; id < 200; ++id) insert(id % 2 ? first : second, id);
  Heap heap = Heap::Union(std::move(first), std::move(second));

  for (int id = 200; id < 5000; ++id) {
    insert(heap, id);
    Heap::Node* node = std::next(nodes.begin(), random.Range(0, static_cast<int>(nodes.size())))->second;
    // Raising a key is refused and must leave the node unchanged, since its old key is read again
    // in the next step.
    EXPECT_THROW(heap.DecreaseKey(*node, node->Key() + 1), std::invalid_argument);
    // The set is sorted by key, so the old pair has to be taken out before the key changes.
    expected.erase({node->Key(), node->Data()});
    if (id % 5 == 0) {
      // The id is read from the node and dropped from the map first, because the node must not be
      // used after Delete.
      nodes.erase(node->Data());
      heap.Delete(*node);
    } else {
      heap.DecreaseKey(*node, random.Range(0, node->Key() + 1));
      expected.emplace(node->Key(), node->Data());
    }
    // The heap cannot be empty here: it starts with 200 entries, and in ten rounds it gains ten
    // and loses at most seven.
    const int lowest = heap.Min()->Key();
    ASSERT_EQ(lowest, expected.begin()->first);
    if (id % 2 == 0) {
      const int removed = *heap.RemoveMin();
      // Several entries may share the lowest key and the heap may return any of them, so the check
      // is that this pair was present, not that it was the first.
      ASSERT_EQ(expected.erase({lowest, removed}), 1u);
      nodes.erase(removed);
    }
    ASSERT_EQ(heap.Size(), expected.size());
  }
  heap.Clear();
  EXPECT_EQ(heap.RemoveMin(), std::nullopt);
}

TEST(PlayerMatchRecord, ItsReportListsAnswersAndCardsAndLeavesOutTheOpponent) {
  PlayerMatchRecord record{.playerId = "p1", .playerGoals = 2, .opponentGoals = 1, .points = 30, .currency = 5};
  record.cards.Add(7, 2);
  // The second question has no answer and is reported as -1, which keeps it apart from answer 0.
  // The opponent's goals do not appear in the report at all.
  record.questions = {{"q1", 0}, {"q2"}};
  EXPECT_EQ(record.ConvertToObject().Dump(),
            R"({"id":"p1","question":[{"id":"q1","answer":0},{"id":"q2","answer":-1}],)"
            R"("cards":[{"card":"7","count":2}],"points":30,"playerGoals":2,"currency":5})");
}

class CardFiles : public RuntimeTest {
 protected:
  // Must stay above the card manager, which is built from it.
  SaveManager files;
  CardManager cards{files};
};

TEST_F(CardFiles, ARecordIsKeptInsideTheDataFolder) {
  EXPECT_TRUE(files.Load<std::vector<int>>("Scores").empty());
  // Set up only for the second load: a missing list quietly reads as empty, while a missing number
  // gives 0 and logs an error.
  ExpectError("File not found: ");
  EXPECT_EQ(files.Load<int>("Scores"), 0);

  files.Save(std::vector{3, 1}, "Scores");
  EXPECT_TRUE(files.CheckIfExists("Scores"));
  EXPECT_THAT(files.Load<std::vector<int>>("Scores"), ElementsAre(3, 1));

  // A name that climbs out of the folder or starts at the root is refused for writing and for
  // reading alike.
  for (const char* name : {"../Scores", "/tmp/Scores"}) {
    EXPECT_THROW(files.Save(1, name), std::invalid_argument);
    EXPECT_THROW(files.Load<int>(name), std::invalid_argument);
  }
}

TEST_F(CardFiles, SetsAreSavedAndNeverOutgrowADeckWhileTheCollectionStaysTheStarterOne) {
  // An empty collection is saved on purpose. The manager must still come up with the starter
  // cards.
  files.Save(CardsCollectionSerialized{}, "CardsCollection");
  Await(cards.DelayThenInstantiate());
  EXPECT_THAT(std::vector(cards.Collection().begin(), cards.Collection().end()),
              ElementsAre(Pair(1, 20), Pair(2, 7), Pair(3, 5), Pair(4, 10)));

  EXPECT_TRUE(cards.AddCardToSet(3, 14, 1));
  // 14+3 = 17 would exceed the deck limit of 16, so nothing is added and the file below still says
  // 14.
  EXPECT_FALSE(cards.AddCardToSet(2, 3, 1));
  EXPECT_THROW(cards.AddCardToSet(2, 1, 9), std::out_of_range);
  EXPECT_EQ(ReadFile(UserFolders::Data() / "CardSets.json"),
            R"({"Sets":[{"CardSetId":"0","Cards":[]},{"CardSetId":"1","Cards":[{"Id":"3","Count":"14"}]},)"
            R"({"CardSetId":"2","Cards":[]}]})");

  // A second manager stands for the next start of the game and can know the 14 copies only from
  // the file.
  CardManager nextRun(files);
  nextRun.GetCollectionFromServer();
  EXPECT_EQ(nextRun.GetSetByIndex(1).Count(), 14);
}

TEST_F(CardFiles, ADamagedFileFailsTheLoad) {
  // The first text has an id that is not a number, the second uses the same id twice.
  for (const char* sets : {R"([{"CardSetId":"one"}])", R"([{"CardSetId":"0"},{"CardSetId":"0"}])"}) {
    files.Save(Json::Object({{"Sets", Json::Parse(sets)}}), "CardSets");
    EXPECT_THROW(CardManager(files).GetCollectionFromServer(), std::invalid_argument) << sets;
  }
}

TEST_F(CardFiles, TheFirstModelReadsTheSameFileAndAddsOneCopyAtATime) {
  CardSetCollection collection;
  collection.UpdateSetsCollection(files.Load<DeSerialize_SetCollection>("CardSets").ToSetCollection());
  EXPECT_EQ(collection.GetCardSetByID(2).MaxDeckSize(), 16);

  CardSet& set = collection.CreateCardSet();
  EXPECT_EQ(set.GetSetID(), 3);
  // The 3 is the most copies allowed of one card, so the fourth 7 is ignored. Removing the only 8
  // drops its entry instead of leaving a count of 0.
  for (const int card : {7, 7, 7, 7, 8}) set.AddCard(card, 3);
  set.RemoveCard(8);

  // The dictionary is split into two lists matched by position, card 7 with count 3, and must come
  // back unchanged.
  const auto lists = DicSerializer<int, int>::From(set.SerializableCollection());
  EXPECT_EQ(ToJson(lists), R"({"Cards":[7],"Count":[3]})");
  EXPECT_TRUE(lists.ToDictionary() == set.SerializableCollection());
}

}  // namespace
}  // namespace marma::testing
