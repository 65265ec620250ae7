/*
 * Exercises sliders, toggles, dropdowns and scrolling lists by touch, wheel and direct calls,
 * checking their values, what their listeners hear and where their parts are drawn. The list tests
 * share a fixture whose round sizes let offsets be worked out by hand: a point's row is its height
 * below the list's top plus the offset, divided by 50. The last test compares two ways of finding
 * what lies under a point, which must agree.
 */
#include "support/ui_test.h"

#include "engine/ui/placement.h"

namespace valley {
namespace {

using Controls = UiTest;

TEST_F(Controls, SliderTellsOfEveryChangeAtOnceEvenWhileInactive) {
  auto& slider = Put(canvas, "Volume", {0, 0}).Add<Slider>(-80.f, 0.f, -10.f);
  std::vector<float> heard;
  slider.OnChange([&](float value) { heard.push_back(value); });
  slider.Object().SetActive(false);
  // The start value and the repeated -20 are not changes, and NAN is ignored. The others are
  // clamped to the range first: -500 becomes -80 and 3 becomes 0.
  for (const float value : {-10.f, -20.f, -20.f, -500.f, NAN, 3.f}) slider.SetValue(value);
  // Lowering the maximum below the current 0 pulls the value down, which counts as a change too.
  slider.SetMax(-30);
  EXPECT_THAT(heard, testing::ElementsAre(-20, -80, 0, -30));
}

TEST_F(Controls, SliderFollowsAFingerButABarLetsItThrough) {
  PutButton(canvas, "Behind", {0, 0}, {300, 40});
  auto& slider = Put(canvas, "Volume", {0, 0}, {300, 40}).Add<Slider>(0.f, 10.f);
  Touch(Phase::Down, {150, 20});
  EXPECT_FLOAT_EQ(slider.Value(), 5);
  // The slider keeps the finger that pressed it, even far outside, and takes the place of the
  // release into account, clamped to the right end.
  Touch(Phase::Up, {900, 500});
  EXPECT_EQ(slider.Value(), 10);

  // A slider that is not interactable serves as a bar, and unlike a button in that state it lets
  // the tap reach what is behind.
  slider.interactable = false;
  Tap({150, 20});
  EXPECT_EQ(slider.Value(), 10);
  EXPECT_EQ(TakeClicks(), Log{"Behind"});
}

TEST_F(Controls, ToggleFlipsOnATapOnItsLabel) {
  auto& toggle = Put(canvas, "Toggle", {0, 0}, {300, 40}).Add<Toggle>("Quest markers");
  std::vector<bool> heard;
  toggle.OnChange([&](bool on) { heard.push_back(on); });
  // The text's own center is tapped, so the label must pass the tap on to the toggle.
  for (int i = 0; i < 2; ++i) Tap(Shown("Quest markers").rect.Center());
  EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(Controls, DropdownUnfoldsInFrontOfEverythingAndWithinTheWindow) {
  // The bottom edge is at 708 of 720, so the choices have no room below. Opening upward puts them
  // over Later, which comes after the dropdown and would otherwise be in front.
  auto& dropdown = Put(canvas, "Quality", {0, 660}, {200, 48}).Add<Dropdown>(Log{"Low", "Medium", "High"}, 1);
  PutButton(canvas, "Later", {0, 0}, {400, 650});
  Tap(Shown("Medium").rect.Center());
  EXPECT_TRUE(Shown("High").clickable);
  Tap(Shown("High").rect.Center());
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_FALSE(Shown("Low").object);

  Tap(Shown("High").rect.Center());
  // This point lies on Later, yet the tap only folds the choices away: the value stays and Later
  // is not clicked.
  Tap({300, 50});
  EXPECT_FALSE(Shown("Low").object);
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_EQ(TakeClicks(), Log{});
}

// Ten rows of 50 in a list 200 high, whose top is at 100.
class Lists : public UiTest {
 protected:
  // The list member is set up before this body runs, although it is declared further down. The
  // content is 500 high, so the offset can reach 300.
  Lists() {
    for (int i = 0; i < 10; ++i)
      PutButton(list.Object(), std::to_string(i), {0, 0}, {100, 50}).Object().Add<Image>();
  }

  ScrollList& list = Put(canvas, "List", {0, 100}, {120, 200}).Add<ScrollList>();
};

TEST_F(Lists, ScrollByADragThatClicksNothing) {
  Touch(Phase::Down, {50, 290});
  // Five pixels are still a tap, not a drag: 290 is 190 below the top, which is row 3. The offset
  // of exactly 120 after the next drag shows that this one scrolled nothing.
  Touch(Phase::Move, {50, 285});
  Touch(Phase::Up, {50, 285});
  EXPECT_EQ(TakeClicks(), Log{"3"});

  Touch(Phase::Down, {50, 290});
  Touch(Phase::Move, {50, 170});
  Touch(Phase::Up, {50, 170});
  EXPECT_EQ(list.Offset(), 120);
  Tap({50, 110});
  EXPECT_EQ(TakeClicks(), Log{"2"});
}

TEST_F(Lists, ClipDrawingAndHits) {
  // Row 0 now spans 75 to 125 and row 4 spans 275 to 325. The two taps land on their cut-off
  // parts, which must not react.
  list.ScrollTo(25);
  Tap({50, 90});
  Tap({50, 310});
  EXPECT_EQ(TakeClicks(), Log{});
  EXPECT_EQ(Quads().at(0).area, (Rect{{0, 100}, {100, 125}}));
  for (const auto& quad : Quads()) EXPECT_LE(quad.area.max.y, 300);
}

TEST_F(Lists, ScrollByTheWheelAndOnRequestWithinTheirContent) {
  PointMouse({50, 150});
  Send(WheelEvent{-100});
  EXPECT_EQ(list.Offset(), 300);
  EXPECT_TRUE(Shown("1").scrolledOut);
  // Scrolling goes no further than needed: row 1 comes in from above and rests at the top, offset
  // 50, while row 7 ends at 400 and rests at the bottom, offset 400 - 200.
  ScrollIntoView(*Shown("1").object);
  EXPECT_EQ(list.Offset(), 50);
  ScrollIntoView(*Shown("7").object);
  EXPECT_EQ(list.Offset(), 200);
  EXPECT_TRUE(Shown("7").clickable);

  // The three rows left are 150 high, less than the list, so the offset has to fall back to 0.
  for (int i = 0; i < 7; ++i) list.Object().Child(i)->SetActive(false);
  EXPECT_EQ(Shown("7").rect.min.y, 100);
}

// A hundred thousand rows of 50 in the same list, shown by the six children that it takes.
TEST_F(Lists, HoldingRowsLendTheirChildrenToTheRowsInView) {
  constexpr size_t kRows = 100'000;
  // The fixture's list has the same place and the same child names, and would confuse the taps and
  // lookups by name.
  Lists::list.Object().SetActive(false);
  ScrollList& list =
      Put(canvas, "Long", {0, 100}, {120, 200}).Add<ScrollList>(Arrangement{.cell = {100, 50}});
  int shifts = 0;
  list.HoldRows({.count = kRows, .shift = [&] { ++shifts; }});
  ASSERT_EQ(list.ChildrenForRows(), 6);
  for (int i = 0; i < 6; ++i) PutButton(list.Object(), std::to_string(i), {0, 0}, {100, 50});
  EXPECT_EQ(list.MaxOffset(), kRows * 50 - 200);
  // Row r is shown by child r % 6, so a scroll hands over only the children whose rows left the
  // range: after 125, children 0 and 1 take rows 6 and 7.
  const auto rows = [&] {
    std::vector<size_t> shown;
    for (int place = 0; place < list.Object().ChildCount(); ++place) shown.push_back(list.RowOf(place));
    return shown;
  };
  EXPECT_EQ(rows(), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
  list.ScrollTo(125);  // rows 2 to 6 in view, and row 2 keeps its child
  EXPECT_EQ(rows(), (std::vector<size_t>{6, 7, 2, 3, 4, 5}));
  EXPECT_EQ(shifts, 1);
  Tap({50, 110});
  EXPECT_EQ(TakeClicks(), Log{"2"});
  EXPECT_EQ(Shown("0").rect.min.y, 100 + 6 * 50 - 125);

  list.RevealRow(kRows - 1);
  EXPECT_EQ(list.Offset(), list.MaxOffset());
  EXPECT_EQ(list.RowOf(static_cast<int>((kRows - 1) % 6)), kRows - 1);
  list.ScrollTo(list.MaxOffset() - 25);
  // Row 99,995 begins 50 above the last offset and is cut by 25 at the top, so it is revealed by
  // going back those 25.
  ScrollIntoView(*Shown(std::to_string((kRows - 5) % 6)).object);
  EXPECT_EQ(list.Offset(), list.MaxOffset() - 50);
  list.HoldRows({.count = 3});
  EXPECT_EQ(list.Offset(), 0);
  // Children without a row report the row count, here 3.
  EXPECT_EQ(rows(), (std::vector<size_t>{0, 1, 2, 3, 3, 3}));
}

// What a tap at any point meets is what it met before the hits were looked up by place, and a point is
// looked up among the few widgets about it.
TEST_F(Controls, HitsAreFoundAmongWhatLiesAboutThePoint) {
  for (int x = 0; x < 160; ++x) {
    // Buttons of 9 at steps of 8 overlap by one, so some points meet several at once and the front
    // one must win.
    for (int y = 0; y < 90; ++y) PutButton(canvas, "", {x * 8.f, y * 8.f}, {9, 9});
  }
  SceneObject& window = Put(canvas, "Window", {200, 100}, {400, 300});
  window.Add<Image>();
  // Close sticks out of its window, and the list below cuts off most of its rows: both are cases
  // where a widget's area differs from its parent's.
  PutButton(window, "Close", {380, -10}, {40, 40});
  SceneObject& list = Put(window, "List", {20, 20}, {200, 200});
  list.Add<ScrollList>();
  for (int i = 0; i < 10; ++i) PutButton(list, std::to_string(i), {0, 0}, {100, 50});
  const std::vector<Placement> placements = PlaceWidgets(GetScene(), {1280, 720}, InputMode::Touch);
  const HitFinder finder(placements);
  // Steps of 3.7 and 3.3 do not keep pace with the grid of 8, so edges and middles are both met,
  // as are points outside the window.
  for (float x = -5; x < 1290; x += 3.7f) {
    for (float y = -5; y < 730; y += 3.3f) {
      const Hit slow = HitTest(placements, {x, y}), fast = finder.At({x, y});
      ASSERT_EQ(fast.front, slow.front) << x << ", " << y;
      ASSERT_EQ(fast.control, slow.control) << x << ", " << y;
      ASSERT_EQ(fast.list, slow.list) << x << ", " << y;
      ASSERT_LE(finder.CandidatesAt({x, y}), placements.size() / 100);
    }
  }
}

}  // namespace
}  // namespace valley
