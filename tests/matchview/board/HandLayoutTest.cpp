#include <QFontMetricsF>
#include <QJSValue>

#include "foundation/MasterManagerSO.h"
#include "matchview/tutorial/TutorialMatchView.h"
#include "platform/core/Json.h"
#include "platform/core/Paths.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Tree.h"
#include "rules/MatchConfig.h"
#include "rules/Question.h"
#include "tests/support/match/BoardOnAShape.h"

namespace marma::testing {
namespace {

/// The item's rectangle as the window shows it, through the board's perspective for a thing on the board.
QPolygonF Outline(QQuickItem& item) {
  auto* flat = qobject_cast<Flat*>(&item);
  const QQuickItem& drawn = flat ? *flat->Body() : item;
  QPolygonF outline;
  for (const QPointF corner :
       {QPointF(0, 0), QPointF(drawn.width(), 0), QPointF(drawn.width(), drawn.height()), QPointF(0, drawn.height())}) {
    outline << drawn.mapToScene(corner);
  }
  return outline;
}

/// The box of the ink of the letters that a label draws, as the window shows it. It may be narrower than the label,
/// and a letter's stroke may reach out of the room that its line takes.
QPolygonF DrawnLetters(Label& label) {
  QQuickItem& words = *label.findChild<QQuickItem*>("Words");
  QFont font = words.property("font").value<QFont>();
  font.setPixelSize(words.property("fontInfo").value<QJSValue>().property("pixelSize").toInt());
  const QFontMetricsF metrics(font);
  double overhang = 0;
  for (const QString& line : label.DirectedText().split('\n')) {
    const QRectF ink = metrics.tightBoundingRect(line);
    overhang = std::max({overhang, -ink.left(), ink.right() - metrics.horizontalAdvance(line)});
  }
  const double width = words.property("contentWidth").toDouble() + 2 * overhang;
  const double height = words.property("contentHeight").toDouble();
  const int align = words.property("horizontalAlignment").toInt();
  const double room = words.width() + 2 * overhang;
  const double left = -overhang + (align == Qt::AlignLeft    ? 0
                                   : align == Qt::AlignRight ? room - width
                                                             : (room - width) / 2);
  const double top = (words.height() - height) / 2;
  QPolygonF outline;
  for (const QPointF corner : {QPointF(left, top), QPointF(left + width, top), QPointF(left + width, top + height),
                               QPointF(left, top + height)}) {
    outline << words.mapToScene(corner);
  }
  return outline;
}

class HandLayoutTest : public BoardOnAShape, public WithParamInterface<ScreenShape> {
 protected:
  HandLayoutTest() : BoardOnAShape(GetParam().window) {}

  /// Hit-tests the corners and the middle of the box of each name in the own hand.
  void ExpectEveryNameInSight();
  /// Each name and each description of the own hand is drawn whole on the screen, and no card lies over its letters.
  void ExpectEveryWordUncovered();
  void ExpectEveryCardOnTheScreenAndClearOf(int side, const std::vector<std::string>& others);
  void ExpectOnTheScreenAndClearOf(QQuickItem& thing, const std::vector<std::string>& others);
};

const std::vector<std::string> kOwnCorners{"OwnAvatar/Avatar", "OwnAvatar/NamePill", "EmoteButton"};
const std::vector<std::string> kTheirCorners{"OpponentAvatar/Avatar", "OpponentAvatar/NamePill", "PauseButton"};

INSTANTIATE_TEST_SUITE_P(Shapes, HandLayoutTest, ValuesIn(kScreenShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

void HandLayoutTest::ExpectEveryNameInSight() {
  for (GameActionCardBehaviour* card : Hand(kMine)) {
    QQuickItem& title = *card->Find<Node>("Title");
    const std::string name = FromQt(title.property("text").toString());
    for (const double across : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      for (const double down : {0.1, 0.5, 0.9}) {
        const QPointF point = title.mapToScene({across * title.width(), down * title.height()});
        const QQuickItem* hit = TouchTargetAt(stage.ToScreen(point));
        EXPECT_TRUE(hit && Tree::IsWithin(*hit, *card))
            << name << " is covered at " << across << ", " << down << " by " << (hit ? Tree::PathOf(*hit) : "nothing");
      }
    }
  }
}

void HandLayoutTest::ExpectEveryWordUncovered() {
  const marma::CardViews& hand = Hand(kMine);
  for (GameActionCardBehaviour* card : hand) {
    for (const char* part : {"Title", "DescriptionText"}) {
      Label& label = *card->Find<Label>(part);
      const QPolygonF letters = DrawnLetters(label);
      SCOPED_TRACE(label.Text());
      EXPECT_TRUE(QRectF({}, stage.Window().size()).contains(letters.boundingRect())) << "it is cut off";
      for (GameActionCardBehaviour* other : hand) {
        // The nearer card is drawn over the other.
        if (other->Position().z >= card->Position().z) continue;
        EXPECT_FALSE(Outline(*other->Find<Flat>()).intersects(letters))
            << "it lies under " << other->Find<Label>("Title")->Text();
      }
    }
  }
}

void HandLayoutTest::ExpectEveryCardOnTheScreenAndClearOf(int side, const std::vector<std::string>& others) {
  const QPolygonF field = Outline(*view.GetPlayerRefs(side).FieldController().Find<Flat>());
  for (GameActionCardBehaviour* card : Hand(side)) {
    SCOPED_TRACE("a card of side " + std::to_string(side));
    ExpectOnTheScreenAndClearOf(card->Interactable(), others);
    EXPECT_FALSE(Outline(card->Interactable()).intersects(field)) << "it runs into the field";
  }
}

void HandLayoutTest::ExpectOnTheScreenAndClearOf(QQuickItem& thing, const std::vector<std::string>& others) {
  const QPolygonF outline = Outline(thing);
  EXPECT_TRUE(QRectF({}, stage.Window().size()).contains(outline.boundingRect()))
      << Tree::PathOf(thing) << " is cut off";
  for (const std::string& other : others) {
    EXPECT_FALSE(outline.intersects(Outline(*Target(other).Matches().at(0))))
        << Tree::PathOf(thing) << " runs into " << other;
  }
}

TEST_P(HandLayoutTest, EveryNameAndDescriptionInAHandOfFourToSixReadsWhole) {
  for (const std::size_t count : {4, 5, 6}) {
    SCOPED_TRACE(count);
    Fill(count);
    player.Snap("hand-of-" + std::to_string(count) + "-" + GetParam().name);
    ExpectEveryNameInSight();
    ExpectEveryWordUncovered();
  }
}

// The playable cards stir to say so when the player is asked for a card, and must not cover their neighbours then.
TEST_P(HandLayoutTest, EveryNameAndDescriptionReadsWholeWhileThePlayableCardsStir) {
  Fill(6);
  ChooseCardFromHandRequest request{.isSkippable = true};
  for (GameActionCardBehaviour* card : Hand(kMine))
    request.cardsInput.push_back({card->CardID(), 1, CardPlayState::Playable});
  auto asked = view.ChooseCardFromHand(kMine, request);
  float stir = 0;
  for (int frame = 0; frame < 80 && !HasFailure(); ++frame) {
    player.Step(1);
    UpdateLayout(stage.Root());
    SCOPED_TRACE(frame);
    ExpectEveryWordUncovered();
    const Node& look = Hand(kMine)[0]->Look();
    stir = std::max({stir, std::abs(look.LocalScale().x / 9 - 1), look.LocalPosition().Length()});
  }
  EXPECT_GT(stir, 0.1f);
  view.EndingPlayingPhase();
  Await(std::move(asked), 2s);
}

// The largest card, alone, must clear the field; the widest hand, the avatars and the buttons.
TEST_P(HandLayoutTest, AHandStaysOnTheScreenClearOfTheFieldTheAvatarsAndTheButtons) {
  for (const std::size_t count : {1, 6}) {
    SCOPED_TRACE(count);
    Fill(count);
    ExpectEveryCardOnTheScreenAndClearOf(kMine, kOwnCorners);
    ExpectEveryCardOnTheScreenAndClearOf(kTheirs, kTheirCorners);
  }
}

// A held card jumps to the finger, so a slow tap on a card's top edge must not reach the field.
TEST_P(HandLayoutTest, ASlowTapOnTheTopOfTheLargestCardDoesNotPlayIt) {
  Fill(1);
  int dropped = 0;
  GameCardInteractable::PlayerCardChoice.Subscribe(view, [&](GameActionCardBehaviour&) { ++dropped; });
  view.PlayPhase();

  GameActionCardBehaviour& card = *Hand(kMine)[0];
  player.Press(Camera::Main()->WorldToScreen(card.ToWorld({0, 1.35f, 0})).XY());
  player.Wait(500ms);
  player.Release();
  player.Wait(600ms);
  EXPECT_EQ(dropped, 0);
}

// The options of a pick lie over the picker's hand, and must leave that side's avatar and buttons clear as well.
TEST_P(HandLayoutTest, TheOptionsOfAPickStayOnTheScreenClearOfTheAvatarsAndTheButtons) {
  const std::string key = MatchConfig::DefaultMatchConfigKey;
  MasterManagerSO::MatchConfigs()[key] = LoadJson<MatchConfig>(ContentPath("server/remote-config/" + key + ".json"));
  view.MatchConfigKeyAssignHandler(key);
  const std::vector<int> offered{CardId(Effect::A4), CardId(Effect::A9), CardId(Effect::T8)};
  auto categories = view.ChooseFromChoices(kMine, eChoiceType::Teams, {2, 4, 0});
  player.Wait(1s);
  UpdateLayout(stage.Root());
  for (const char* option : {"CategoryOption1/Touch", "CategoryOption2/Touch", "CategoryOption3/Touch"}) {
    ExpectOnTheScreenAndClearOf(*Target(option).Matches().at(0), kOwnCorners);
  }
  Await(std::move(categories), 20s);  // It runs out on its clock.

  for (const int side : kPlayers) {
    SCOPED_TRACE("a pick of side " + std::to_string(side));
    auto cards = view.ChooseCardFromChoices(side, {offered, {1 - side, eMatchItems::Hand}, eChooseCardReason::Take});
    player.Wait(1s);
    UpdateLayout(stage.Root());
    for (const char* option : {"CardOption1/Touch", "CardOption2/Touch", "CardOption3/Touch"}) {
      ExpectOnTheScreenAndClearOf(*Target(option).Matches().at(0), side == kMine ? kOwnCorners : kTheirCorners);
    }
    // Each pick runs out on its clock; the opponent's is the host's to end, and stays open.
    if (side == kMine) Await(std::move(cards), 40s);
  }
}

// The emote wheel, held open, and the emote that it sends leave every word of the own hand in sight.
TEST_P(HandLayoutTest, TheEmoteWheelHeldOpenAndTheEmoteSentLeaveTheHandInSight) {
  view.PlayersMatchData()[kMine].emotes = {"EMOTE__LAUGH", "EMOTE__DEFAULT0", "EMOTE__DEFAULT1"};
  view.SetPlayersDataHandler();
  Fill(6);
  const auto expectClearOfTheHand = [&](const std::string& what) {
    const QPolygonF outline = Outline(*Target(what).Matches().at(0));
    for (GameActionCardBehaviour* card : Hand(kMine)) {
      for (const char* part : {"Title", "DescriptionText"}) {
        EXPECT_FALSE(outline.intersects(DrawnLetters(*card->Find<Label>(part))))
            << what << " covers " << card->Find<Label>(part)->Text();
      }
    }
  };
  player.Press(player.Aim("EmoteButton"));
  player.Wait(1s);
  UpdateLayout(stage.Root());
  player.Snap("emotes-" + std::string(GetParam().name));
  for (const char* slot : {"Emote1/EmoteBar", "Emote2/EmoteBar", "Emote3/EmoteBar"}) {
    ExpectOnTheScreenAndClearOf(*Target(slot).Matches().at(0), kOwnCorners);
    expectClearOfTheHand(slot);
  }
  player.MoveTo(player.WaitFor<Node>("Emote1").Position().XY());
  player.Release();
  player.Wait(300ms);
  UpdateLayout(stage.Root());
  ASSERT_TRUE(player.Sees("Player Image"));
  expectClearOfTheHand("Player Image");
}

// The first coach mark of the tutorial points at the right answer, whichever of the three it is.
TEST_P(HandLayoutTest, TheCaptionOfTheFirstCoachMarkLeavesEveryAnswerInSight) {
  DBQuestionSerialization question;
  question.question = "ستيفن جيرارد درّب أنهي نادي سعودي سنة 2023؟";
  question.answer = {"الاتفاق", "الشباب", "الفتح"};
  auto answer = view.ShowQuestionAndGetAnswer(kMine, {question.ToDeviceJson(), 10, 1, {}, 3, 0});
  auto mark = FindNode<TutorialMatchView>()->HighlightQuestionAnswer();
  player.Wait(4s);
  UpdateLayout(stage.Root());
  player.Snap("coach-" + std::string(GetParam().name));
  const QPolygonF caption = Outline(*Target("Caption").Matches().at(0));
  EXPECT_TRUE(QRectF({}, stage.Window().size()).contains(caption.boundingRect())) << "the caption is cut off";
  for (AnswerButton* button : view.WorldRefs().QuestionUI().AnswerButtons()) {
    EXPECT_FALSE(caption.intersects(Outline(button->MyButton()))) << "the caption covers " << Tree::PathOf(*button);
  }
  player.Tap(&view.WorldRefs().QuestionUI().GetCorrectAnswerButton());
  Await(std::move(answer), 5s);
}

}  // namespace
}  // namespace marma::testing
