/*
 * Follows nodes through creation, activation, reparenting, destruction and scene changes, mostly
 * by reading the diary that Probe nodes keep of their hooks. Time moves only when a test steps or
 * waits, so checks made without a step show what must happen at once. The rest covers interface
 * coordinates, column layout, animation clips and the calendar clock.
 */
#include "platform/scene/Animator.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tree.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

class NodeTest : public SceneTest {
 protected:
  // Empties the diary as it reads it, so each check sees just the entries made since the last one.
  static std::vector<std::string> TakeDiary() { return std::exchange(PerRun<Probe::Diary>(), {}); }

  // The child sits below a plain Item and the sleeper starts inactive, so the family shows both
  // how hooks pass through items that are no nodes and how they hold back.
  Probe* LoadFamily() {
    return Load<Probe>(R"(import Marma.SceneTests
      Probe {
        objectName: "parent"; friends: [child, sleeper]
        Item { Probe { id: child; objectName: "child"; friends: [] } }
        Probe { id: sleeper; objectName: "sleeper"; friends: []; active: false }
      })");
  }
};

TEST_F(NodeTest, HooksFollowTheActiveFlagsThroughPlainItems) {
  Probe* parent = LoadFamily();
  EXPECT_EQ(parent->Friends().size(), 2);
  // Children are created before their parent but enabled after it, and the sleeper is created
  // without being enabled. Nothing has started, since no frame has run.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("child created", "sleeper created", "parent created", "parent enabled", "child enabled"));
  player.Wait(1s);
  EXPECT_THAT(TakeDiary(), ElementsAre("parent started", "child started"));
  // One second holds 60 frames and 50 fixed updates.
  EXPECT_EQ(parent->updates, 60);
  EXPECT_EQ(parent->fixedUpdates, 50);

  parent->SetActive(false);
  Get("sleeper").SetActive(true);
  player.Step();
  // The sleeper's own flag is now on, yet it gets no hook while its parent is inactive.
  EXPECT_THAT(TakeDiary(), ElementsAre("parent disabled", "child disabled"));
  EXPECT_EQ(Get<Probe>("child").updates, 60);
  EXPECT_EQ(parent->Find("child", Node::Search::ActiveOnly), nullptr);

  parent->SetActive(true);
  player.Step();
  // Only the sleeper starts here; the other two started before and are merely enabled again.
  EXPECT_THAT(TakeDiary(), ElementsAre("parent enabled", "child enabled", "sleeper enabled", "sleeper started"));
}

TEST_F(NodeTest, BeingInactiveEndsOnlyWhatWasOwnedWhileEnabled) {
  Probe* parent = LoadFamily();
  Event<> event;
  int heard = 0;
  event.Subscribe(parent->WhileEnabled(), [&] { ++heard; });
  // The nap is owned by the node itself and not by its enabled time, so it finishes although the
  // node has been switched off.
  parent->Spawn(parent->Nap());
  event.Raise();
  parent->SetActive(false);
  event.Raise();
  player.Wait(2s);
  EXPECT_EQ(heard, 1);
  EXPECT_THAT(TakeDiary(), Contains("parent woke"));
}

TEST_F(NodeTest, ADestroyedNodeLeavesAtOnceAndIsFreedWithTheFrame) {
  Probe* parent = LoadFamily();
  const Weak<Node> weak = &Get("child");
  // The two pointers part ways: the Weak is empty as soon as the node is destroyed, while the
  // QPointer holds until the object is really deleted, at the next step.
  const QPointer<Node> memory = weak.Get();
  TakeDiary();
  weak->Destroy();
  EXPECT_THAT(TakeDiary(), ElementsAre("child disabled", "child destroyed"));
  EXPECT_FALSE(weak);
  EXPECT_EQ(parent->Children().size(), 1);
  EXPECT_TRUE(memory);
  player.Step();
  EXPECT_FALSE(memory);
}

TEST_F(NodeTest, ACopyOfATemplateIsWiredAndAwakeAtOnce) {
  Probe* parent = Load<Probe>(R"(import Marma.SceneTests
    Probe {
      id: root; objectName: "parent"; height: 40; friends: []
      offspring: Probe {
        objectName: root.objectName + "'s copy"; height: parent.height; friends: [part]
        Node { id: part }
      }
    })");
  TakeDiary();
  // No step runs in between, so the copy's bindings must be settled on return, such as the height
  // of 40 read from its parent.
  EXPECT_EQ(parent->Breed()->Size(), (Vec2{7, 40}));
  EXPECT_THAT(TakeDiary(), ElementsAre("parent's copy created", "parent's copy enabled"));
}

TEST_F(NodeTest, AMissingPartFailsTheLoadAndAFailingHookIsOnlyLogged) {
  EXPECT_THAT([&] { Load("import Marma.SceneTests; Probe {}"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("friends")));
  ExpectError("tripped");
  Probe* probe = Load<Probe>("import Marma.SceneTests; Probe { friends: []; trips: true }");
  player.Step();
  // The probe was updated in spite of the hook that failed.
  EXPECT_EQ(probe->updates, 1);
}

TEST_F(NodeTest, ASceneLoadEndsTheOldScenesTasksAndSparesWhatIsKept) {
  Scenes::Register({"FirstScene", "SecondScene"});
  std::vector<int> loaded;
  Scenes::Loaded().Subscribe(stage, [&](const SceneInfo& scene) { loaded.push_back(scene.index); });
  Await(Scenes::Load(0));
  Probe& first = Get<Probe>("First");
  EXPECT_EQ(first.Size(), ScreenSize());
  // The nap is given to the app's lifetime, so nothing but the scene change can cut it short. The
  // diary then reads "First unwound" and never that it woke, though the wait is long enough for a
  // nap.
  AppLifetime().Spawn(first.Nap());
  const Weak<Node> kept = Load("Node {}");
  const Weak<Node> dropped = Load("Node {}");
  KeepAcrossScenes(*kept);

  TakeDiary();
  Await(Scenes::Load("SecondScene"));
  player.Wait(2s);
  EXPECT_THAT(TakeDiary(), ElementsAre("First started", "First disabled", "First destroyed", "First unwound",
                                       "Second created", "Second enabled", "Second started"));
  EXPECT_THAT(loaded, ElementsAre(0, 1));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_THROW(Scenes::Request("Nowhere"), std::out_of_range);
}

TEST_F(NodeTest, AnInterfacePoseLiesOnTopOfAnchorsWithYUp) {
  Load(R"(Node {
    anchors.fill: parent
    Node { objectName: "box"; width: 200; height: 100; anchors.bottom: parent.bottom }
    Node { objectName: "shelf"; x: 500; y: 300; width: 400; height: 400; uniformScale: 2 }
  })");
  Node& box = Get("box");
  const auto expectAt = [&](Vec3 point) { EXPECT_LT((box.Position() - point).Length(), 0.01f); };
  // The box is 200 by 100 in the bottom left corner, so its centre is at (100, 50), counted
  // upwards.
  expectAt({100, 50});
  EXPECT_TRUE(ExtensionMethods::IsFullyVisibleFrom(box));

  box.SetLocalPosition({-30, 40});
  expectAt({70, 90});
  // With its centre at (70, 90) the box spans -30 to 170 across, which puts its two left corners
  // off the screen; moving it 30 to the right would bring them back.
  EXPECT_EQ(ExtensionMethods::CountCornersVisibleFrom(box), 2);
  EXPECT_EQ(ExtensionMethods::GetGUIElementOffset(box), (Vec3{30, 0, 0}));

  box.SetLocalRotation({0, 0, 90});
  // A quarter turn takes the lower left corner from (-100, -50) to (50, -100) around the centre,
  // hence (120, -10).
  EXPECT_EQ(ExtensionMethods::ScreenCorners(box)[0], (Vec2{120, -10}));
  box.SetParent(&Get("shelf"));
  expectAt({70, 90});
}

TEST_F(NodeTest, LayoutsFollowSiblingOrderWithoutAFrame) {
  Node* root = Load(R"(Node { Column {
    Node { objectName: "row0"; width: 9; height: 10 }
    Node { objectName: "row1"; width: 9; height: 10 }
    Node { objectName: "row2"; width: 9; height: 10 }
  } })");
  Get("row2").SetAsFirstSibling();
  Get("row0").Destroy();
  UpdateLayout(*root);
  // The destroyed row takes up no room even before the next frame.
  EXPECT_EQ(Get("row2").y(), 0);
  EXPECT_EQ(Get("row1").y(), 10);
}

TEST_F(NodeTest, ClipsAndQtsTimersFollowTheFrameClock) {
  auto* animator = Load<Animator>(R"(Animator {
    id: root
    x: slide.progress * 100
    clips: [
      Clip { id: slide; name: "Slide"; length: 2 },
      Clip { name: "Drop"; length: 10; NumberAnimation { target: root; property: "y"; to: 100; duration: 10000 } }
    ]
    Timer { interval: 30000; running: true; onTriggered: root.width = 1 }
  })");
  EXPECT_EQ(animator->Length("Slide"), 2s);
  EXPECT_EQ(animator->Length("Other"), std::nullopt);
  animator->Play("Slide");
  player.Wait(1s);
  EXPECT_NEAR(animator->x(), 50, 0.01);
  animator->Play("Drop");
  player.Wait(5s);
  // Starting "Drop" leaves x where "Slide" had brought it after 1 of its 2 seconds.
  EXPECT_NEAR(animator->x(), 50, 0.01);
  EXPECT_NEAR(animator->y(), 50, 1);
  player.Wait(23s);
  // The waits add up to 29 seconds here, just short of the timer's 30, and to 31 after the next
  // one.
  EXPECT_EQ(animator->width(), 0);
  player.Wait(2s);
  EXPECT_EQ(animator->width(), 1);
}

TEST_F(NodeTest, InRealTimeTheCalendarCatchesUpAfterTheMachineSlept) {
  // Rounding down keeps `awoke` from lying ahead of the system clock.
  const auto awoke = std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
  Clock::SetUtcNow(awoke - 8h);
  const Lifetime run;
  // Subscribed before Run, which goes on until Quit: the first update ends it, so the eight hours
  // must be made up by then.
  Runtime::Current().Update.Subscribe(run, [] { Stage::Current().Quit(); });
  Stage::Current().Run();
  EXPECT_GE(Clock::UtcNow(), awoke);
}

}  // namespace
}  // namespace marma::testing
