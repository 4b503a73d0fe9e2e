/*
 * Drives small QML scenes through the fixture's player, which finds items by object name and taps,
 * scrolls, types and presses keys. Load must come first, since the player acts on the loaded
 * stage. The tests then look at what the scene received, or at the text of the error that came
 * back.
 */
#include "platform/scene/TouchArea.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

using PlayerTest = SceneTest;

TEST_F(PlayerTest, SaysWhyItCannotTap) {
  // The area called covered and the later sibling lid fill the same 200 by 200 square, and QML
  // stacks later siblings on top. The area called away spans x from -300 to -100, wholly left of
  // the origin.
  Load(R"(Node {
    TouchArea { objectName: "hidden"; width: 200; height: 200; active: false }
    TouchArea { objectName: "away"; x: -300; width: 200; height: 200 }
    Node { objectName: "dead"; y: 300; width: 200; height: 200 }
    TouchArea { objectName: "covered"; width: 200; height: 200 }
    Node { objectName: "lid"; width: 200; height: 200; blocksTouches: true }
  })");
  player.patience = 1s;
  const std::map<std::string, std::string> complaints{{"missing", "There is no missing"},
                                                      {"hidden", "is hidden"},
                                                      {"away", "is out of view"},
                                                      {"dead", "takes no touches"},
                                                      {"covered", "go to lid"}};
  for (const auto& entry : complaints) {
    EXPECT_THAT([&] { player.Tap(entry.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(entry.second)));
  }
}

TEST_F(PlayerTest, ScrollsToARowWithoutTappingOnTheWay) {
  // Thirty rows of 200 fill the content height of 6000 behind a window of 1000. Row 29 starts at
  // 5800 and row 3 at 600, so neither is in view from where the other is reached.
  Load(R"(Node { Flickable {
    y: 400; width: 1000; height: 1000; contentHeight: 6000; clip: true
    Column { Repeater { model: 30; TouchArea { objectName: "row" + index; width: 1000; height: 200 } } }
  } })");
  std::vector<std::string> tapped;
  for (TouchArea* row : stage.Root().FindAll<TouchArea>()) {
    // The row is captured by value because the loop variable moves on. A row touched by accident
    // while scrolling would show up as an extra name.
    row->Tapped.Subscribe(stage, [&, row] { tapped.push_back(row->Name()); });
  }
  for (const char* row : {"row29", "row3"}) {
    player.ScrollTo(row);
    player.Tap(row);
  }
  EXPECT_THAT(tapped, ElementsAre("row29", "row3"));
}

TEST_F(PlayerTest, TypesIntoTheFieldItTapped) {
  Load(R"(Node { TextInput { objectName: "field"; width: 600; height: 130 } })");
  player.Tap("field");
  player.Type("صقر 77");
  // The last character in typing order is the second 7, wherever the mixed right-to-left text
  // displays it.
  player.PressKey(Qt::Key_Backspace);
  EXPECT_EQ(player.TextOf("field"), "صقر 7");
}

TEST_F(PlayerTest, AQmlWarningIsAnError) {
  // The expectation is set before Load because the binding is evaluated while the scene loads.
  ExpectError("nowhere is not defined");
  Load("Node { width: nowhere.width }");
}

}  // namespace
}  // namespace marma::testing
