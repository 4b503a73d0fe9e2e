/*
 * Loads small QML snippets into a test scene and drives the UI kit's controls as a player would,
 * by taps, drags and typed keys. Show puts a snippet on stage and hands back the node under test,
 * and listeners write what they hear into a shared list, so that a test can compare the exact
 * order of events with what it expects. Layout and text tests read geometry instead. Their numbers
 * follow a right-to-left screen, where the first item sits at the right edge.
 */
#include <QTextLayout>

#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

class Widgets : public SceneTest {
 protected:
  // Puts the kit's import in front of the snippet, so callers write only the control itself. The
  // result is dereferenced at once, so the snippet's root must be a T.
  template <class T = Node>
  T& Show(const std::string& qml) {
    return *Load<T>("import Marma.Ui; " + qml);
  }

  // The returned closure keeps a pointer to the fixture and appends a fixed word when it is
  // called, which turns the order of calls into the order of the list.
  std::function<void()> Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }

  Lifetime owner;
  std::vector<std::string> heard;
};

TEST_F(Widgets, ListenersRunInOrderAndMayBeReplacedDuringTheClick) {
  auto& button = Show<Button>("Button {}");
  // AnyTapped is reached through the class, not through this button. Its listener is expected
  // before the button's own ones on both taps.
  Selectable::AnyTapped().Subscribe(owner, [&](Selectable&) { heard.push_back("sound"); });
  button.Clicked.Subscribe(owner, [&] {
    heard.push_back("first");
    // This swaps the listeners while the click is still being handed round. The running click must
    // still reach "second", and from the next tap on "replacement" is the only one of the button's
    // own listeners left.
    button.SetOnClick(owner, Note("replacement"));
  });
  button.Clicked.Subscribe(owner, Note("second"));

  player.Tap(&button);
  player.Tap(&button);
  EXPECT_THAT(heard, ElementsAre("sound", "first", "second", "sound", "replacement"));
}

TEST_F(Widgets, AListenerThatFailsIsLoggedAndTheGameGoesOn) {
  auto& button = Show<Button>("Button {}");
  button.Clicked.Subscribe(owner, [] { throw std::runtime_error("offside"); });
  // The error is announced before the tap because the listener throws during it. The exception
  // must end up in the log and not leave Tap, or the rest of the test would not run.
  ExpectError("offside");
  player.Tap(&button);

  button.SetOnClick(owner, Note("again"));
  player.Tap(&button);
  EXPECT_THAT(heard, ElementsAre("again"));
}

// Both buttons share one place and "Over" comes later in the tree, so it gets the touch first. The
// list shows who received it: nobody while the control or its group is locked, and "Under" once
// the group lets touches through.
TEST_F(Widgets, LockedControlsStopTouchesAndAGroupCanLetThemThrough) {
  auto& screen = Show(R"(Node {
    Button { objectName: "Under" }
    FadeGroup { Button { objectName: "Over" } }
  })");
  auto& over = *screen.Find<Button>("Over");
  auto& group = *screen.Find<FadeGroup>();
  over.Clicked.Subscribe(owner, Note("over"));
  screen.Find<Button>("Under")->Clicked.Subscribe(owner, Note("under"));
  // The point is taken once, while "Over" can still be tapped, and used again after the button is
  // locked.
  const Vec2 middle = player.Aim(&over);

  player.Press(middle);
  // Letting go far away from the button where the press began must not count as a click.
  player.MoveTo({1000, 1000});
  player.Release();
  // A locked button still swallows the touch. If it did not, "under" would be in the list.
  over.SetInteractable(false);
  player.TapAt(middle);
  over.SetInteractable(true);
  group.SetInteractable(false);
  player.TapAt(middle);
  EXPECT_THAT(heard, IsEmpty());

  group.SetInteractable(true);
  player.TapAt(middle);
  // Unlike locking, this takes the group out of the way of touches, so the same point now reaches
  // the button behind it.
  group.SetTakesTouches(false);
  player.TapAt(middle);
  EXPECT_THAT(heard, ElementsAre("over", "under"));
}

TEST_F(Widgets, TheOldToggleGoesOffBeforeTheNewOneComesOn) {
  auto& group = Show<ToggleGroup>(R"(ToggleGroup {
    RowGroup { Toggle { objectName: "A"; isOn: true } Toggle { objectName: "B" } }
  })");
  for (Toggle* toggle : group.Toggles()) {
    toggle->ValueChanged.Subscribe(owner,
                                   [this, toggle](bool on) { heard.push_back(toggle->Name() + (on ? "+" : "-")); });
  }

  player.Tap("B");
  // A second tap on the toggle that is already on must change nothing, since the group does not
  // allow all of them to be off yet.
  player.Tap("B");
  EXPECT_THAT(heard, ElementsAre("A-", "B+"));

  group.setProperty("allowSwitchOff", true);
  player.Tap("B");
  EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(Widgets, ADragScrollsAndNeverTapsWhatIsUnderIt) {
  // The two buttons are 900 and 1100 high, 2000 together in a view of 1000, which leaves 1000 to
  // scroll. A drag of 300 therefore takes the position from 1 to about 0.7, within the tolerance
  // around 0.75.
  auto& view = Show<ScrollView>(R"(ScrollView {
    width: 1200; height: 1000; inertia: false
    ColumnGroup { width: parent.width; stretch: true; Button { objectName: "Row"; height: 900 } Button { height: 1100 } }
  })");
  view.Find<Button>("Row")->Clicked.Subscribe(owner, Note("tap"));
  view.DragBegan.Subscribe(owner, Note("began"));
  view.DragEnded.Subscribe(owner, Note("ended"));
  EXPECT_EQ(view.VerticalPosition(), 1);

  // The view scrolls only vertically, so a sideways drag must neither begin a scroll nor count as
  // a tap, although the finger starts on the row.
  player.DragBy("Row", {300, 0});
  player.DragBy("Row", {0, 300});
  player.Wait(1s);
  EXPECT_NEAR(view.VerticalPosition(), 0.75, 0.08);

  view.SetVerticalPosition(1);
  player.Tap("Row");
  EXPECT_THAT(heard, ElementsAre("began", "ended", "tap"));
}

TEST_F(Widgets, ASidewaysScrollStartsAtTheRightAndStaysThereAsItGrows) {
  auto& view = Show<ScrollView>(R"(ScrollView {
    width: 1000; height: 200; horizontal: true
    RowGroup { Node { width: 600; height: 200 } }
  })");
  // Position gives the centre. A node 600 wide against the right edge of a view 1000 wide spans
  // 400 to 1000, so its centre is at 700.
  const Node& first = *view.Content().Children().front();
  EXPECT_NEAR(first.Position().x, 700, 0.1);

  for (int added = 0; added < 2; ++added) CreateNode<Node>(&view.Content())->SetSize({600, 200});
  EXPECT_EQ(view.HorizontalPosition(), 0);
  EXPECT_NEAR(first.Position().x, 700, 0.1);

  // Three nodes make 1800, which is 800 more than the view. The last one spans -800 to -200 at
  // position 0 and moves by 800 at position 1, so its centre goes from -500 to 300.
  view.SetHorizontalPosition(1);
  EXPECT_NEAR(view.Content().Children().back()->Position().x, 300, 0.1);
}

TEST_F(Widgets, LayoutsFollowSiblingOrderAndCanBeMeasuredAtOnce) {
  auto& row = Show<RowGroup>(R"(RowGroup {
    spacing: 10; padding: 5
    Node { width: 100; height: 50 } Node { width: 200; height: 80 } Node { width: 300; height: 20 }
  })");
  // The list keeps the original order, so items[2] stays the 300 wide node after the siblings are
  // rearranged.
  const std::vector<Node*> items = row.Children();
  const auto lefts = [&] { return std::array{items[0]->x(), items[1]->x(), items[2]->x()}; };
  // The width is 5+100+10+200+10+300+5 = 630 and the height is the tallest item, 80, plus twice
  // the padding. From the right, the first item starts at 630-5-100 = 525. No frame passes between
  // a change and its measurement.
  EXPECT_EQ(row.size(), QSizeF(630, 90));
  EXPECT_THAT(lefts(), ElementsAre(525, 315, 5));

  items[2]->SetAsFirstSibling();
  EXPECT_THAT(lefts(), ElementsAre(215, 5, 325));

  // An inactive item gives up its width and its spacing: 5+300+10+100+5 = 420, and the tallest
  // left is 50, so the height is 60.
  items[1]->SetActive(false);
  EXPECT_EQ(row.size(), QSizeF(420, 60));
  items[0]->Destroy();
  EXPECT_EQ(row.size(), QSizeF(310, 30));
}

TEST_F(Widgets, AGridFillsAsManyColumnsAsFitFromTheRight) {
  auto& grid = Show<GridGroup>("GridGroup { width: 320; spacing: 10; cellSize: Qt.size(100, 200) }");
  for (int added = 0; added < 4; ++added) CreateNode<Node>(&grid);

  // Three cells and two gaps fill 320 exactly, so the fourth cell opens a second row at the right:
  // x = 320-100 = 220 and y = 200+10 = 210. Two rows make 410.
  EXPECT_EQ(grid.height(), 410);
  EXPECT_EQ(grid.Children()[2]->position(), QPointF(0, 0));
  EXPECT_EQ(grid.Children()[3]->position(), QPointF(220, 210));
}

TEST_F(Widgets, ASliderGrowsLeftwardsWithinItsRange) {
  auto& slider = Show<Slider>("Slider { x: 300; minimum: 2; maximum: 4; value: 2 }");
  player.Tap(&slider);
  EXPECT_NEAR(slider.Value(), 3, 0.02);
  // The drag goes well past the left end, so the value has to stop at the maximum of 4.
  player.DragBy(&slider, {-500, 0});
  EXPECT_EQ(slider.Value(), 4);
}

TEST_F(Widgets, ArabicCanBeTypedAndEdited) {
  auto& field = Show<TextField>("TextField { maxLength: 9 }");
  field.TextChanged.Subscribe(owner, [&](std::string text) { heard.push_back(text); });

  player.Tap(&field);
  // These nine characters, counting the space, fill the field. Backspace frees one place, so only
  // the first of the next three letters gets in.
  player.Type("صقر النيب");
  player.PressKey(Qt::Key_Backspace);
  player.Type("لين");
  EXPECT_EQ(field.Text(), "صقر النيل");

  player.PressKey(Qt::Key_Home);
  player.PressKey(Qt::Key_Delete);
  player.Type("ن");
  EXPECT_EQ(heard.back(), "نقر النيل");
}

TEST_F(Widgets, MixedLinesReadRightToLeftWhateverTheyBeginWith) {
  auto& label = Show<Label>("Label {}");
  const std::vector<QStringList> lines{{"3", "أهداف", "FIFA", "في", "2010"}, {"Ali", "سجّل", "25", "هدف"}};
  for (const QStringList& words : lines) {
    label.SetText(FromQt(words.join(' ')));
    QTextLayout layout(label.DirectedText());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Finds the word in the laid out text instead of counting from the start, so extra characters
    // in the directed text do not shift the result.
    const auto xOf = [&](const QString& word, int letter) {
      return line.cursorToX(static_cast<int>(layout.text().indexOf(word)) + letter);
    };

    for (qsizetype i = 1; i < words.size(); ++i) EXPECT_LT(xOf(words[i], 1), xOf(words[i - 1], 1)) << label.Text();
    // Numbers and Latin words keep their own left-to-right order inside the line. The edge after
    // their first character must therefore lie left of the edge after the second.
    const QString& unturned = words.contains("2010") ? words.last() : words.first();
    EXPECT_LT(xOf(unturned, 1), xOf(unturned, 2));
  }
}

// The names carry unclosed direction overrides and isolates, or markup. If an override worked,
// "Ali" would be drawn backwards, and one left open at the end would turn the word that follows.
TEST_F(Widgets, ANameReadsInItsOwnDirectionAndTurnsNothingAfterIt) {
  auto& label = Show<Label>("Label { elides: true }");
  // Each name, and two of its letters in the order in which they are drawn from left to right.
  const std::vector<std::tuple<std::string, QString, QString>> cases{
      {"\u202Eعكس Ali", "A", "l"}, {"\u202Dعلي\u2066", "ل", "ع"}, {"<b>x</b>&amp;", "<", "x"}, {"Ali\u202E", "A", "l"}};
  for (const auto& [name, left, right] : cases) {
    label.SetText(name);
    // A word after the name, as in a line that quotes it: nothing the name holds may turn it.
    QTextLayout layout(label.DirectedText() + " Hassan");
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The edge between a letter and the one after it, which is unambiguous inside one run of letters.
    const auto xAfter = [&](const QString& letter) {
      return line.cursorToX(static_cast<int>(layout.text().indexOf(letter)) + 1);
    };
    EXPECT_LT(xAfter(left), xAfter(right)) << name;
    EXPECT_LT(xAfter("H"), xAfter("s")) << name;
  }
}

TEST_F(Widgets, LongTextStaysInsideItsLabel) {
  for (const std::string bounds : {"", "wrap: true", "height: 120; wrap: true"}) {
    auto& holder = Show("Node { width: 900; Label { width: parent.width; " + bounds + " } }");
    auto& label = *holder.Find<Label>();
    // Narrowing the holder after loading makes the label follow its bound width, so the text has
    // to fit 500 and not the 900 it was created with.
    holder.setWidth(500);
    label.SetText("مين سجّل هدف الفوز في نهائي كأس العالم سنة 2010 قدام هولندا؟");
    const QQuickItem& words = *label.Find<QQuickItem>("Words");
    EXPECT_LE(words.property("contentWidth").toReal(), 500) << bounds;
    EXPECT_LE(words.property("contentHeight").toReal(), label.height()) << bounds;
  }
}

TEST_F(Widgets, LabelsShowMarkupAsItIsUnlessTheyAskForPictures) {
  auto& label = Show<Label>("Label {}");
  label.SetText("<b>علي</b><sprite=0>");
  EXPECT_TRUE(player.Reads("<b>علي</b><sprite=0>"));

  // With pictures on, the sprite tag is no longer read as text, while the bold tags are still
  // shown as typed.
  label.setProperty("inlinePictures", true);
  EXPECT_TRUE(player.Reads("<b>علي</b>"));
  EXPECT_FALSE(player.Reads("sprite"));
}

TEST_F(Widgets, FormatAbbreviatesOnlyALabelThatShowsAnInteger) {
  auto& label = Show<Label>("Label {}");
  for (const auto& [text, shown] : {std::pair{"12345", "12.3K"}, {"12345 هدف", "12345 هدف"}}) {
    label.SetText(text);
    ExtensionMethods::Format(label);
    EXPECT_EQ(label.Text(), shown);
  }
}

TEST_F(Widgets, APictureIsKeptOnlyWhileItsScreenIsOpen) {
  auto& screen = Show(R"(Node {
    PictureView { picture: "icons/ball"; width: 190; height: 190 }
    })");
  const auto& view = *screen.Find<PictureView>();
  const auto painted = [&] {
    // Takes the view's first direct child, whatever its name, as the item that paints. An empty
    // source on it means that nothing is shown.
    const auto* image = view.findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
    return !image->property("source").toUrl().isEmpty();
  };
  EXPECT_TRUE(painted());
  // A screen that closes is disabled, and what its pictures took goes back; it is painted again when it opens.
  screen.SetActive(false);
  EXPECT_FALSE(painted());
  screen.SetActive(true);
  EXPECT_TRUE(painted());
}

TEST_F(Widgets, TheWholeKitLoadsWithoutAWarning) {
  Instantiate("Gallery");
  player.Step();
  player.Snap("kit");
}

}  // namespace
}  // namespace marma::testing
