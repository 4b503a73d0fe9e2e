/*
 * Builds small boards of cards from markup and taps at projected points to learn which card is
 * really on top or under the finger. Taps are gathered in `tapped` by the name of the collider's
 * parent, so most checks compare that list with the order expected. The tests move, hide, restack
 * and reparent cards between taps, because a stale position or order shows up as a tap on the
 * wrong card. Snapshots cover the effects that a tap cannot see.
 */
#include "platform/scene/Particles.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Tree.h"
#include "platform/scene/World.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

// The distance itself must be under 0.01, for two-part and three-part vectors alike; the float
// transforms are too inexact for equality.
MATCHER_P(IsNear, expected, "") {
  return (arg - expected).Length() < 0.01f;
}

class BoardTest : public SceneTest {
 protected:
  // Puts `things` inside the World and `interface` after it, hence over the board. Only colliders
  // present at this moment are subscribed; a test that adds a card later must subscribe to it
  // itself. The camera stands at z -12, so a point at z 0 is 12 units away.
  void LoadBoard(const std::string& things, const std::string& interface = {}) {
    Load(R"(import Marma.SceneTests
      Node {
        anchors.fill: parent
        World {
          anchors.fill: parent
          camera: Camera { localPosition: "0,0,-12" }
          )" +
         things + "\n}\n" + interface + "}");
    for (Collider* collider : stage.Root().FindAll<Collider>()) {
      collider->Touch().Tapped.Subscribe(stage, [this, collider] { tapped.push_back(collider->Parent()->Name()); });
    }
  }

  // The camera is looked up on each call, so the point follows whatever the test has just done to
  // it.
  static Vec2 OnScreen(Vec3 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint).XY(); }

  std::vector<std::string> tapped;
};

TEST_F(BoardTest, ATapHitsACardTiltedInPerspective) {
  LoadBoard(R"(TestCard { objectName: "card"; localPosition: "0.2,2,-4"; localRotation: "55,25,20" })");
  const auto& card = Get<WorldNode>("card");
  // The card reaches 1 and 1.4 from its centre. Going 3% beyond a corner, to (1.03, 1.442), must
  // miss, and 3% short of it, (0.97, 1.358), must hit, so a hit test that ignored perspective
  // would be caught.
  for (const Vec3 corner : {Vec3{1, 1.4f}, Vec3{-1, 1.4f}, Vec3{1, -1.4f}, Vec3{-1, -1.4f}}) {
    tapped.clear();
    player.TapAt(OnScreen(card.ToWorld(corner * 1.03f)));
    EXPECT_THAT(tapped, IsEmpty());
    player.TapAt(OnScreen(card.ToWorld(corner * 0.97f)));
    EXPECT_THAT(tapped, ElementsAre("card"));
  }
}

// The board works out again only what has changed since the last frame: each of these must reach the card.
TEST_F(BoardTest, ACardFollowsWhateverMovesItFromFrameToFrame) {
  LoadBoard(R"(
    WorldNode { objectName: "holder"; TestCard { objectName: "card"; localRotation: "20,10,0" } }
    WorldNode { objectName: "other"; localPosition: "0,1,1"; localRotation: "0,0,40" })");
  auto& card = Get<WorldNode>("card");
  auto& holder = Get<WorldNode>("holder");
  Camera& camera = *Camera::Main();
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"the holder moves",
       [&] {
         holder.SetLocalPosition({1.5f, -1, 2});
       }},
      {"the holder turns",
       [&] {
         holder.SetLocalRotation({0, 30, 10});
       }},
      {"the holder shrinks",
       [&] {
         holder.SetLocalScale({0.6f, 0.6f, 0.6f});
       }},
      {"the card moves",
       [&] {
         card.SetLocalPosition({-0.5f, 0.5f, 0});
       }},
      {"the card changes hands", [&] { card.SetParent(&Get("other"), Node::Keep::LocalPose); }},
      {"the camera moves",
       [&] {
         camera.SetLocalPosition({0.5f, 0.3f, -11});
       }},
      {"the camera turns",
       [&] {
         camera.SetLocalRotation({5, -5, 0});
       }},
      {"the camera widens", [&] { camera.SetFieldOfView(75); }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    // This tap makes the board work out the card's place before the change, so a value wrongly
    // kept from then shows in the taps that follow. The changes add up, each starting from the
    // pose the last one left.
    player.TapAt(OnScreen(card.ToWorld({0.9f, 1.3f})));
    make();
    for (const Vec3 corner : {Vec3{1, 1.4f}, Vec3{-1, -1.4f}}) {
      tapped.clear();
      player.TapAt(OnScreen(card.ToWorld(corner * 1.03f)));
      EXPECT_THAT(tapped, IsEmpty());
      player.TapAt(OnScreen(card.ToWorld(corner * 0.97f)));
      EXPECT_THAT(tapped, ElementsAre("card"));
    }
  }
}

TEST_F(BoardTest, ATurnedCardShowsItsBack) {
  // With a z scale of 0 the card's transform has no inverse, and the side facing the camera must
  // still be told correctly.
  LoadBoard(R"(TestCard { objectName: "card"; localScale: "1,1,0" })");
  // The sides swap at a quarter turn: 80 degrees still shows the front, while 100 and 180 show the
  // back.
  for (const auto& [turn, front] : {std::pair{Vec3{0, 80, 0}, true}, {{0, -180, 0}, false}, {{100, 0, 0}, false}}) {
    Get("card").SetRotation(turn);
    EXPECT_EQ(player.Sees("card/Front"), front);
    EXPECT_EQ(player.Sees("card/Back"), !front);
  }
}

TEST_F(BoardTest, OrderBeatsDepthAndDepthBeatsTheTree) {
  LoadBoard(R"(
    WorldNode { TestCard { objectName: "near"; localPosition: "0,0,-1" } }
    WorldNode { TestCard { objectName: "far" } })");
  const auto tapMiddle = [&] { player.TapAt(OnScreen({})); };
  tapMiddle();
  Get<WorldNode>("far").SetSortingOrder(1);
  tapMiddle();
  ExtensionMethods::DisableColliders(std::array{&Get("far")});
  tapMiddle();
  Get("near").SetActive(false);
  tapMiddle();
  // Four taps leave three entries. The nearer card wins, then the far one through its sorting
  // order, then the near one once the far collider is off; the last tap finds nobody.
  EXPECT_THAT(tapped, ElementsAre("near", "far", "near"));
  EXPECT_EQ(Collider::At({0, 0}), nullptr);
  Get("near").SetActive(true);
  EXPECT_NE(Collider::At({0.9f, 1.3f}), nullptr);
  // The card is 1 wide to each side, so 0.9 lies on it and 1.1 beside it.
  EXPECT_EQ(Collider::At({1.1f, 0}), nullptr);
}

TEST_F(BoardTest, CardsOnAFlatAreDrawnAsTheyComeGoAndChangePlaces) {
  LoadBoard(R"(Flat {
      objectName: "table"
      width: 100
      height: 100
      TestCard { objectName: "first" }
      TestCard { objectName: "second" } })");
  const auto tapMiddle = [&] { player.TapAt(OnScreen({})); };
  tapMiddle();
  // Moving the second card to the front of the list leaves the first one later in the tree, and so
  // on top.
  Get("second").SetSiblingIndex(0);
  tapMiddle();
  Node* third = Load("import Marma.SceneTests\nTestCard { objectName: \"third\" }", Get<Flat>("table").Body());
  third->Find<Collider>()->Touch().Tapped.Subscribe(stage, [this] { tapped.push_back("third"); });
  tapMiddle();
  third->Destroy();
  tapMiddle();
  // At one depth, the later in the tree is drawn on top and takes the tap.
  EXPECT_THAT(tapped, ElementsAre("second", "first", "third", "first"));
}

// The board keeps what it knows of the nodes that hold the cards, and of the cards' pictures, from frame to frame:
// each change must still reach the screen. Both cards stand at one depth, so the later in the tree is on top.
TEST_F(BoardTest, WhatHoldsTheCardsFadesHidesAndRestacksThem) {
  LoadBoard(R"(
    Node {
      objectName: "holder"
      WorldNode { objectName: "lower"; TestCard { objectName: "under" } }
      Item { objectName: "plain"; WorldNode { TestCard { objectName: "over" } } } })");
  auto& holder = Get("holder");
  const auto opacityOf = [&](const char* card) { return Get(card).Find<Flat>("Front")->Body()->opacity(); };
  // Gives the name of the one card that took a tap in the middle, or "nothing" when none did. The
  // list is cleared first, so earlier rows cannot leak in.
  const auto onTop = [&] {
    tapped.clear();
    player.TapAt(OnScreen({}));
    return tapped.empty() ? std::string("nothing") : tapped.front();
  };
  // The plain item is no Node, so it is hidden through Qt's own visibility and not with SetActive;
  // the board must notice both ways.
  const auto hide = [&](const char* name, bool hidden) { Get<QQuickItem>(name).setVisible(!hidden); };
  Node* added = nullptr;
  // The rows build on each other. Once "lower" has been made the last, "under" stays on top when
  // everything is shown again, and also after the added card has come and gone.
  const std::vector<std::tuple<std::string, std::function<void()>, std::string>> changes{
      {"at first", [] {}, "over"},
      {"the plain item is hidden", [&] { hide("plain", true); }, "under"},
      {"the plain item is shown", [&] { hide("plain", false); }, "over"},
      {"the holder's first is made its last", [&] { Get("lower").SetAsLastSibling(); }, "under"},
      {"the last is hidden", [&] { Get("lower").SetActive(false); }, "over"},
      {"the first is hidden too", [&] { hide("plain", true); }, "nothing"},
      {"both are shown",
       [&] {
         hide("plain", false);
         Get("lower").SetActive(true);
       },
       "under"},
      {"a card is added last",
       [&] {
         added = Load("import Marma.SceneTests\nTestCard { objectName: \"added\" }", &holder);
         added->Find<Collider>()->Touch().Tapped.Subscribe(stage, [this] { tapped.push_back("added"); });
       },
       "added"},
      {"the added card is destroyed", [&] { added->Destroy(); }, "under"},
      {"the holder is hidden", [&] { holder.SetActive(false); }, "nothing"},
      {"the holder is shown", [&] { holder.SetActive(true); }, "under"},
  };
  for (const auto& [change, make, top] : changes) {
    SCOPED_TRACE(change);
    make();
    EXPECT_EQ(onTop(), top);
  }

  for (const auto& [holderAlpha, lowerAlpha, plainAlpha] :
       {std::tuple{0.5f, 1.f, 1.f}, {0.5f, 0.4f, 0.8f}, {1, 1, 1}}) {
    holder.SetAlpha(holderAlpha);
    Get("lower").SetAlpha(lowerAlpha);
    Get<QQuickItem>("plain").setOpacity(plainAlpha);
    player.Step();
    UpdateLayout(stage.Root());
    // Opacities multiply down the tree: 0.5 for the holder and 0.4 for "lower" make 0.2, and the
    // plain item's 0.8 makes 0.4.
    EXPECT_FLOAT_EQ(opacityOf("under"), holderAlpha * lowerAlpha);
    EXPECT_FLOAT_EQ(opacityOf("over"), holderAlpha * plainAlpha);
  }
}

TEST_F(BoardTest, ANewParentKeepsTheWorldPose) {
  LoadBoard(R"(
    Sprite { objectName: "slot"; localPosition: "3,1,2"; localRotation: "10,20,30"; uniformScale: 2 }
    TestCard { objectName: "card"; localPosition: "-1,2,0"; localRotation: "0,30,15" })");
  auto& card = Get<WorldNode>("card");
  const Vec3 corner = card.ToWorld({1, 1.4f});
  // Without a Keep argument the world pose is held, so the local pose must absorb the slot's turn
  // and its scale of 2.
  card.SetParent(&Get("slot"));
  EXPECT_EQ(card.Parent(), &Get("slot"));
  EXPECT_THAT(card.ToWorld({1, 1.4f}), IsNear(corner));
  EXPECT_THAT(card.Rotation(), IsNear(Vec3{0, 30, 15}));
  player.Tap("slot/card");
  // The card leaves the slot before the slot is destroyed, so that it does not go with it, and its
  // first local position must come back.
  card.SetParent(nullptr);
  Get("slot").Destroy();
  player.Tap("card");
  EXPECT_THAT(card.LocalPosition(), IsNear(Vec3{-1, 2, 0}));
  EXPECT_EQ(tapped.size(), 2);
}

TEST_F(BoardTest, TheCameraConvertsBothWays) {
  LoadBoard("");
  Camera& camera = *Camera::Main();
  camera.SetFieldOfView(90);
  // With a 90 degree field the view reaches 12 * tan(45) = 12 units up at a distance of 12, so
  // this point sits on the top edge. The third part of the result is the depth.
  EXPECT_THAT(camera.WorldToScreen({0, 12, 0}), IsNear(Vec3{ScreenSize().x / 2, ScreenSize().y, 12}));
  camera.SetRect({0, 0, 1, 0.5});
  // The camera now fills only the lower half of the screen, so its top edge is at half the
  // screen's height.
  EXPECT_THAT(OnScreen({0, 12, 0}), IsNear(ScreenSize() / 2));
  camera.SetRotation({-20, 10, 5});
  const Vec3 point{1, 2, 3};
  EXPECT_THAT(camera.ScreenToWorld(camera.WorldToScreen(point)), IsNear(point));
  // A screen point alone stands for a whole ray; naming the plane at the point's own z of 3 picks
  // the same point again.
  EXPECT_THAT(camera.ScreenToPlane(OnScreen(point), 3), IsNear(point));
}

TEST_F(BoardTest, APressedColliderKeepsTheFingerOverTheInterface) {
  LoadBoard(R"(TestCard { objectName: "card" })", R"(TouchArea { objectName: "bar"; width: 1284; height: 300 })");
  TouchArea& touch = Get<Collider>().Touch();
  int drags = 0;
  std::vector<bool> overInterface;
  touch.Dragged.Subscribe(stage, [&] { ++drags; });
  // Pressed is heard from the pointer and Released from the card's own touch area, so the second
  // entry exists only if the card kept the finger after it had moved onto the bar.
  for (Event<>* event : {&Pointer::Current().Pressed, &touch.Released}) {
    event->Subscribe(stage, [&] { overInterface.push_back(Pointer::Current().IsOverInterface()); });
  }
  player.Drag("card", "bar");
  EXPECT_GT(drags, 10);
  EXPECT_THAT(overInterface, ElementsAre(false, true));
  EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(BoardTest, AHoleInTheInverseMaskPassesATouch) {
  LoadBoard(R"(TestCard { objectName: "lit" } TestCard { objectName: "dark"; localPosition: "0,4,0" })", R"(
    InverseMask {
      objectName: "shade"; anchors.fill: parent; opacity: 0.7
      Rectangle { anchors.centerIn: parent; width: 460; height: 620; radius: 60 }
    })");
  player.Tap("lit");
  // This point is outside the hole, so the shade takes the tap and "dark" is missing from the list
  // below.
  player.TapAt(OnScreen({0, 4, 0}));
  EXPECT_THAT(tapped, ElementsAre("lit"));
  player.Snap("scene-inverse-mask");

  // The next tap is meant to fail, so the wait is cut short; the error must name the item in the
  // way.
  player.patience = 1s;
  EXPECT_THAT([&] { player.Tap("dark"); }, ThrowsMessage<std::runtime_error>(HasSubstr("shade")));
}

TEST_F(BoardTest, AFanOfCardsIsDrawnWithEveryEffect) {
  LoadBoard(
      R"(
    Sprite { picture: "cosmetics/STADIUM_PLAYGROUND__DEFAULT0"; pixelsPerUnit: 150; localPosition: "0,0,1" }
    Sprite { picture: "fx/card_glow"; tint: "gold"; pixelsPerUnit: 250; localPosition: "2,3.5,0.1" }
    TestCard { localPosition: "2,3.5,0"; localRotation: "0,180,0" }
    TestCard { localPosition: "-2,3.5,-1"; localRotation: "20,50,0"; art: "K2"; pattern: "EpicKnowledge" }
    TestCard { localPosition: "-1.8,0,0"; whole: 0.5 }
    WorldNode {
      localPosition: "0,-3.2,-2"; localRotation: "25,0,0"
      Repeater {
        model: 5
        TestCard {
          objectName: "hand" + index; art: "T" + (index + 1); pattern: "EpicTactical"
          sortingOrder: index
          localPosition: Qt.vector3d((index - 2) * 0.8, -0.12 * (index - 2) ** 2, 0)
          localRotation: Qt.vector3d(0, 0, (2 - index) * 10)
        }
      }
    }
    Trail { objectName: "trail"; startColor: "orange"; endColor: "#00ff0000"; time: 0.5; sortingOrder: 9
      Sprite { picture: "icons/ball"; pixelsPerUnit: 200; sortingOrder: 10 }
    }
    Flat { localPosition: "0,2,-1"; Particles { picture: "fx/star"; tint: "gold"; burst: 40; speed: 250 } })",
      R"(Mask { x: 540; y: 60; width: 200; height: 200; picture: "fx/star"; Rectangle { anchors.fill: parent; color: "red" } })");
  // The trail's node is moved a little before every step, along a sine curve, so that there is a
  // path to draw.
  for (float step = 0; step < 24; ++step) {
    Get("trail").SetPosition({step / 10, std::sin(step / 6), 0});
    player.Step();
  }
  player.Snap("scene-fan");
  EXPECT_EQ(Get<Particles>().Count(), 40);
  // The cards stand 0.8 apart and are 2 wide, so each covers the middle of the one before it. A
  // tap must land on the part left showing to reach the card by name.
  for (int card = 0; card < 5; ++card) player.Tap("hand" + std::to_string(card));
  EXPECT_THAT(tapped, ElementsAre("hand0", "hand1", "hand2", "hand3", "hand4"));
  player.Wait(2s);
  // All 40 particles were alive at the snapshot; two seconds later none may be left.
  EXPECT_EQ(Get<Particles>().Count(), 0);
}

}  // namespace
}  // namespace marma::testing
