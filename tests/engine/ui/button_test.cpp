/*
 * Drives buttons through simulated touches, mouse moves and keys, then compares the click log, the
 * object under a point and the drawn quads with what is expected. The UiTest fixture supplies the
 * canvas, the engine and the log; PutButton makes a button that logs its own name when clicked.
 * TakeClicks empties the log as it reads it, so each check covers what happened since the one
 * before, and the order of touches and checks matters.
 */
#include "engine/ui/placement.h"
#include "support/ui_test.h"

namespace valley {
namespace {

using Buttons = UiTest;

// A call target whose total tells which instance a button reached and how often: Add takes an
// amount bound in advance, Step counts single calls.
struct Tally final : Script {
  int total = 0;
  void Add(int amount) { total += amount; }
  void Step() { ++total; }
};

TEST_F(Buttons, FireOnReleaseInsideOrOnPressWhenAsked) {
  Button& button = PutButton(canvas, "A", {0, 0});
  // Buttons must answer while game time stands still, as in a paused game.
  engine.GetTime().scale = 0;
  // A press that leaves the button and a press that starts outside it both come to nothing. The
  // third one counts although the finger slides from 50 to 90, since both ends lie on the button.
  Touch(Phase::Down, {50, 50});
  Touch(Phase::Up, {150, 50});
  Touch(Phase::Down, {150, 50});
  Touch(Phase::Up, {50, 50});
  Touch(Phase::Down, {50, 50});
  EXPECT_EQ(TakeClicks(), Log{});
  Touch(Phase::Up, {90, 50});
  EXPECT_EQ(TakeClicks(), Log{"A"});

  button.fires = Button::Fires::OnPress;
  Touch(Phase::Down, {50, 50});
  EXPECT_EQ(TakeClicks(), Log{"A"});
  Touch(Phase::Up, {50, 50});
  EXPECT_EQ(TakeClicks(), Log{});
}

TEST_F(Buttons, AreHitFrontToBack) {
  // At this size a canvas unit is two pixels, so pixel 150 is unit 75 and lies on the buttons.
  // Without the scaling it would miss them.
  engine.GetDisplay().size = {2560, 1440};
  const Vec2 pixel{150, 150};
  PutButton(canvas, "Back", {0, 0});
  Button& front = PutButton(canvas, "Front", {0, 0});
  front.Object().CreateChild("Icon").Add<Image>();
  auto& veil = canvas.CreateChild("Veil").Add<Image>();
  canvas.CreateChild("Notice").Add<Text>("Text never blocks");
  Tap(pixel);
  EXPECT_EQ(TakeClicks(), Log{});
  EXPECT_EQ(ObjectUnderTap(GetScene(), pixel)->Name(), "Veil");
  EXPECT_FALSE(Shown("Front").clickable);

  veil.blocksPointers = false;
  Tap(pixel);
  EXPECT_EQ(TakeClicks(), Log{"Front"});
  EXPECT_EQ(ObjectUnderTap(GetScene(), pixel)->Name(), "Front");
  EXPECT_TRUE(Shown("Front").clickable);

  // A button that is not interactable still swallows the tap, so Back stays silent until Front is
  // inactive.
  front.interactable = false;
  Tap(pixel);
  EXPECT_EQ(TakeClicks(), Log{});
  front.Object().SetActive(false);
  Tap(pixel);
  EXPECT_EQ(TakeClicks(), Log{"Back"});
  canvas.Get<Canvas>()->SetEnabled(false);
  Tap(pixel);
  EXPECT_EQ(TakeClicks(), Log{});
}

TEST_F(Buttons, RunListenersInOrderWhateverTheyDo) {
  Button& button = PutButton(canvas, "First", {0, 0});
  button.OnClick([&] {
    clicks.push_back("selected " + GetUi().Selected()->Name());
    // Listeners added during a click must not run in that same click, so "late" never reaches the
    // log, even though the button is also copied, hidden and destroyed here.
    for (int i = 0; i < 20; ++i) button.OnClick([&] { clicks.push_back("late"); });
    GetScene().Instantiate(button.Object(), canvas);
    button.Object().SetActive(false);
    button.Object().Destroy();
  });
  // The error ends this listener alone: it is reported as a fault under the button's name, and
  // "last" still runs.
  button.OnClick([] { throw Error("out of arrows"); });
  button.OnClick([&] { clicks.push_back("last"); });
  Tap({50, 50});
  EXPECT_EQ(TakeClicks(), (Log{"First", "selected First", "last"}));
  EXPECT_THAT(engine.TakeFaults(), testing::ElementsAre("a listener of \"First\": out of arrows"));
  EXPECT_FALSE(GetUi().Selected());
}

TEST_F(Buttons, CallMembersOfDisabledScriptsAndOfTheirOwnCopy) {
  auto& shared = GetScene().Create("Manager").Add<Tally>();
  shared.SetEnabled(false);
  SceneObject& slot = GetScene().CreateTemplate("Slot");
  slot.Add<Tally>();
  // The first listener is bound to one particular object, the second to a member of whatever Tally
  // sits beside the button. Copying the template therefore keeps the first target but moves the
  // second to the copy.
  slot.Add<Button>().OnClick(shared, &Tally::Add, 5).OnClick(&Tally::Step);
  SceneObject& copy = GetScene().Instantiate(slot, canvas);
  Tap({50, 50});
  EXPECT_EQ(shared.total, 5);

  // The second tap finds its target gone and skips that call, while Step runs again and brings the
  // copy to 2. The shared total is read before this, as the reference must not be used afterwards.
  shared.Object().Destroy();
  Tap({50, 50});
  EXPECT_EQ(copy.Get<Tally>()->total, 2);
  EXPECT_EQ(slot.Get<Tally>()->total, 0);
}

TEST_F(Buttons, ForgetAFingerWhenHiddenOrDestroyedUnderIt) {
  SceneObject& object = PutButton(canvas, "A", {0, 0}).Object();
  Touch(Phase::Down, {50, 50});
  object.SetActive(false);
  // A frame passes while the button is hidden, and showing it again must not revive the old press.
  RunFrames(1);
  object.SetActive(true);
  Touch(Phase::Up, {50, 50});

  Touch(Phase::Down, {50, 50});
  engine.AddScene("Next", [](auto&&...) {});
  engine.LoadScene("Next");
  Touch(Phase::Up, {50, 50});
  EXPECT_EQ(TakeClicks(), Log{});
}

TEST_F(Buttons, AnswerThePointerWithoutChangingTheirImage) {
  const Color brown{0.4f, 0.3f, 0.2f};
  auto& image = PutButton(canvas, "A", {0, 0}).Object().Add<Image>(brown);
  EXPECT_EQ(Quads().at(0).color, brown);
  PointMouse({50, 50});
  // The tint shows in the drawn quad only; the image's own color is checked at the end to be
  // untouched.
  EXPECT_GT(Quads().at(0).color.r, brown.r);
  Send(KeyEvent{Key::MouseLeft, true});
  EXPECT_LT(Quads().at(0).color.r, brown.r);
  EXPECT_EQ(image.color, brown);
}

TEST_F(Buttons, ShowThePointerOnParchmentAsPlainlyAsOnWood) {
  for (const Color surface : {Color{0.4f, 0.3f, 0.2f}, Color{0.92f, 0.85f, 0.69f}}) {
    SCOPED_TRACE(testing::PrintToString(surface.r));
    canvas.DestroyChildren();
    PutButton(canvas, "A", {0, 0}).Object().Add<Image>(surface);
    // The mouse still rests on the button from the previous surface, so it has to move away before
    // the unlit color is read.
    PointMouse({300, 300});
    const Color before = Quads().at(0).color;
    PointMouse({50, 50});
    const Color lit = Quads().at(0).color;
    // The change may go either way: parchment with a red of 0.92 has only 0.08 left to brighten.
    EXPECT_GT(std::max({std::abs(lit.r - before.r), std::abs(lit.g - before.g), std::abs(lit.b - before.b)}),
              0.04f);
  }
}

TEST_F(Buttons, LightUpAndDarkenWithWhatLiesOnThemButNotTheButtonsOnThem) {
  const Color brown{0.4f, 0.3f, 0.2f};
  SceneObject& outer = PutButton(canvas, "Outer", {0, 0}, {200, 100}).Object();
  outer.Add<Image>(brown);
  Put(outer, "Card", {10, 10}, {80, 80}).Add<Image>(brown);
  PutButton(outer, "Inner", {110, 10}, {80, 80}).Object().Add<Image>(brown);
  // Each quad's brightness against the brown: 1 lighter, -1 darker.
  const auto looks = [&] {
    // Quads come in drawing order: Outer, Card, Inner. Pointing at Card lights Outer with it, but
    // Inner is a button of its own and leaves Outer as it was.
    std::vector<int> looks;
    for (const DrawList::Quad& quad : Quads())
      looks.push_back((quad.color.r > brown.r) - (quad.color.r < brown.r));
    return looks;
  };
  ASSERT_EQ(looks(), (std::vector{0, 0, 0}));
  PointMouse({50, 50});
  EXPECT_EQ(looks(), (std::vector{1, 1, 0}));
  PointMouse({150, 50});
  EXPECT_EQ(looks(), (std::vector{0, 0, 1}));
  PointMouse({50, 50});
  Send(KeyEvent{Key::MouseLeft, true});
  EXPECT_EQ(looks(), (std::vector{-1, -1, 0}));
}

TEST_F(Buttons, LeaveRoomForAFreedPointerToRestOnNoneOfThem) {
  std::vector<Rect> rows;
  for (int row = 0; row < 5; ++row) {
    // Rows are 56 high and start 68 apart, which leaves gaps of 12, too narrow to rest in with 30
    // to spare on each side. The pointer has to leave the column: sideways from 640 to 460 or 820
    // is 180, well under the 260 allowed below.
    const Vec2 corner{490, 200 + 68.f * row};
    PutButton(canvas, fmt::format("Row {}", row), corner, {300, 56});
    rows.push_back({corner, corner + Vec2(300, 56)});
  }
  const Vec2 middle{640, 360};
  ASSERT_EQ(ObjectUnderTap(GetScene(), middle)->Name(), "Row 2");
  const Vec2 rest = GetUi().ClearOfControls(middle);
  EXPECT_FALSE(ObjectUnderTap(GetScene(), rest));
  EXPECT_LT(glm::distance(rest, middle), 260);
  // A negative inset widens the row by 30 on each side.
  for (const Rect& row : rows)
    EXPECT_FALSE(Inset(row, Vec2(-30)).Contains(rest)) << testing::PrintToString(rest);
  EXPECT_EQ(GetUi().ClearOfControls({100, 600}), Vec2(100, 600));

  // Buttons under a veil cannot be clicked, and so are in nobody's way.
  Put(canvas, "Veil", {0, 0}, {1280, 720}).Add<Image>();
  EXPECT_EQ(GetUi().ClearOfControls(middle), middle);
}

}  // namespace
}  // namespace valley
